#include "cmdline/options_text.h"

#include <vector>

#include "cmdline/args.h"

namespace vxcf::cli {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !isSpace(text[i]))
            ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// The reader wants an input file. The words are read alone first, so that
// a text's own faults are named as the command line names them; a text
// without them is read again with this stand-in after "--", where no word
// of the text can be taken for it, for the cross-checks and the preset.
constexpr std::string_view kStandInInput = "options.xcf";

const std::string& noInputError() {
    static const std::string error = parseArgs(std::vector<std::string_view>{}).error;
    return error;
}

OptionsTextResult refused(std::string_view text) {
    return {{},
            "the options text takes conversion choices only, not \"" + std::string(text) + "\""};
}

} // namespace

OptionsTextResult readOptionsText(std::string_view text) {
    std::vector<std::string_view> args = words(text);
    const ParseResult alone = parseArgs(args);
    if (alone.ok()) return refused(text); // it names an input, or asks for help or the version
    if (alone.error != noInputError()) return {{}, alone.error};
    args.push_back("--");
    args.push_back(kStandInInput);
    const ParseResult parsed = parseArgs(args);
    if (!parsed.ok()) return {{}, parsed.error};
    const Options& o = parsed.options;
    if (o.mode != Mode::Convert || o.inputs.size() != 1 || o.output || o.outputDir || o.plot ||
        o.quiet || o.strict)
        return refused(text);
    return {o.conversion, {}};
}

std::string optionsText(const ConversionOptions& options) {
    std::string text;
    for (const std::string& word : conversionArgs(options)) {
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

} // namespace vxcf::cli
