#pragma once
// The option vocabulary: every choice of a conversion, once. For each item
// its value (the item index on the window), the caption the window shows,
// the word the command line takes and the text of the format summary. The
// window builds its option groups from it, the command line its tables and
// help, and anything else that lists the options (a web page) iterates
// kOptionGroups.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "convert/converter.h"

namespace vxcf {

struct OptionItem {
    int value;                // the enum value, which is also the item index
    std::string_view caption; // the item's text on the window
    std::string_view word;    // the command line's word for it
    std::string_view summary; // what the format summary shows for it after a conversion
};

struct OptionGroup {
    std::string_view option; // the command-line option: --<option> WORD
    std::string_view what;   // the group in words, as messages name it
    std::span<const OptionItem> items;
};

inline constexpr std::array<OptionItem, 4> kDelimiterItems{{
    {0, "SEMICOLON", "semicolon", "SEMICOLON"},
    {1, "TAB", "tab", "TAB"},
    {2, "SPACE", "space", "SPACE"},
    {3, "DOUBLESPACE", "doublespace", "DOUBLESPACE"},
}};
inline constexpr std::array<OptionItem, 2> kDecimalItems{{
    {0, "COMMA", "comma", "COMMA"},
    {1, "DOT", "dot", "DOT"},
}};
inline constexpr std::array<OptionItem, 3> kPhaseItems{{
    {0, "add phase", "add", "add phase"},
    {1, "remove phase", "remove", "remove phase"},
    {2, "zero phase", "zero", "zero phase"},
}};
inline constexpr std::array<OptionItem, 3> kFieldItems{{
    {0, "Freefield", "free", "freefield"},
    {1, "Diffusefield", "diffuse", "diffusefield"},
    {2, "TRV60-1/2\"", "trv60", "TRV60"},
}};
// The conversion's summary names the windscreen "GX-30"; the window's own
// handler shows "G-30" on choosing it (kProtectorChosenTexts). Both are
// what the program has always shown, so both stay.
inline constexpr std::array<OptionItem, 2> kProtectorItems{{
    {0, "none", "none", "no Windscreen"},
    {1, "GX-30", "gx30", "GX-30"},
}};
inline constexpr std::array<std::string_view, 2> kProtectorChosenTexts = {"none", "G-30"};
// The summary shows the short text until the first row is converted and
// the row text (kPhantomRowTexts) from then on.
inline constexpr std::array<OptionItem, 7> kPhantomItems{{
    {0, "P48 6k8 open circuit", "0", "P48 6k8 oc"},
    {1, "P48 6k8 Rin 2k4", "1", "P48 6k8 2k4"},
    {2, "P48 6k8 Rin 1k", "2", "P48 6k8 1k"},
    {3, "P48 6k8 Rin 680R", "3", "P48 6k8 680R"},
    {4, "P48 6k8 Rin 330R", "4", "P48 6k8 330R"},
    {5, "P24 1k2 open circuit", "5", "P24 1k2 oc"},
    {6, "P12 k68 open circuit", "6", "P12 k68 oc"},
}};
inline constexpr std::array<std::string_view, 7> kPhantomRowTexts = {
    "P48 6k8 open circuit", "P48 6k8 2k4",          "P48 6k8 1k",           "P48 6k8 680R",
    "P48 6k8 330R",         "P24 1k2 open circuit", "P12 680R open circuit"};
// The prefix is not summarised: its summary is the text the MICinfo line starts with.
inline constexpr std::array<OptionItem, 3> kPrefixItems{{
    {0, "none", "none", ""},
    {1, "semicolon", "semicolon", ";"},
    {2, "asterisk", "asterisk", "*"},
}};

inline constexpr OptionGroup kDelimiterGroup{"delimiter", "delimiter", kDelimiterItems};
inline constexpr OptionGroup kDecimalGroup{"decimal", "decimal separator", kDecimalItems};
inline constexpr OptionGroup kPhaseGroup{"phase", "phase handling", kPhaseItems};
inline constexpr OptionGroup kFieldGroup{"field", "field type", kFieldItems};
inline constexpr OptionGroup kProtectorGroup{"protector", "protector", kProtectorItems};
inline constexpr OptionGroup kPhantomGroup{"phantom", "phantom-power item", kPhantomItems};
inline constexpr OptionGroup kPrefixGroup{"prefix", "prefix", kPrefixItems};

inline constexpr std::array<OptionGroup, 7> kOptionGroups = {
    kDelimiterGroup, kDecimalGroup, kPhaseGroup, kFieldGroup,
    kProtectorGroup, kPhantomGroup, kPrefixGroup};

// The item of `value` in `group`.
template <class Enum> constexpr const OptionItem& itemOf(const OptionGroup& group, Enum value) {
    return group.items[static_cast<std::size_t>(value)];
}

// The options a conversion to `name` starts from: the name and, for one of
// the six formats (exact, case-sensitive), its preset of delimiter, decimal
// separator and phase; every other choice at its default.
ConversionOptions optionsForFormat(std::string_view name);

} // namespace vxcf
