#pragma once
// The six target layouts, their names and the option preset each one needs.
#include <array>
#include <string_view>

namespace vxcf {

enum class FieldDelimiter { Semicolon = 0, Tab = 1, Space = 2, DoubleSpace = 3 };
enum class DecimalSeparator { Comma = 0, Dot = 1 };
enum class PhaseHandling { Add = 0, Remove = 1, Zero = 2 };
enum class Prefix { None = 0, Semicolon = 1, Asterisk = 2 };

inline constexpr std::array<std::string_view, 6> kFormatNames = {
    "default/custom", "Arta", "frd-file", "RplusD", "RT-capture", "Smaart"};

// What choosing a format sets: its header-line count text, delimiter,
// decimal separator and phase item; `fixed` formats lock the delimiter,
// decimal separator and MICinfo options.
struct FormatPreset {
    std::string_view name;
    std::string_view headerLines;
    FieldDelimiter delimiter;
    DecimalSeparator decimal;
    PhaseHandling phase;
    bool fixed;
};

// The preset of a format name (exact, case-sensitive); nullptr for any other text.
const FormatPreset* presetFor(std::string_view name);

// The characters a delimiter item writes between fields: ";", "\t", " ", "  ".
std::string_view delimiterText(FieldDelimiter d);

} // namespace vxcf
