#pragma once
// Which programs read which layout: what each reader did with each layout
// of kFormats written with its default options, and with a decimal comma.
// The help page and docs/cli.md carry the same table; a test keeps them equal.
#include <array>
#include <string_view>
#include <vector>

namespace vxcf {

struct Reader {
    std::string_view name;
    std::string_view heading; // its column head; "(documented)": judged by its rules, not run
};

inline constexpr auto kReaders = std::to_array<Reader>({
    {"Open Sound Meter", "Open Sound Meter"},
    {"friture", "friture"},
    {"HiFiScan", "HiFiScan"},
    {"mic-calibration-txt-to-etx", "mic-calibration-txt-to-etx"},
    {"REW", "REW (documented)"},
    {"Smaart", "Smaart (documented)"},
});
inline constexpr std::size_t kReaderCount = kReaders.size();

struct ReaderRow {
    std::string_view subject;                            // a layout name, or the decimal-comma row
    std::array<std::string_view, kReaderCount> verdicts; // in the order of kReaders
};

// A verdict starting so: the reader takes the file.
inline constexpr std::string_view kReads = "reads";

inline constexpr std::string_view kDecimalCommaRow = "decimal comma, any layout";

// One row per layout (its FormatPreset::readers key) in the order of
// kFormats, then the decimal-comma row; a test keeps the rows and kFormats
// in step.
inline constexpr auto kReaderTable = std::to_array<ReaderRow>({
    {"default/custom", {"reads", "reads", "reads", "reads", "reads", "reads"}},
    {"Arta", {"0 points", "reads", "reads", "0 points, exit 0", "reads", "needs TAB"}},
    {"frd-file", {"rejects", "reads", "reads", "0 points", "reads", "needs TAB"}},
    {"RplusD",
     {"rejects; the empty line trips an assertion in its debug build", "reads", "reads", "0 points",
      "reads", "needs TAB"}},
    {"RT-capture", {"reads, applies the phase", "reads", "reads", "reads", "reads", "reads"}},
    {"Smaart", {"reads", "reads", "reads", "reads", "reads", "reads"}},
    {kDecimalCommaRow,
     {"loads zeros silently", "\"frequencies must increase\"", "calibration silently cleared",
      "magnitudes cut to whole dB", "breaks its comma rule", "not documented"}},
});

// The readers that take `layout` (an exact layout name); none for any other text.
std::vector<std::string_view> readersOf(std::string_view layout);

} // namespace vxcf
