#pragma once
// The conversion choices as one text of the command line's own words, the
// way the web page hands them to the engine:
//   "--format Arta --delimiter doublespace --field trv60 --phantom 2"
// The text is read by the command line's reader (parseArgs), so it means
// exactly what the same words mean to vorlantxcf-cli, defaults, presets,
// overrides and refusals included.
#include <string>
#include <string_view>

#include "convert/converter.h"

namespace vxcf::cli {

struct OptionsTextResult {
    ConversionOptions options;
    std::string error; // empty on success; otherwise what is wrong, one line
    bool ok() const { return error.empty(); }
};

// Reads `text`: words separated by white space (a word holds none), and
// only options that choose how to convert: no input file, no -o, -O,
// --plot, --info, -q, --strict, --help or --version.
OptionsTextResult readOptionsText(std::string_view text);

// Every choice of `options` as such a text (conversionArgs joined by
// spaces); the format name must hold no white space, as none of the six does.
std::string optionsText(const ConversionOptions& options);

} // namespace vxcf::cli
