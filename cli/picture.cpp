#include "cli/picture.h"

#include <string_view>

#include "cli/helper_process.h"
#include "cmdline/args.h"
#include "xcf/error.h"

namespace vxcf::cli {

void drawPicture(const ConversionOptions& conversion, const std::string& input,
                 const std::string& picture) {
    std::vector<std::string> args = conversionArgs(conversion);
    for (const std::string& word : {std::string("--plot"), picture, std::string("--"), input})
        args.push_back(word);
    if (detail::runHelper(std::move(args), picture) != 0)
        throw Error("the picture " + picture + " was not written");
}

} // namespace vxcf::cli
