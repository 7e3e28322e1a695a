#include "convert/result_check.h"

#include "convert/converter.h"
#include "convert/formats.h"
#include "convert/option_rules.h"
#include "convert/programs.h"
#include "convert/vocabulary.h"

namespace vxcf {
namespace {

std::string xcfLine(std::size_t line) {
    return "XCF line " + std::to_string(line);
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

void checkRows(const OutputNotes& n, ResultCheck& out) {
    if (n.orderLine)
        out.warnings.push_back(
            {WarningKind::FrequencyOrder, n.orderLine,
             xcfLine(n.orderLine) + ": frequency " + quoted(n.orderText) +
                 (n.orderRepeats ? " repeats the one before" : " is below the one before") +
                 "; friture refuses the file, Open Sound Meter applies the first row's value "
                 "everywhere, REW needs rising frequencies: sort the rows or remove the repeat "
                 "in the XCF file"});
    if (n.plainLine)
        out.warnings.push_back(
            {WarningKind::NotPlainNumber, n.plainLine,
             xcfLine(n.plainLine) + ": the " + std::string(n.plainColumn) + " " +
                 (n.plainText.empty() ? std::string("is empty")
                                      : quoted(n.plainText) + " is no plain decimal") +
                 "; it is copied as it stands, and friture and Open Sound Meter drop such "
                 "rows: write it like 20.00 in the XCF file"});
}

// A locked item of a fixed layout changed (only the command line can):
// what its readers were found to take is the layout as its preset writes it.
void checkPreset(const ConversionOptions& o, const FormatPreset& format, ResultCheck& out) {
    if (!format.fixed) return;
    const ConversionOptions preset = optionsForFormat(format.name);
    std::string changed;
    for (const OptionGroup* group : kLockedGroups) {
        const int item = group->get(o);
        if (item == group->get(preset)) continue;
        changed += (changed.empty() ? "--" : " and --") + std::string(group->option) + " " +
                   std::string(group->items[static_cast<std::size_t>(item)].word);
    }
    if (changed.empty()) return;
    std::string readers;
    for (std::string_view reader : out.readers)
        readers += (readers.empty() ? "" : ", ") + std::string(reader);
    out.warnings.push_back({WarningKind::PresetOverride, 0,
                            std::string(format.name) +
                                " fixes the delimiter and the decimal separator, changed by " +
                                changed + ": the programs that read " + std::string(format.name) +
                                " (" + (readers.empty() ? std::string("none known") : readers) +
                                ") were tried with the layout as fixed: leave out the change"});
}

void checkHeader(const ConversionOptions& o, const OutputNotes& n, ResultCheck& out) {
    if (n.micInfoSpace)
        out.warnings.push_back(
            {WarningKind::MicInfoSpace, n.micInfoLine,
             "result line " + std::to_string(n.micInfoLine) +
                 ": the MICinfo line starts with a space (prefix none), which readers take as "
                 "data: pick the prefix semicolon or asterisk"});
    if (n.nonAsciiLine)
        out.warnings.push_back(
            {WarningKind::NonAscii, n.nonAsciiLine,
             "result line " + std::to_string(n.nonAsciiLine) +
                 ": header line with non-ASCII characters from the XCF file; a reader that "
                 "opens files in the Windows code page fails on them: " +
                 (o.micInfo ? "leave out MICinfo"
                            : "pick frd-file or default/custom, which have no header")});
}

} // namespace

bool isPlainDecimal(std::string_view t) {
    std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i > from;
    };
    if (!digits()) return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    return i == t.size();
}

ResultCheck checkResult(const ConversionOptions& options, const Conversion& conversion) {
    ResultCheck out;
    if (options.decimal == DecimalSeparator::Comma && conversion.rows > 0)
        out.warnings.push_back(
            {WarningKind::DecimalComma, 0,
             "decimal commas in the data rows: most reading programs misread them (zeros, whole "
             "dB or a refused file): pick the decimal point (DOT)"});
    const FormatPreset* format = presetFor(options.dataform);
    if (format) {
        out.readers = readersOf(format->name);
        checkPreset(options, *format, out);
    }
    checkRows(conversion.notes, out);
    checkHeader(options, conversion.notes, out);
    return out;
}

} // namespace vxcf
