#include "convert/result_check.h"

#include <optional>

#include "convert/converter.h"
#include "convert/readers.h"
#include "corrections/corrections.h"
#include "xcf/number.h"
#include "xcf/quick_number.h"
#include "xcf/split.h"
#include "xcf/text_lines.h"

namespace vxcf {
namespace {

std::string xcfLine(std::size_t line) {
    return "XCF line " + std::to_string(line);
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A field of a TextLines row: a ";", line break or NUL follows it in memory.
double valueOf(std::string_view field) {
    double v = 0;
    if (quickField<double, true>(field, v) == field.size()) return v;
    return parseFloat(field); // the conversion read it already, so it reads
}

// The first column of `row` that the result carries as the XCF file's own
// text and that is no plain decimal: its name and text.
std::optional<std::pair<std::string_view, std::string_view>>
notPlainColumn(const RowFields& row, const ConversionOptions& o, double freq) {
    if (!isPlainDecimal(row.freq)) return std::pair{std::string_view("frequency"), row.freq};
    // A corrected magnitude is written as a two-decimal text of its own.
    if (!isPlainDecimal(row.magn) &&
        !correctMagnitude(o.corrections, freq, parseFloat(row.magn)).corrected)
        return std::pair{std::string_view("magnitude"), row.magn};
    if (o.phase == PhaseHandling::Add && !isPlainDecimal(row.phase))
        return std::pair{std::string_view("phase"), row.phase};
    return std::nullopt;
}

void checkRows(const TextLines& source, const ConversionOptions& o, const Conversion& c,
               ResultCheck& out) {
    std::optional<ResultWarning> order, plain;
    bool havePrevious = false;
    double previous = 0;
    const std::size_t first = c.index.FRDpos;
    for (std::size_t i = first; i < first + c.rows && !(order && plain); ++i) {
        const RowFields row = splitRow(source.line(i));
        const double freq = valueOf(row.freq);
        if (!order && havePrevious && !(freq > previous)) {
            order = ResultWarning{
                WarningKind::FrequencyOrder, i + 1,
                xcfLine(i + 1) + ": frequency " + quoted(row.freq) +
                    (freq == previous ? " repeats the one before" : " is below the one before") +
                    "; friture refuses the file, Open Sound Meter applies the first row's value "
                    "everywhere, REW needs rising frequencies: sort the rows or remove the repeat "
                    "in the XCF file"};
        }
        havePrevious = true;
        previous = freq;
        if (!plain) {
            if (const auto column = notPlainColumn(row, o, freq)) {
                const auto [name, text] = *column;
                plain = ResultWarning{
                    WarningKind::NotPlainNumber, i + 1,
                    xcfLine(i + 1) + ": the " + std::string(name) + " " +
                        (text.empty() ? std::string("is empty")
                                      : quoted(text) + " is no plain decimal") +
                        "; it is copied as it stands, and friture and Open Sound Meter drop such "
                        "rows: write it like 20.00 in the XCF file"};
            }
        }
    }
    if (order) out.warnings.push_back(std::move(*order));
    if (plain) out.warnings.push_back(std::move(*plain));
}

void checkHeader(const ConversionOptions& o, const Conversion& c, std::string_view text,
                 ResultCheck& out) {
    const std::size_t headerLines = c.lines - c.rows;
    std::optional<ResultWarning> nonAscii;
    std::size_t start = 0;
    for (std::size_t n = 1; n <= headerLines && start < text.size(); ++n) {
        const std::size_t end = text.find("\r\n", start);
        const std::string_view line = text.substr(start, end - start);
        if (n == 1 && !line.empty() && line.front() == ' ')
            out.warnings.push_back(
                {WarningKind::MicInfoSpace, 1,
                 "result line 1: the MICinfo line starts with a space (prefix none), which readers "
                 "take as data: pick the prefix semicolon or asterisk"});
        for (const char ch : line) {
            if (static_cast<unsigned char>(ch) < 0x80 || nonAscii) continue;
            nonAscii = ResultWarning{
                WarningKind::NonAscii, n,
                "result line " + std::to_string(n) +
                    ": header line with non-ASCII characters from the XCF file; a reader that "
                    "opens files in the Windows code page fails on them: " +
                    (o.micInfo ? "leave out MICinfo"
                               : "pick frd-file or default/custom, which have no header")};
        }
        if (end == std::string_view::npos) break;
        start = end + 2;
    }
    if (nonAscii) out.warnings.push_back(std::move(*nonAscii));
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

ResultCheck checkResult(const TextLines& source, const ConversionOptions& options,
                        const Conversion& conversion) {
    return checkResult(source, options, conversion, conversion.output);
}

ResultCheck checkResult(const TextLines& source, const ConversionOptions& options,
                        const Conversion& conversion, std::string_view written) {
    ResultCheck out;
    if (options.decimal == DecimalSeparator::Comma && conversion.rows > 0)
        out.warnings.push_back(
            {WarningKind::DecimalComma, 0,
             "decimal commas in the data rows: most reading programs misread them (zeros, whole "
             "dB or a refused file): pick the decimal point (DOT)"});
    checkRows(source, options, conversion, out);
    checkHeader(options, conversion, written, out);
    out.readers = readersOf(options.dataform);
    return out;
}

} // namespace vxcf
