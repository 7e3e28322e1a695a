// The option handlers, by the engine's option rules: the field adapter and
// the windscreen exclude each other, MICinfo opens PREFIX, and choosing a
// target format applies its preset. And between the option controls and the
// engine: the options a conversion reads.
#include "behaviour/window_behaviour.h"
#include "convert/option_rules.h"
#include "convert/summary_labels.h"
#include "convert/vocabulary.h"

namespace vorlant {
namespace {

std::string_view summaryControl(vxcf::SummaryField field) {
    return vxcf::summaryLabel(field).control;
}

} // namespace

vxcf::ConversionOptions WindowBehaviour::conversionOptions() const {
    // The option items are numbered as the engine's choices; a group with
    // nothing selected keeps the engine's default.
    vxcf::ConversionOptions options;
    options.dataform = control("DataFormat").text;
    for (std::size_t i = 0; i < vxcf::kOptionGroups.size(); ++i) {
        const int item = control(vxcf::kOptionGroups[i].control).selected;
        if (item >= 0) vxcf::setItem(options, vxcf::kOptionGroups[i], item);
    }
    options.micInfo = control("MICinfo").checked;
    return options;
}

void WindowBehaviour::applyItemRules(const vxcf::OptionGroup& group) {
    const vxcf::OptionRules all = vxcf::optionRules(conversionOptions());
    const vxcf::GroupRules& rules = all.of(group);
    const std::string_view name = group.control;
    for (std::size_t i = 0; i < group.items.size(); ++i)
        setItemEnabled(name, i, rules.itemOpen(i));
}

void WindowBehaviour::FrequencyResponseClick() {
    const auto& items = vxcf::kFieldGroup.items;
    const int item = control("FrequencyResponse").selected;
    if (item < 0 || std::size_t(item) >= items.size()) return;
    setText(summaryControl(vxcf::SummaryField::FieldType),
            std::string(items[std::size_t(item)].summary));
    applyItemRules(vxcf::kProtectorGroup);
}

void WindowBehaviour::ProtectorClick() {
    const auto& items = vxcf::kProtectorGroup.items;
    const int item = control("Protector").selected;
    if (item < 0 || std::size_t(item) >= items.size()) return;
    setText(summaryControl(vxcf::SummaryField::Protector),
            std::string(items[std::size_t(item)].chosen));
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
    setText(summaryControl(vxcf::SummaryField::FormatName), state_.dataform);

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

    setText(summaryControl(vxcf::SummaryField::HeaderLines), std::string(preset->headerLines));
    setText(summaryControl(vxcf::SummaryField::Delimiter),
            std::string(vxcf::itemOf(vxcf::kDelimiterGroup, preset->delimiter).summary));
    setText(summaryControl(vxcf::SummaryField::DecimalSeparator),
            std::string(vxcf::itemOf(vxcf::kDecimalGroup, preset->decimal).caption));

    // Each selection runs its group's handler when it changes the selection.
    selectItem("PhaseResponse", static_cast<int>(preset->phase));
    selectItem("FrequencyResponse", 0);
    selectItem("DecimalSep", static_cast<int>(preset->decimal));
    selectItem("FieldDelimiter", static_cast<int>(preset->delimiter));
}

} // namespace vorlant
