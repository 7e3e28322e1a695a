// Windows: the picture writer is a Qt program of the desktop build, which
// the Windows command line does not come with; --plot says so.
#include "cli/helper_process.h"
#include "cli/picture.h"
#include "xcf/error.h"

namespace vxcf::cli {

void rememberProgramPath(const char*) {}

int detail::runHelper(std::vector<std::string>, const std::string& picture) {
    throw Error("the picture " + picture + " was not written: pictures need the desktop build (" +
                kPlotProgram + "); this Windows command line converts only");
}

} // namespace vxcf::cli
