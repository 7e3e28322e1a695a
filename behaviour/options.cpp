// The option handlers, by the engine's option rules: the field adapter and
// the windscreen exclude each other, MICinfo opens PREFIX, and choosing a
// target format applies its preset. And between the option controls and the
// engine: the options a conversion reads.
#include <array>
#include <stdexcept>

#include "behaviour/window_behaviour.h"
#include "convert/option_rules.h"
#include "convert/vocabulary.h"

namespace vorlant {
namespace detail {
namespace {

// The option group of the window that shows each group of kOptionGroups, in its order.
constexpr std::array<std::string_view, vxcf::kOptionGroups.size()> kGroupControls = {
    "FieldDelimiter", "DecimalSep",       "PhaseResponse", "FrequencyResponse",
    "Protector",      "PhantomPowerCorr", "PREFIX"};

// Sets the item of `group` in `options`: selectedItem() read the other way.
void setItem(vxcf::ConversionOptions& o, const vxcf::OptionGroup& group, int item) {
    if (group.option == vxcf::kDelimiterGroup.option)
        o.delimiter = static_cast<vxcf::FieldDelimiter>(item);
    else if (group.option == vxcf::kDecimalGroup.option)
        o.decimal = static_cast<vxcf::DecimalSeparator>(item);
    else if (group.option == vxcf::kPhaseGroup.option)
        o.phase = static_cast<vxcf::PhaseHandling>(item);
    else if (group.option == vxcf::kFieldGroup.option)
        o.corrections.field = static_cast<vxcf::FieldType>(item);
    else if (group.option == vxcf::kProtectorGroup.option)
        o.corrections.protector = static_cast<vxcf::Protector>(item);
    else if (group.option == vxcf::kPhantomGroup.option)
        o.corrections.phantom = static_cast<vxcf::PhantomLoad>(item);
    else if (group.option == vxcf::kPrefixGroup.option)
        o.prefix = static_cast<vxcf::Prefix>(item);
    else
        throw std::logic_error("no option group " + std::string(group.option));
}

std::string_view controlOf(const vxcf::OptionGroup& group) {
    for (std::size_t i = 0; i < vxcf::kOptionGroups.size(); ++i)
        if (vxcf::kOptionGroups[i].option == group.option) return kGroupControls[i];
    throw std::logic_error("no control for option group " + std::string(group.option));
}

} // namespace
} // namespace detail

vxcf::ConversionOptions WindowBehaviour::conversionOptions() const {
    // The option items are numbered as the engine's choices.
    vxcf::ConversionOptions options;
    options.dataform = control("DataFormat").text;
    for (std::size_t i = 0; i < vxcf::kOptionGroups.size(); ++i)
        detail::setItem(options, vxcf::kOptionGroups[i],
                        control(detail::kGroupControls[i]).selected);
    options.micInfo = control("MICinfo").checked;
    return options;
}

void WindowBehaviour::applyItemRules(const vxcf::OptionGroup& group) {
    const vxcf::GroupRules& rules = vxcf::optionRules(conversionOptions()).of(group);
    const std::string_view name = detail::controlOf(group);
    for (std::size_t i = 0; i < group.items.size(); ++i)
        setItemEnabled(name, i, rules.itemOpen(i));
}

void WindowBehaviour::FrequencyResponseClick() {
    const auto& items = vxcf::kFieldGroup.items;
    const int item = control("FrequencyResponse").selected;
    if (item < 0 || std::size_t(item) >= items.size()) return;
    setText("Label44", std::string(items[std::size_t(item)].summary));
    applyItemRules(vxcf::kProtectorGroup);
}

void WindowBehaviour::ProtectorClick() {
    const auto& shown = vxcf::kProtectorChosenTexts;
    const int item = control("Protector").selected;
    if (item < 0 || std::size_t(item) >= shown.size()) return;
    setText("Label19", std::string(shown[std::size_t(item)]));
    setEnabled("FrequencyResponse", true);
    applyItemRules(vxcf::kFieldGroup);
}

void WindowBehaviour::MICinfoChange() {
    // Flips rather than follows the check box: a preset may have disabled
    // PREFIX while MICinfo stayed checked.
    setEnabled("PREFIX", !control("PREFIX").enabled);
}

void WindowBehaviour::DataFormatChange() {
    setText("meDest", {});
    showPage("CalFileFormat");
    state_.dataform = control("DataFormat").text;
    setText("Label7", state_.dataform);

    const vxcf::FormatPreset* preset = vxcf::presetFor(state_.dataform);
    if (!preset) return;

    // The rules of the layout's own preset, where MICinfo is unchecked: a
    // layout that leaves MICinfo open keeps its check, yet PREFIX closes.
    const vxcf::OptionRules rules = vxcf::optionRules(vxcf::optionsForFormat(preset->name));
    setEnabled("FieldDelimiter", rules.of(vxcf::kDelimiterGroup).enabled);
    setEnabled("DecimalSep", rules.of(vxcf::kDecimalGroup).enabled);
    if (!rules.micInfoEnabled) setCheckedByCode("MICinfo", false); // runs MICinfoChange
    setEnabled("MICinfo", rules.micInfoEnabled);
    setEnabled("PREFIX", rules.prefixEnabled);

    setText("Label18", std::string(preset->headerLines));
    setText("Label45", std::string(vxcf::itemOf(vxcf::kDelimiterGroup, preset->delimiter).summary));
    setText("Label47", std::string(vxcf::itemOf(vxcf::kDecimalGroup, preset->decimal).caption));

    // Each selection runs its group's handler when it changes the selection.
    selectItem("PhaseResponse", static_cast<int>(preset->phase));
    selectItem("FrequencyResponse", 0);
    selectItem("DecimalSep", static_cast<int>(preset->decimal));
    selectItem("FieldDelimiter", static_cast<int>(preset->delimiter));
}

} // namespace vorlant
