#include "cli/result_report.h"

#include <algorithm>
#include <vector>

#include "convert/formats.h"
#include "convert/programs.h"
#include "convert/result_check.h"
#include "convert/vocabulary.h"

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

std::string programsText(std::string_view only) {
    std::string out = "\nFor each program (--for NAME): what to write, then its verdicts:\n";
    for (const ProgramProfile& p : kPrograms) {
        if (!only.empty() && p.name != only) continue;
        out.append("  ").append(p.name).append(": ").append(p.layout);
        if (p.phase)
            out.append(" --phase ").append(kPhaseItems[static_cast<std::size_t>(*p.phase)].word);
        out.append(", name it *")
            .append(p.extension)
            .append(" (")
            .append(evidenceText(p.evidence))
            .append(")\n");
        // A line per verdict, naming its layouts, in the order of their first.
        std::vector<std::string_view> said;
        for (std::size_t f = 0; f < kFormats.size(); ++f) {
            const std::string_view verdict = p.verdicts[f];
            if (std::find(said.begin(), said.end(), verdict) != said.end()) continue;
            said.push_back(verdict);
            out += "    ";
            for (std::size_t g = f; g < kFormats.size(); ++g)
                if (p.verdicts[g] == verdict)
                    out.append(g == f ? "" : ", ").append(kFormats[g].name);
            out.append(": ").append(verdict).append("\n");
        }
        out.append("    decimal comma: ").append(p.decimalComma).append("\n");
        out.append("    sensitivity: ").append(p.sensitivity).append("\n");
    }
    return out;
}

} // namespace vxcf::cli
