#include "cli/args.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <utility>

#include "convert/formats.h"
#include "convert/vocabulary.h"

namespace vxcf::cli {

const char* const kHelpText =
    R"(vorlantxcf-cli [options] FILE.xcf [FILE.xcf ...]
  -f, --format NAME      default/custom (default), Arta, frd-file, RplusD, RT-capture, Smaart
                         applies that format's preset of delimiter, decimal separator and phase, as choosing it in the window does
  -o, --output PATH      the destination file (one input only); without -o and -O the result goes to standard output
  -O, --output-dir DIR   one destination per input: DIR/<input name without .xcf>.txt
      --delimiter semicolon|tab|space|doublespace     overrides the preset
      --decimal comma|dot                             overrides the preset
      --phase add|remove|zero                         overrides the preset
      --field free|diffuse|trv60                      (default free)
      --protector none|gx30                           (default none; gx30 with trv60 is refused, as in the window)
      --phantom 0..6                                  the phantom-power load item (default 2, "P48 6k8 Rin 1k")
      --micinfo                                       write the MICinfo line (default/custom only)
      --prefix none|semicolon|asterisk                prefix of the MICinfo line (default semicolon)
      --plot FILE.png|FILE.svg                        also draw the response (the file's and the converted magnitude over frequency) into this picture;
                                                      with -O each input's picture goes beside its output instead: DIR/<input name without .xcf>.png
                                                      (or .svg: only the extension of FILE counts); without -O, one input only
      --info                                          print the file's identification values and its checksum state, convert nothing,
                                                      then which reading programs take each format
  -q, --quiet                                         no warnings about what reading programs may trip on in the result
      --strict                                        such a warning is an error of that file: status 1, nothing written, no picture
  -h, --help, --version

Phantom-power items: 0 "P48 6k8 open circuit", 1 "P48 6k8 Rin 2k4", 2 "P48 6k8 Rin 1k",
3 "P48 6k8 Rin 680R", 4 "P48 6k8 Rin 330R", 5 "P24 1k2 open circuit", 6 "P12 k68 open circuit".
Format names and option values may be written in any case.

Warnings go to standard error as "FILE: warning: ..."; they do not change the exit status.
Exit status: 0 all converted; 1 a file could not be read, converted or written (or warned, with --strict);
2 usage error; 3 checksum mismatch. With several inputs the highest status.
)";

namespace {

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// "unknown format "x" (use one of: a, b, c)"
template <typename Names>
std::string unknownValue(std::string_view what, std::string_view value, const Names& names) {
    std::string text =
        "unknown " + std::string(what) + " \"" + std::string(value) + "\" (use one of: ";
    bool first = true;
    for (std::string_view name : names) {
        if (!first) text += ", ";
        text += name;
        first = false;
    }
    return text + ")";
}

// Looks `value` up among the words of `group`; on failure sets `error` with the list.
template <typename T>
bool lookup(const OptionGroup& group, std::string_view value, T& out, std::string& error) {
    for (const OptionItem& item : group.items) {
        if (equalsIgnoreCase(item.word, value)) {
            out = static_cast<T>(item.value);
            return true;
        }
    }
    std::vector<std::string_view> names;
    for (const OptionItem& item : group.items)
        names.push_back(item.word);
    error = unknownValue(group.what, value, names);
    return false;
}

enum class Opt {
    Format,
    Output,
    OutputDir,
    Delimiter,
    Decimal,
    Phase,
    Field,
    Protector,
    Phantom,
    MicInfo,
    Prefix,
    Plot,
    Info,
    Quiet,
    Strict,
    Help,
    Version
};

struct OptionDef {
    char shortName; // 0 when none
    std::string_view longName;
    bool takesValue;
    Opt id;
};

constexpr std::array<OptionDef, 17> kOptions{{
    {'f', "format", true, Opt::Format},
    {'o', "output", true, Opt::Output},
    {'O', "output-dir", true, Opt::OutputDir},
    {0, "delimiter", true, Opt::Delimiter},
    {0, "decimal", true, Opt::Decimal},
    {0, "phase", true, Opt::Phase},
    {0, "field", true, Opt::Field},
    {0, "protector", true, Opt::Protector},
    {0, "phantom", true, Opt::Phantom},
    {0, "micinfo", false, Opt::MicInfo},
    {0, "prefix", true, Opt::Prefix},
    {0, "plot", true, Opt::Plot},
    {0, "info", false, Opt::Info},
    {'q', "quiet", false, Opt::Quiet},
    {0, "strict", false, Opt::Strict},
    {'h', "help", false, Opt::Help},
    {0, "version", false, Opt::Version},
}};

std::string quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

bool endsWithIgnoreCase(std::string_view text, std::string_view end) {
    return text.size() > end.size() && equalsIgnoreCase(text.substr(text.size() - end.size()), end);
}

// DIR/<input file name without a final ".xcf"><extension>
std::string pathInDir(std::string_view dir, std::string_view input, std::string_view extension) {
    std::string name = std::filesystem::path(input).filename().string();
    if (endsWithIgnoreCase(name, ".xcf")) name.resize(name.size() - 4);
    return (std::filesystem::path(dir) / (name + std::string(extension))).string();
}

// The word that stands for `item` in `group`.
template <typename T> std::string wordFor(const OptionGroup& group, T item) {
    return std::string(itemOf(group, item).word);
}

} // namespace

std::optional<std::string_view> canonicalFormatName(std::string_view name) {
    for (std::string_view exact : kFormatNames)
        if (equalsIgnoreCase(exact, name)) return exact;
    return std::nullopt;
}

std::string outputPathInDir(std::string_view dir, std::string_view input) {
    return pathInDir(dir, input, ".txt");
}

std::string plotPathFor(const Options& options, std::string_view input) {
    if (!options.plot) return {};
    if (!options.outputDir) return *options.plot;
    const std::string_view plot = *options.plot;
    return pathInDir(*options.outputDir, input, plot.substr(plot.size() - 4));
}

std::vector<std::string> conversionArgs(const ConversionOptions& c) {
    std::vector<std::string> args = {
        "--format",    c.dataform,
        "--delimiter", wordFor(kDelimiterGroup, c.delimiter),
        "--decimal",   wordFor(kDecimalGroup, c.decimal),
        "--phase",     wordFor(kPhaseGroup, c.phase),
        "--field",     wordFor(kFieldGroup, c.corrections.field),
        "--protector", wordFor(kProtectorGroup, c.corrections.protector),
        "--phantom",   wordFor(kPhantomGroup, c.corrections.phantom),
        "--prefix",    wordFor(kPrefixGroup, c.prefix),
    };
    if (c.micInfo) args.emplace_back("--micinfo");
    return args;
}

ParseResult parseArgs(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return parseArgs(args);
}

ParseResult parseArgs(const std::vector<std::string_view>& args) {
    ParseResult result;
    Options& o = result.options;
    std::string& error = result.error;

    std::string_view format = kFormatNames[0];
    std::optional<FieldDelimiter> delimiter;
    std::optional<DecimalSeparator> decimal;
    std::optional<PhaseHandling> phase;
    bool info = false;
    bool endOfOptions = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (endOfOptions || arg.size() < 2 || arg[0] != '-') {
            o.inputs.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            endOfOptions = true;
            continue;
        }

        // Find the option and any value written into the same argument
        // ("--format=Arta", "-fArta").
        const OptionDef* def = nullptr;
        std::optional<std::string_view> attached;
        std::string_view shown; // the option as the user wrote it, for messages
        if (arg[1] == '-') {
            std::string_view name = arg.substr(2);
            if (auto eq = name.find('='); eq != std::string_view::npos) {
                attached = name.substr(eq + 1);
                name = name.substr(0, eq);
            }
            shown = arg.substr(0, 2 + name.size());
            for (const auto& s : kOptions)
                if (s.longName == name) def = &s;
        } else {
            shown = arg.substr(0, 2);
            for (const auto& s : kOptions)
                if (s.shortName == arg[1]) def = &s;
            if (def && arg.size() > 2) {
                if (!def->takesValue)
                    def = nullptr; // "-hx": no such option
                else
                    attached = arg.substr(2);
            }
            if (!def) shown = arg;
        }
        if (!def) {
            error = "unknown option " + quoted(shown);
            return result;
        }

        std::string_view value;
        if (def->takesValue) {
            if (attached) {
                value = *attached;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                error = "option " + quoted(shown) + " needs a value";
                return result;
            }
        } else if (attached) {
            error = "option " + quoted(shown) + " takes no value";
            return result;
        }

        bool good = true;
        switch (def->id) {
        case Opt::Format:
            if (auto exact = canonicalFormatName(value)) {
                format = *exact;
            } else {
                error = unknownValue("format", value, kFormatNames);
                good = false;
            }
            break;
        case Opt::Output:
            o.output = std::string(value);
            break;
        case Opt::OutputDir:
            o.outputDir = std::string(value);
            break;
        case Opt::Delimiter: {
            FieldDelimiter d{};
            if ((good = lookup(kDelimiterGroup, value, d, error))) delimiter = d;
            break;
        }
        case Opt::Decimal: {
            DecimalSeparator d{};
            if ((good = lookup(kDecimalGroup, value, d, error))) decimal = d;
            break;
        }
        case Opt::Phase: {
            PhaseHandling p{};
            if ((good = lookup(kPhaseGroup, value, p, error))) phase = p;
            break;
        }
        case Opt::Field:
            good = lookup(kFieldGroup, value, o.conversion.corrections.field, error);
            break;
        case Opt::Protector:
            good =
                lookup(kProtectorGroup, value, o.conversion.corrections.protector, error);
            break;
        case Opt::Phantom:
            good = lookup(kPhantomGroup, value, o.conversion.corrections.phantom,
                          error);
            break;
        case Opt::MicInfo:
            o.conversion.micInfo = true;
            break;
        case Opt::Prefix:
            good = lookup(kPrefixGroup, value, o.conversion.prefix, error);
            break;
        case Opt::Plot:
            if (endsWithIgnoreCase(value, ".png") || endsWithIgnoreCase(value, ".svg")) {
                o.plot = std::string(value);
            } else {
                error = "--plot needs a picture file ending in .png or .svg, not " + quoted(value);
                good = false;
            }
            break;
        case Opt::Info:
            info = true;
            break;
        case Opt::Quiet:
            o.quiet = true;
            break;
        case Opt::Strict:
            o.strict = true;
            break;
        case Opt::Help:
            o.mode = Mode::Help;
            return result;
        case Opt::Version:
            o.mode = Mode::Version;
            return result;
        }
        if (!good) return result;
    }

    o.mode = info ? Mode::Info : Mode::Convert;
    if (o.inputs.empty()) {
        error = "no input file";
    } else if (o.conversion.micInfo && format != kFormatNames[0]) {
        error = "--micinfo needs the format default/custom, not " + std::string(format);
    } else if (o.conversion.corrections.protector == Protector::Gx30 &&
               o.conversion.corrections.field == FieldType::Trv60) {
        error = "--protector gx30 cannot be combined with --field trv60";
    } else if (o.output && o.outputDir) {
        error = "-o and -O cannot be used together";
    } else if (info && (o.output || o.outputDir)) {
        error = "--info writes no file: it takes no -o or -O";
    } else if (info && o.plot) {
        error = "--info draws nothing: it takes no --plot";
    } else if (o.plot && !o.outputDir && o.inputs.size() > 1) {
        error = "--plot takes one input file; use -O DIR for several";
    } else if (o.output && o.inputs.size() > 1) {
        error = "-o takes one input file; use -O DIR for several";
    } else if (o.outputDir) {
        std::set<std::string> seen;
        for (const auto& input : o.inputs) {
            std::string dest = outputPathInDir(*o.outputDir, input);
            if (!seen.insert(dest).second) {
                error = "two inputs would both be written to " + dest;
                break;
            }
        }
    }
    if (!error.empty()) return result;

    // The format's preset, then the explicit overrides.
    o.conversion.dataform = std::string(format);
    if (const FormatPreset* preset = presetFor(format)) {
        o.conversion.delimiter = preset->delimiter;
        o.conversion.decimal = preset->decimal;
        o.conversion.phase = preset->phase;
    }
    if (delimiter) o.conversion.delimiter = *delimiter;
    if (decimal) o.conversion.decimal = *decimal;
    if (phase) o.conversion.phase = *phase;
    return result;
}

} // namespace vxcf::cli
