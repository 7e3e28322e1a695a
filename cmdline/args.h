#pragma once
// The command line of vorlantxcf-cli, read into a plain struct; the picture
// writer vorlantxcf-plot reads the same options. Nothing here touches a file
// or a stream, so every case can be tested directly.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/converter.h"

namespace vxcf::cli {

enum class Mode {
    Convert, // convert every input
    Info,    // --info: print identification and checksum state
    Help,    // -h, --help
    Version, // --version
};

struct Options {
    Mode mode = Mode::Convert;
    // Every conversion choice: the exact format name, its preset of
    // delimiter, decimal separator and phase with the overrides applied, the
    // corrections, MICinfo and prefix.
    ConversionOptions conversion;
    std::optional<std::string> output;    // -o PATH
    std::optional<std::string> outputDir; // -O DIR
    std::optional<std::string> plot;      // --plot FILE.png|FILE.svg
    bool quiet = false;                   // -q: no warnings about the result
    bool strict = false;                  // --strict: a warning fails the file
    std::vector<std::string> inputs;
};

struct ParseResult {
    Options options;
    std::string error; // empty on success; otherwise what is wrong, one line
    bool ok() const { return error.empty(); }
};

// Turns one input argument into the files it names; none, with `error` set
// (one line), when it names none. The program passes its system's rule
// (a Windows program expands its own wildcards); without one an input is
// taken as it stands.
using ExpandInput = std::vector<std::string> (*)(std::string_view input, std::string& error);

// Reads the arguments after the program name; each input through `expand`
// when given, so the checks on the inputs see the files themselves.
ParseResult parseArgs(const std::vector<std::string_view>& args, ExpandInput expand = nullptr);
ParseResult parseArgs(int argc, const char* const* argv); // argv[0] is skipped

// The exact format name that `name` stands for (a case-insensitive match of
// a name of kFormats), or nothing.
std::optional<std::string_view> canonicalFormatName(std::string_view name);

// Where -O DIR puts the result of `input`: DIR/<input file name without a
// final ".xcf" (in any case)><extension>.
std::string outputPathInDir(std::string_view dir, std::string_view input,
                            std::string_view extension = ".txt");

// The extension -O gives the results: the reading program's (--for), or ".txt".
std::string_view outputExtension(const Options& options);

// Where the picture of `input` goes: with -O DIR, DIR/<input file name
// without a final ".xcf">.<extension of the --plot argument>; otherwise the
// --plot argument itself.
std::string plotPathFor(const Options& options, std::string_view input);

// The conversion choices as options of this program, every one written out,
// so that parsing them (with an input) gives the same choices again.
std::vector<std::string> conversionArgs(const ConversionOptions& conversion);

// The conversion choices from one text of these words, one word a line (the
// words of conversionArgs() joined with "\n"), read as the command line
// reads them, preset and checks included: how a caller without argv (the
// web page) hands the options over whole. Any word that is no conversion
// choice (an input, -o, --plot, --help...) is an error.
ParseResult parseConversionText(std::string_view text);

inline constexpr std::string_view kProgram = "vorlantxcf-cli";
// The project version of CMakeLists.txt, handed in by the build.
inline constexpr std::string_view kVersion = VXCF_VERSION;
const std::string& helpText(); // the text of --help, within 80 columns
// The man page vorlantxcf-cli(1) in roff: every option of --help, from the
// same table and with the same texts, and the exit statuses.
std::string manPage();

} // namespace vxcf::cli
