#include "cli/result_report.h"

#include <algorithm>

#include "convert/formats.h"
#include "convert/programs.h"
#include "convert/result_check.h"

namespace vxcf::cli {

std::string warningLines(std::string_view file, const ResultCheck& check, bool strict) {
    std::string out;
    for (const ResultWarning& w : check.warnings)
        out.append(file).append(strict ? ": error: " : ": warning: ").append(w.text).append("\n");
    return out;
}

std::string readersText() {
    std::size_t width = 0;
    for (std::string_view name : kFormatNames)
        width = std::max(width, name.size());
    std::string out = "\nRead by:\n";
    for (std::string_view name : kFormatNames) {
        out.append("  ").append(name).append(width + 2 - name.size(), ' ');
        bool first = true;
        for (std::string_view reader : readersOf(name)) {
            out.append(first ? "" : ", ").append(reader);
            first = false;
        }
        out += "\n";
    }
    return out;
}

} // namespace vxcf::cli
