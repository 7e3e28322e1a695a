#include "convert/option_rules.h"

#include <stdexcept>
#include <string>

#include "convert/formats.h"

namespace vxcf {

int selectedItem(const ConversionOptions& o, const OptionGroup& group) {
    return group.get(o);
}

namespace {

// The place of `group` in kOptionGroups, by its option name.
std::size_t groupIndex(const OptionGroup& group) {
    for (std::size_t i = 0; i < kOptionGroups.size(); ++i)
        if (kOptionGroups[i].option == group.option) return i;
    throw std::logic_error("no option group " + std::string(group.option));
}

GroupRules& entry(OptionRules& rules, const OptionGroup* group) {
    return rules.groups[groupIndex(*group)];
}

} // namespace

const GroupRules& OptionRules::of(const OptionGroup& group) const {
    return groups[groupIndex(group)];
}

OptionRules optionRules(const ConversionOptions& options) {
    OptionRules rules;
    for (std::size_t i = 0; i < kOptionGroups.size(); ++i) {
        GroupRules& g = rules.groups[i];
        g.group = &kOptionGroups[i];
        for (std::size_t item = 0; item < g.group->items.size(); ++item)
            g.itemEnabled[item] = true;
    }

    if (const FormatPreset* preset = presetFor(options.dataform)) {
        rules.knownFormat = true;
        rules.formatLocks = preset->fixed;
    }
    rules.micInfoEnabled = !rules.formatLocks;
    for (const OptionGroup* locked : kLockedGroups)
        entry(rules, locked).enabled = !rules.formatLocks;
    rules.prefixEnabled = options.micInfo && !rules.formatLocks;
    entry(rules, &kPrefixGroup).enabled = rules.prefixEnabled;

    for (const OptionExclusion& x : kOptionExclusions) {
        if (selectedItem(options, *x.first) == x.firstItem)
            entry(rules, x.second).itemEnabled[static_cast<std::size_t>(x.secondItem)] = false;
        if (selectedItem(options, *x.second) == x.secondItem)
            entry(rules, x.first).itemEnabled[static_cast<std::size_t>(x.firstItem)] = false;
    }
    return rules;
}

} // namespace vxcf
