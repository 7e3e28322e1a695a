#pragma once
// The option vocabulary: every choice of a conversion, once. For each item
// its value (the item index on the window), the caption the window shows,
// the word the command line takes and the text of the format summary. The
// window builds its option groups from it, the command line its tables and
// help, and anything else that lists the options (a web page) iterates
// kOptionGroups. Each group reads and sets its own member of
// ConversionOptions, so callers choose an item with setItem() and read one
// with OptionGroup::get, never by naming the member.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "convert/converter.h"

namespace vxcf {

struct OptionItem {
    int value;                // the enum value, which is also the item index
    std::string_view caption; // the item's text on the window
    std::string_view word;    // the command line's word for it
    std::string_view summary; // what the format summary shows for it after a conversion
    // Protector items: what the window's summary shows on choosing the item.
    std::string_view chosen{};
    // Phantom-power items: what the summary shows once the first row is converted.
    std::string_view rowSummary{};
};

// A group of items and the member of ConversionOptions it sets, as item indexes.
struct OptionGroup {
    std::string_view option; // the command-line option: --<option> WORD
    std::string_view what;   // the group in words, as messages name it
    // The window's option group that shows it (its objectName); the web page
    // uses the same name as the element id of its radio group.
    std::string_view control;
    std::span<const OptionItem> items;
    int (*get)(const ConversionOptions&); // the item `options` selects
    void (*set)(ConversionOptions&, int); // selects an item (a valid index)
    // The summary text the chosen item's `summary` goes to; null: not summarised.
    std::string Summary::*summarised;
};

namespace detail {

// The member reached by `Members` (a path of member pointers) as an item index.
template <auto... Members> struct Member {
    static int get(const ConversionOptions& o) { return static_cast<int>((o.*....*Members)); }
    static void set(ConversionOptions& o, int item) {
        auto& member = (o.*....*Members);
        member = static_cast<std::remove_reference_t<decltype(member)>>(item);
    }
    using Enum = std::remove_cvref_t<decltype((std::declval<ConversionOptions&>().*....*Members))>;
};

// Every item once, in the enum's order: item i has the value i.
constexpr bool inEnumOrder(std::span<const OptionItem> items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].value != static_cast<int>(i) || items[i].caption.empty()) return false;
    return true;
}

// The group that sets the member at `Members`: one item per value of its enum.
template <auto... Members, std::size_t N>
constexpr OptionGroup group(std::string_view option, std::string_view what,
                            std::string_view control, const std::array<OptionItem, N>& items,
                            std::string Summary::*summarised) {
    using M = Member<Members...>;
    static_assert(N == itemCount<typename M::Enum>,
                  "an option group needs one item per enum value");
    return {option, what, control, items, &M::get, &M::set, summarised};
}

} // namespace detail

inline constexpr auto kDelimiterItems = std::to_array<OptionItem>({
    {0, "SEMICOLON", "semicolon", "SEMICOLON"},
    {1, "TAB", "tab", "TAB"},
    {2, "SPACE", "space", "SPACE"},
    {3, "DOUBLESPACE", "doublespace", "DOUBLESPACE"},
});
inline constexpr auto kDecimalItems = std::to_array<OptionItem>({
    {0, "COMMA", "comma", "COMMA"},
    {1, "DOT", "dot", "DOT"},
});
inline constexpr auto kPhaseItems = std::to_array<OptionItem>({
    {0, "add phase", "add", "add phase"},
    {1, "remove phase", "remove", "remove phase"},
    {2, "zero phase", "zero", "zero phase"},
});
inline constexpr auto kFieldItems = std::to_array<OptionItem>({
    {0, "Freefield", "free", "freefield"},
    {1, "Diffusefield", "diffuse", "diffusefield"},
    {2, "TRV60-1/2\"", "trv60", "TRV60"},
});
// The conversion's summary names the windscreen "GX-30"; the window's own
// handler shows "G-30" on choosing it (`chosen`). Both are what the program
// has always shown, so both stay.
inline constexpr auto kProtectorItems = std::to_array<OptionItem>({
    {0, "none", "none", "no Windscreen", "none"},
    {1, "GX-30", "gx30", "GX-30", "G-30"},
});
// The summary shows the short text until the first row is converted and
// the row text (`rowSummary`) from then on.
inline constexpr auto kPhantomItems = std::to_array<OptionItem>({
    {0, "P48 6k8 open circuit", "0", "P48 6k8 oc", {}, "P48 6k8 open circuit"},
    {1, "P48 6k8 Rin 2k4", "1", "P48 6k8 2k4", {}, "P48 6k8 2k4"},
    {2, "P48 6k8 Rin 1k", "2", "P48 6k8 1k", {}, "P48 6k8 1k"},
    {3, "P48 6k8 Rin 680R", "3", "P48 6k8 680R", {}, "P48 6k8 680R"},
    {4, "P48 6k8 Rin 330R", "4", "P48 6k8 330R", {}, "P48 6k8 330R"},
    {5, "P24 1k2 open circuit", "5", "P24 1k2 oc", {}, "P24 1k2 open circuit"},
    {6, "P12 k68 open circuit", "6", "P12 k68 oc", {}, "P12 680R open circuit"},
});
// The prefix is not summarised: its summary is the text the MICinfo line starts with.
inline constexpr auto kPrefixItems = std::to_array<OptionItem>({
    {0, "none", "none", ""},
    {1, "semicolon", "semicolon", ";"},
    {2, "asterisk", "asterisk", "*"},
});

static_assert(
    [] {
        for (const OptionItem& item : kProtectorItems)
            if (item.chosen.empty()) return false;
        for (const OptionItem& item : kPhantomItems)
            if (item.rowSummary.empty()) return false;
        return true;
    }(),
    "every windscreen needs its `chosen` text, every phantom item its `rowSummary`");

inline constexpr OptionGroup kDelimiterGroup = detail::group<&ConversionOptions::delimiter>(
    "delimiter", "delimiter", "FieldDelimiter", kDelimiterItems, &Summary::delimiter);
inline constexpr OptionGroup kDecimalGroup = detail::group<&ConversionOptions::decimal>(
    "decimal", "decimal separator", "DecimalSep", kDecimalItems, &Summary::decimalSeparator);
inline constexpr OptionGroup kPhaseGroup = detail::group<&ConversionOptions::phase>(
    "phase", "phase handling", "PhaseResponse", kPhaseItems, &Summary::phase);
inline constexpr OptionGroup kFieldGroup =
    detail::group<&ConversionOptions::corrections, &CorrectionChoice::field>(
        "field", "field type", "FrequencyResponse", kFieldItems, &Summary::fieldType);
inline constexpr OptionGroup kProtectorGroup =
    detail::group<&ConversionOptions::corrections, &CorrectionChoice::protector>(
        "protector", "protector", "Protector", kProtectorItems, &Summary::protector);
inline constexpr OptionGroup kPhantomGroup =
    detail::group<&ConversionOptions::corrections, &CorrectionChoice::phantom>(
        "phantom", "phantom-power item", "PhantomPowerCorr", kPhantomItems, &Summary::phantomPower);
inline constexpr OptionGroup kPrefixGroup =
    detail::group<&ConversionOptions::prefix>("prefix", "prefix", "PREFIX", kPrefixItems, nullptr);

inline constexpr auto kOptionGroups =
    std::to_array<OptionGroup>({kDelimiterGroup, kDecimalGroup, kPhaseGroup, kFieldGroup,
                                kProtectorGroup, kPhantomGroup, kPrefixGroup});
static_assert(
    [] {
        for (const OptionGroup& group : kOptionGroups)
            if (!detail::inEnumOrder(group.items)) return false;
        return true;
    }(),
    "every group's items: one row per enum value, in the enum's order, with its caption");

// Selects item `item` (an index into group.items) of `group` (one of
// kOptionGroups) in `options`: how any caller sets one choice. Throws
// std::out_of_range for an index that is no item of the group.
void setItem(ConversionOptions& options, const OptionGroup& group, int item);

// The item of `value` in `group`.
template <class Enum> constexpr const OptionItem& itemOf(const OptionGroup& group, Enum value) {
    return group.items[static_cast<std::size_t>(value)];
}

// The options a conversion to `name` starts from: the name and, for a
// layout of kFormats (exact, case-sensitive), its preset of delimiter,
// decimal separator and phase; every other choice at its default.
ConversionOptions optionsForFormat(std::string_view name);

} // namespace vxcf
