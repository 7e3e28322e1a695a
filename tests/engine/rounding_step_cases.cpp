#include "rounding_step_cases.h"

#include <fstream>

#include "cmdline/args.h"

namespace vxcf::test {

std::vector<RoundingStepCase> roundingStepCases(const std::string& path) {
    std::vector<RoundingStepCase> cases;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        RoundingStepCase c;
        const std::size_t bar = line.find('|');
        c.suffix = line.substr(0, bar);
        if (bar == std::string::npos) {
            c.error = "\"" + line + "\": no '|' between the suffix and the words";
            cases.push_back(std::move(c));
            continue;
        }
        c.words = line.substr(bar + 1);
        // One word a line, as parseConversionText takes them.
        std::string text = std::string("--format\n") + kRoundingStepFormat;
        for (std::size_t at = c.words.find_first_not_of(' '); at != std::string::npos;) {
            const std::size_t end = c.words.find(' ', at);
            text += "\n" + c.words.substr(at, end - at);
            at = c.words.find_first_not_of(' ', end);
        }
        const cli::ParseResult read = cli::parseConversionText(text);
        c.options = read.options.conversion;
        if (!read.ok()) c.error = "\"" + line + "\": " + read.error;
        cases.push_back(std::move(c));
    }
    return cases;
}

} // namespace vxcf::test
