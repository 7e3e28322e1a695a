#pragma once
// Which option items are open for given options: the one answer the window's
// handlers and the web page both act on. A layout with a fixed preset locks
// the delimiter, the decimal separator and MICinfo; the field adapter and the
// windscreen exclude each other; PREFIX is open while MICinfo is checked on
// a layout that allows it. Pure: no state beyond `options`.
#include <array>
#include <cstddef>
#include <string_view>

#include "convert/converter.h"
#include "convert/vocabulary.h"

namespace vxcf {

// Two items of different groups that cannot both be chosen: while one is
// selected the other is disabled.
struct OptionExclusion {
    const OptionGroup* first;
    int firstItem;
    const OptionGroup* second;
    int secondItem;
};

namespace detail {

// Rows that set `item` of `first` against every item of `second` but `except`.
template <class Enum>
constexpr std::array<OptionExclusion, itemCount<Enum> - 1>
againstEveryItemBut(const OptionGroup* first, int item, const OptionGroup* second, Enum except) {
    std::array<OptionExclusion, itemCount<Enum> - 1> rows{};
    std::size_t n = 0;
    for (std::size_t other = 0; other < itemCount<Enum>; ++other)
        if (other != static_cast<std::size_t>(except))
            rows[n++] = {first, item, second, static_cast<int>(other)};
    return rows;
}

} // namespace detail

// The field adapter takes no windscreen: it excludes every Protector item
// but none, so a new windscreen is excluded as soon as it has its item.
inline constexpr auto kOptionExclusions = detail::againstEveryItemBut(
    &kFieldGroup, static_cast<int>(FieldType::Trv60), &kProtectorGroup, Protector::None);

// The groups a layout with a fixed preset locks at the preset's items
// (MICinfo, which it also locks, is no group).
inline constexpr std::array<const OptionGroup*, 2> kLockedGroups = {&kDelimiterGroup,
                                                                    &kDecimalGroup};

// The item of `group` (one of kOptionGroups) that `options` selects.
int selectedItem(const ConversionOptions& options, const OptionGroup& group);

// The most items any option group has.
inline constexpr std::size_t kMaxOptionItems = [] {
    std::size_t most = 0;
    for (const OptionGroup& g : kOptionGroups)
        most = g.items.size() > most ? g.items.size() : most;
    return most;
}();

// One option group's state.
struct GroupRules {
    const OptionGroup* group = nullptr;
    bool enabled = true; // the group as a whole takes a choice
    // Per item in the group's order; entries past the group's item count stay false.
    std::array<bool, kMaxOptionItems> itemEnabled{};

    bool itemOpen(std::size_t item) const { return item < itemEnabled.size() && itemEnabled[item]; }
};

struct OptionRules {
    // One entry per group, in the order of kOptionGroups.
    std::array<GroupRules, kOptionGroups.size()> groups;
    bool knownFormat = false;   // `dataform` names a layout: choosing it applies its preset
    bool formatLocks = false;   // that layout fixes delimiter, decimal separator and MICinfo
    bool micInfoEnabled = true; // MICinfo can be checked (false: a locking layout unchecks it)
    bool prefixEnabled = false; // PREFIX is open: MICinfo checked and not locked

    // The entry of `group` (one of kOptionGroups, found by its option name).
    const GroupRules& of(const OptionGroup& group) const;
};

// The rules for `options` as they stand. The window applies a layout's
// locks when the layout is chosen and leaves them on an unknown name
// (`knownFormat` false: nothing to apply); PREFIX there follows the changes
// of MICinfo rather than its state, which `prefixEnabled` gives for the
// usual case of PREFIX closed when MICinfo was unchecked.
OptionRules optionRules(const ConversionOptions& options);

} // namespace vxcf
