#include "convert/result_check.h"

#include "convert/converter.h"
#include "convert/readers.h"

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
    checkRows(conversion.notes, out);
    checkHeader(options, conversion.notes, out);
    if (const FormatPreset* format = presetFor(options.dataform))
        out.readers = readersOf(format->readers);
    return out;
}

} // namespace vxcf
