// The handlers that keep the correction options consistent: the field
// adapter and the windscreen exclude each other, and MICinfo opens PREFIX.
#include <QLabel>

#include "app/radio_group.h"
#include "app/vorlantcfc.h"

namespace {
constexpr int kFieldAdapterItem = 2;
constexpr int kWindscreenItem = 1;
} // namespace

void TOutputFileFormat::FrequencyResponseClick() {
    static const char* const shown[] = {"freefield", "diffusefield", "TRV60"};
    const int item = FrequencyResponse->itemIndex();
    if (item < 0 || item > 2) return;
    Label44->setText(QString::fromLatin1(shown[item]));
    Protector->setItemEnabled(kWindscreenItem, item != kFieldAdapterItem);
}

void TOutputFileFormat::ProtectorClick() {
    static const char* const shown[] = {"none", "G-30"};
    const int item = Protector->itemIndex();
    if (item < 0 || item > 1) return;
    Label19->setText(QString::fromLatin1(shown[item]));
    FrequencyResponse->setEnabled(true);
    FrequencyResponse->setItemEnabled(kFieldAdapterItem, item != kWindscreenItem);
}

void TOutputFileFormat::MICinfoChange() {
    // Flips rather than follows the check box: a preset may have disabled
    // PREFIX while MICinfo stayed checked.
    PREFIX->setEnabled(!PREFIX->isEnabledTo(PREFIX->parentWidget()));
}
