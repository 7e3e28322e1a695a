// The handlers that keep the correction options consistent: the field
// adapter and the windscreen exclude each other, and MICinfo opens PREFIX.
#include <QLabel>

#include "app/qt_text.h"
#include "app/radio_group.h"
#include "app/vorlantcfc.h"
#include "convert/vocabulary.h"

using vorlant::toQString;

namespace {
constexpr int kFieldAdapterItem = 2;
constexpr int kWindscreenItem = 1;
} // namespace

void TOutputFileFormat::FrequencyResponseClick() {
    const auto& items = vxcf::kFieldGroup.items;
    const int item = FrequencyResponse->itemIndex();
    if (item < 0 || item >= int(items.size())) return;
    Label44->setText(toQString(items[std::size_t(item)].summary));
    Protector->setItemEnabled(kWindscreenItem, item != kFieldAdapterItem);
}

void TOutputFileFormat::ProtectorClick() {
    const auto& shown = vxcf::kProtectorChosenTexts;
    const int item = Protector->itemIndex();
    if (item < 0 || item >= int(shown.size())) return;
    Label19->setText(toQString(shown[std::size_t(item)]));
    FrequencyResponse->setEnabled(true);
    FrequencyResponse->setItemEnabled(kFieldAdapterItem, item != kWindscreenItem);
}

void TOutputFileFormat::MICinfoChange() {
    // Flips rather than follows the check box: a preset may have disabled
    // PREFIX while MICinfo stayed checked.
    PREFIX->setEnabled(!PREFIX->isEnabledTo(PREFIX->parentWidget()));
}
