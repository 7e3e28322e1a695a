#pragma once
// What reading programs may make of a converted file that is otherwise
// correct: the file stays as written, the user is told. One pass over the
// rows the conversion wrote; cheap beside the conversion itself.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vxcf {

class TextLines;
struct Conversion;
struct ConversionOptions;

enum class WarningKind {
    DecimalComma,   // the data rows carry decimal commas
    FrequencyOrder, // a frequency not above the one before it
    NotPlainNumber, // a number text copied from the XCF file that is not a plain decimal
    MicInfoSpace,   // the MICinfo line starts with a space
    NonAscii,       // a header line with characters beyond ASCII
};

struct ResultWarning {
    WarningKind kind;
    std::size_t line =
        0; // 1-based: an XCF line for row warnings, a result line for header ones; 0 none
    std::string text; // what, where and what to pick instead; one line
};

struct ResultCheck {
    std::vector<ResultWarning> warnings; // at most one of each kind, in the order of WarningKind
    std::vector<std::string_view>
        readers; // the programs that read the layout (none for an unknown one)
};

// Checks the result of a finished conversion of `source` with `options`.
// `written` is the output as written, or its start with the header lines
// (a conversion that passed its output on in pieces keeps none of it);
// header lines beyond it are not looked at.
ResultCheck checkResult(const TextLines& source, const ConversionOptions& options,
                        const Conversion& conversion, std::string_view written);
// The same on the output the conversion kept.
ResultCheck checkResult(const TextLines& source, const ConversionOptions& options,
                        const Conversion& conversion);

// A plain decimal: an optional minus, digits, and a point with digits after it.
bool isPlainDecimal(std::string_view text);

} // namespace vxcf
