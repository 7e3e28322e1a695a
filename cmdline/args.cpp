#include "cmdline/args.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <utility>

#include "convert/formats.h"
#include "convert/option_rules.h"
#include "convert/utf8_path.h"
#include "convert/vocabulary.h"

namespace vxcf::cli {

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

std::string quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

bool endsWithIgnoreCase(std::string_view text, std::string_view end) {
    return text.size() > end.size() && equalsIgnoreCase(text.substr(text.size() - end.size()), end);
}

// DIR/<input file name without a final ".xcf"><extension>; names in UTF-8.
std::string pathInDir(std::string_view dir, std::string_view input, std::string_view extension) {
    std::string name = utf8Text(pathFromUtf8(input).filename());
    if (endsWithIgnoreCase(name, ".xcf")) name.resize(name.size() - 4);
    return utf8Text(pathFromUtf8(dir) / pathFromUtf8(name + std::string(extension)));
}

// The word that stands for `item` in `group`.
template <typename T> std::string wordFor(const OptionGroup& group, T item) {
    return std::string(itemOf(group, item).word);
}

// What the arguments say, before the cross-checks and the format's preset.
struct Reading {
    explicit Reading(Options& options) : o(options) {}
    Options& o;
    std::string_view format = kFormatNames[0];
    std::optional<FieldDelimiter> delimiter; // overrides of the preset
    std::optional<DecimalSeparator> decimal;
    std::optional<PhaseHandling> phase;
    bool info = false;
    bool stop = false; // --help or --version: the rest is not read
    std::string error;
};

// Takes the option's value (empty for an option without one); sets
// `error` when the value is wrong.
using Handler = void (*)(Reading& r, std::string_view value);

template <typename T> void pick(Reading& r, const OptionGroup& group, std::string_view v, T& out) {
    lookup(group, v, out, r.error);
}
template <typename T>
void pick(Reading& r, const OptionGroup& group, std::string_view v, std::optional<T>& out) {
    T item{};
    if (lookup(group, v, item, r.error)) out = item;
}

struct OptionDef {
    char shortName;             // 0 when none
    std::string_view longName;  // --<longName>
    std::string_view valueName; // empty: the option takes no value
    const OptionGroup* words;   // the values' words, when they come from the vocabulary
    bool formats;               // the value is a layout name: --help lists kFormatNames first
    Handler handle;
    std::string_view help; // for --help; wrapped to the terminal's 80 columns
};

// Every option, in the order --help lists them. Adding an option is one row.
constexpr std::array kOptions{
    OptionDef{'f', "format", "NAME", nullptr, true,
              [](Reading& r, std::string_view v) {
                  if (auto exact = canonicalFormatName(v))
                      r.format = *exact;
                  else
                      r.error = unknownValue("format", v, kFormatNames);
              },
              "applies that format's preset of delimiter, decimal separator and phase, as "
              "choosing it in the window does"},
    OptionDef{'o', "output", "PATH", nullptr, false,
              [](Reading& r, std::string_view v) { r.o.output = std::string(v); },
              "the destination file (one input only); without -o and -O the result goes to "
              "standard output"},
    OptionDef{'O', "output-dir", "DIR", nullptr, false,
              [](Reading& r, std::string_view v) { r.o.outputDir = std::string(v); },
              "one destination per input: DIR/<input name without .xcf>.txt"},
    OptionDef{0, "delimiter", "", &kDelimiterGroup, false,
              [](Reading& r, std::string_view v) { pick(r, kDelimiterGroup, v, r.delimiter); },
              "overrides the preset"},
    OptionDef{0, "decimal", "", &kDecimalGroup, false,
              [](Reading& r, std::string_view v) { pick(r, kDecimalGroup, v, r.decimal); },
              "overrides the preset"},
    OptionDef{0, "phase", "", &kPhaseGroup, false,
              [](Reading& r, std::string_view v) { pick(r, kPhaseGroup, v, r.phase); },
              "overrides the preset"},
    OptionDef{0, "field", "", &kFieldGroup, false,
              [](Reading& r, std::string_view v) {
                  pick(r, kFieldGroup, v, r.o.conversion.corrections.field);
              },
              "(default free)"},
    OptionDef{0, "protector", "", &kProtectorGroup, false,
              [](Reading& r, std::string_view v) {
                  pick(r, kProtectorGroup, v, r.o.conversion.corrections.protector);
              },
              "(default none; gx30 with trv60 is refused, as in the window)"},
    OptionDef{0, "phantom", "0..6", &kPhantomGroup, false,
              [](Reading& r, std::string_view v) {
                  pick(r, kPhantomGroup, v, r.o.conversion.corrections.phantom);
              },
              "the phantom-power load item, as listed below (default 2)"},
    OptionDef{0, "micinfo", "", nullptr, false,
              [](Reading& r, std::string_view) { r.o.conversion.micInfo = true; },
              "write the MICinfo line (default/custom only)"},
    OptionDef{
        0, "prefix", "", &kPrefixGroup, false,
        [](Reading& r, std::string_view v) { pick(r, kPrefixGroup, v, r.o.conversion.prefix); },
        "prefix of the MICinfo line (default semicolon)"},
    OptionDef{0, "plot", "FILE.png|FILE.svg", nullptr, false,
              [](Reading& r, std::string_view v) {
                  if (endsWithIgnoreCase(v, ".png") || endsWithIgnoreCase(v, ".svg"))
                      r.o.plot = std::string(v);
                  else
                      r.error =
                          "--plot needs a picture file ending in .png or .svg, not " + quoted(v);
              },
              "also draw the response (the file's and the converted magnitude over frequency) "
              "into this picture; with -O each input's picture goes beside its output instead: "
              "DIR/<input name without .xcf>.png (or .svg: only the extension of FILE counts); "
              "without -O, one input only"},
    OptionDef{0, "info", "", nullptr, false, [](Reading& r, std::string_view) { r.info = true; },
              "print the file's identification values and its checksum state, convert nothing, "
              "then which reading programs take each format"},
    OptionDef{'q', "quiet", "", nullptr, false,
              [](Reading& r, std::string_view) { r.o.quiet = true; },
              "no warnings about what reading programs may trip on in the result"},
    OptionDef{0, "strict", "", nullptr, false,
              [](Reading& r, std::string_view) { r.o.strict = true; },
              "such a warning is an error of that file: status 1, nothing written, no picture"},
    OptionDef{'h', "help", "", nullptr, false,
              [](Reading& r, std::string_view) {
                  r.o.mode = Mode::Help;
                  r.stop = true;
              },
              "show this text"},
    OptionDef{0, "version", "", nullptr, false,
              [](Reading& r, std::string_view) {
                  r.o.mode = Mode::Version;
                  r.stop = true;
              },
              "show the program's version"},
};

bool takesValue(const OptionDef& def) {
    return !def.valueName.empty() || def.words;
}

// One argument that starts an option: which option, any value written into
// the same argument ("--format=Arta", "-fArta") and the option as the user
// wrote it, for messages. `def` is null for an unknown option.
struct Token {
    const OptionDef* def = nullptr;
    std::optional<std::string_view> attached;
    std::string_view shown;
};

Token tokenise(std::string_view arg) {
    Token t;
    if (arg[1] == '-') {
        std::string_view name = arg.substr(2);
        if (auto eq = name.find('='); eq != std::string_view::npos) {
            t.attached = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        t.shown = arg.substr(0, 2 + name.size());
        for (const auto& s : kOptions)
            if (s.longName == name) t.def = &s;
        return t;
    }
    t.shown = arg.substr(0, 2);
    for (const auto& s : kOptions)
        if (s.shortName == arg[1]) t.def = &s;
    if (t.def && arg.size() > 2) {
        if (!takesValue(*t.def))
            t.def = nullptr; // "-hx": no such option
        else
            t.attached = arg.substr(2);
    }
    if (!t.def) t.shown = arg;
    return t;
}

// Reads every argument into `r`, up to the first error or --help/--version.
void readArguments(const std::vector<std::string_view>& args, Reading& r) {
    bool endOfOptions = false;
    for (std::size_t i = 0; i < args.size() && r.error.empty() && !r.stop; ++i) {
        const std::string_view arg = args[i];
        if (endOfOptions || arg.size() < 2 || arg[0] != '-') {
            r.o.inputs.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            endOfOptions = true;
            continue;
        }
        const Token t = tokenise(arg);
        if (!t.def) {
            r.error = "unknown option " + quoted(t.shown);
            return;
        }
        std::string_view value;
        if (takesValue(*t.def)) {
            if (t.attached) {
                value = *t.attached;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                r.error = "option " + quoted(t.shown) + " needs a value";
                return;
            }
        } else if (t.attached) {
            r.error = "option " + quoted(t.shown) + " takes no value";
            return;
        }
        t.def->handle(r, value);
    }
}

// The layouts that write a MICinfo line, as "a, b".
std::string micInfoFormats() {
    std::string names;
    for (const FormatPreset& f : kFormats) {
        if (f.micInfoLine.empty()) continue;
        if (!names.empty()) names += ", ";
        names += f.name;
    }
    return names;
}

// "--protector gx30": an item of a group as the command line writes it.
std::string optionWords(const OptionGroup& group, int item) {
    return "--" + std::string(group.option) + " " +
           std::string(group.items[static_cast<std::size_t>(item)].word);
}

// The combinations the options cannot make; the first one found, or empty.
std::string crossCheck(const Reading& r) {
    const Options& o = r.o;
    if (o.inputs.empty()) return "no input file";
    if (o.conversion.micInfo && presetFor(r.format)->micInfoLine.empty())
        return "--micinfo needs the format " + micInfoFormats() + ", not " + std::string(r.format);
    for (const OptionExclusion& x : kOptionExclusions)
        if (selectedItem(o.conversion, *x.first) == x.firstItem &&
            selectedItem(o.conversion, *x.second) == x.secondItem)
            return optionWords(*x.second, x.secondItem) + " cannot be combined with " +
                   optionWords(*x.first, x.firstItem);
    if (o.output && o.outputDir) return "-o and -O cannot be used together";
    if (r.info && (o.output || o.outputDir)) return "--info writes no file: it takes no -o or -O";
    if (r.info && o.plot) return "--info draws nothing: it takes no --plot";
    if (o.plot && !o.outputDir && o.inputs.size() > 1)
        return "--plot takes one input file; use -O DIR for several";
    if (o.output && o.inputs.size() > 1) return "-o takes one input file; use -O DIR for several";
    if (o.outputDir) {
        std::set<std::string> seen;
        for (const auto& input : o.inputs) {
            std::string dest = outputPathInDir(*o.outputDir, input);
            if (!seen.insert(dest).second) return "two inputs would both be written to " + dest;
        }
    }
    return {};
}

// The format's preset, as the engine gives it, then the explicit overrides.
void applyFormat(const Reading& r, ConversionOptions& c) {
    ConversionOptions preset = optionsForFormat(r.format);
    c.dataform = std::move(preset.dataform);
    c.delimiter = r.delimiter.value_or(preset.delimiter);
    c.decimal = r.decimal.value_or(preset.decimal);
    c.phase = r.phase.value_or(preset.phase);
}

constexpr std::size_t kHelpWidth = 80;
constexpr std::size_t kHelpColumn = 28; // where the descriptions start

// Appends `text` word by word, starting at `column` of a line `used` wide,
// breaking before the width is passed.
void appendWrapped(std::string& out, std::string_view text, std::size_t column, std::size_t used) {
    std::size_t width = used;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view word = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (width > column && width + 1 + word.size() > kHelpWidth) {
            out += "\n" + std::string(column, ' ');
            width = column;
        } else if (width > column) {
            out += ' ';
            ++width;
        } else {
            out.append(column - width, ' ');
            width = column;
        }
        out += word;
        width += word.size();
    }
    out += '\n';
}

std::string joinedWords(const OptionGroup& group, std::string_view between) {
    std::string text;
    for (const OptionItem& item : group.items) {
        if (!text.empty()) text += between;
        text += item.word;
    }
    return text;
}

// "a (default), b, c": the layout names, the default first.
std::string formatList() {
    std::string text;
    for (std::string_view name : kFormatNames) {
        text += text.empty() ? std::string(name) + " (default)" : ", " + std::string(name);
    }
    return text;
}

// "-f, --format NAME", "--phase add|remove|zero": how an option is written.
std::string usageOf(const OptionDef& def) {
    std::string usage = def.shortName ? std::string("-") + def.shortName + ", " : "";
    usage += "--" + std::string(def.longName);
    if (!def.valueName.empty())
        usage += " " + std::string(def.valueName);
    else if (def.words)
        usage += " " + joinedWords(*def.words, "|");
    return usage;
}

// What --help and the man page say of an option; --format lists the layouts first.
std::string helpOf(const OptionDef& def) {
    return def.formats ? formatList() + "; " + std::string(def.help) : std::string(def.help);
}

std::string makeHelpText() {
    std::string text = std::string(kProgram) + " [options] FILE.xcf [FILE.xcf ...]\n";
    for (const OptionDef& def : kOptions) {
        const std::string usage = (def.shortName ? "  " : "      ") + usageOf(def);
        const std::string help = helpOf(def);
        if (usage.size() + 1 >= kHelpColumn) {
            text += usage + "\n";
            appendWrapped(text, help, kHelpColumn, 0);
        } else {
            text += usage;
            appendWrapped(text, help, kHelpColumn, usage.size());
        }
    }
    text += "\nPhantom-power items:\n";
    for (const OptionItem& item : kPhantomItems)
        text += "  " + std::string(item.word) + " \"" + std::string(item.caption) + "\"\n";
    text += "\nFormat names and option values may be written in any case.\n"
            "\n"
            "Warnings go to standard error as \"FILE: warning: ...\"; they do not change the\n"
            "exit status.\n"
            "Exit status: 0 all converted; 1 a file could not be read, converted or written\n"
            "(or warned, with --strict); 2 usage error; 3 checksum mismatch. With several\n"
            "inputs the highest status.\n";
    return text;
}

} // namespace

const std::string& helpText() {
    static const std::string text = makeHelpText();
    return text;
}

namespace {

// Text as roff prints it: backslashes and minus signs escaped, and no line
// that starts with a control character.
std::string roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    return (!out.empty() && (out[0] == '.' || out[0] == '\'')) ? "\\&" + out : out;
}

} // namespace

std::string manPage() {
    const std::string program = roff(kProgram);
    std::string page = ".TH " + roff("VORLANTXCF-CLI") + " 1 \"\" \"VorlantXCF " +
                       std::string(kVersion) + "\" \"User Commands\"\n";
    page += ".SH NAME\n" + program +
            " \\- convert microphone calibration files (XCF) into the layouts of measurement "
            "programs\n";
    page += ".SH SYNOPSIS\n.B " + program + "\n[\\fIoptions\\fR] \\fIFILE.xcf\\fR ...\n";
    page += ".SH DESCRIPTION\n" + program +
            " verifies the checksum of each XCF file, corrects its magnitudes for the chosen "
            "sound field, windscreen and phantom-power load, and writes it in one of six layouts, "
            "byte for byte as the window vorlantxcf(1) does. Without \\fB\\-o\\fR or "
            "\\fB\\-O\\fR the result goes to standard output (UTF\\-8, CR LF line ends).\n";
    page += ".SH OPTIONS\n";
    for (const OptionDef& def : kOptions) {
        page += ".TP\n.B " + roff(usageOf(def)) + "\n" + roff(helpOf(def)) + "\n";
    }
    page += ".SH PHANTOM-POWER ITEMS\n";
    for (const OptionItem& item : kPhantomItems)
        page += ".TP\n.B " + roff(item.word) + "\n" + roff(item.caption) + "\n";
    page += ".SH EXIT STATUS\n"
            ".TP\n.B 0\nevery file converted (or shown)\n"
            ".TP\n.B 1\na file could not be read, converted or written (or was warned about, "
            "with \\fB\\-\\-strict\\fR)\n"
            ".TP\n.B 2\nusage error\n"
            ".TP\n.B 3\nchecksum mismatch\n"
            ".PP\nWith several inputs the highest status. Warnings about the result go to "
            "standard error as \\(lqFILE: warning: ...\\(rq and leave the status as it is.\n";
    page += ".SH SEE ALSO\n.BR vorlantxcf (1),\n.BR vorlantxcf\\-plot (1)\n";
    return page;
}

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

ParseResult parseConversionText(std::string_view text) {
    // A stand-in input that no option can take for its value: "-" is read
    // as an input, never as an option.
    constexpr std::string_view kNoInput = "-";
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    words.push_back(kNoInput);
    ParseResult result = parseArgs(words);
    const Options& o = result.options;
    if (result.ok() && (o.mode != Mode::Convert || o.inputs.size() != 1 || o.output ||
                        o.outputDir || o.plot || o.quiet || o.strict))
        result.error = "only conversion choices can be given here";
    return result;
}

ParseResult parseArgs(const std::vector<std::string_view>& args) {
    ParseResult result;
    Reading r(result.options);
    readArguments(args, r);
    if (r.stop || !r.error.empty()) {
        result.error = std::move(r.error);
        return result;
    }
    result.options.mode = r.info ? Mode::Info : Mode::Convert;
    result.error = crossCheck(r);
    if (result.ok()) applyFormat(r, result.options.conversion);
    return result;
}

} // namespace vxcf::cli
