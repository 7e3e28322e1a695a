// The handlers that keep the correction options consistent, by the engine's
// option rules: the field adapter and the windscreen exclude each other, and
// MICinfo opens PREFIX.
#include <QLabel>

#include "app/qt_text.h"
#include "app/radio_group.h"
#include "app/vorlantcfc.h"
#include "convert/option_rules.h"
#include "convert/vocabulary.h"

using vorlant::toQString;

namespace {

// Opens or closes each item of `box` as the rules of its group say.
void applyItems(vorlant::RadioGroup* box, const vxcf::GroupRules& rules) {
    for (int i = 0; i < box->count(); ++i)
        box->setItemEnabled(i, rules.itemOpen(static_cast<std::size_t>(i)));
}

} // namespace

void TOutputFileFormat::FrequencyResponseClick() {
    const auto& items = vxcf::kFieldGroup.items;
    const int item = FrequencyResponse->itemIndex();
    if (item < 0 || item >= int(items.size())) return;
    Label44->setText(toQString(items[std::size_t(item)].summary));
    applyItems(Protector, vxcf::optionRules(conversionOptions()).of(vxcf::kProtectorGroup));
}

void TOutputFileFormat::ProtectorClick() {
    const auto& items = vxcf::kProtectorGroup.items;
    const int item = Protector->itemIndex();
    if (item < 0 || item >= int(items.size())) return;
    Label19->setText(toQString(items[std::size_t(item)].chosen));
    FrequencyResponse->setEnabled(true);
    applyItems(FrequencyResponse, vxcf::optionRules(conversionOptions()).of(vxcf::kFieldGroup));
}

void TOutputFileFormat::MICinfoChange() {
    // Flips rather than follows the check box: a preset may have disabled
    // PREFIX while MICinfo stayed checked.
    PREFIX->setEnabled(!PREFIX->isEnabledTo(PREFIX->parentWidget()));
}
