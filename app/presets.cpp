// Choosing a target format sets the options that format needs.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include "app/qt_text.h"
#include "app/radio_group.h"
#include "app/text_view.h"
#include "app/vorlantcfc.h"
#include "convert/option_rules.h"
#include "convert/vocabulary.h"

using vorlant::toQString;

void TOutputFileFormat::DataFormatChange() {
    meDest->clear();
    PageControl2->setCurrentWidget(CalFileFormat);
    dataform = DataFormat->currentText();
    Label7->setText(dataform);

    const vxcf::FormatPreset* preset = vxcf::presetFor(dataform.toStdString());
    if (!preset) return;

    // The rules of the layout's own preset, where MICinfo is unchecked: a
    // layout that leaves MICinfo open keeps its check, yet PREFIX closes.
    const vxcf::OptionRules rules = vxcf::optionRules(vxcf::optionsForFormat(preset->name));
    FieldDelimiter->setEnabled(rules.of(vxcf::kDelimiterGroup).enabled);
    DecimalSep->setEnabled(rules.of(vxcf::kDecimalGroup).enabled);
    if (!rules.micInfoEnabled) MICinfo->setChecked(false); // runs MICinfoChange when it was checked
    MICinfo->setEnabled(rules.micInfoEnabled);
    PREFIX->setEnabled(rules.prefixEnabled);

    const int decimal = static_cast<int>(preset->decimal);
    Label18->setText(toQString(preset->headerLines));
    Label45->setText(toQString(vxcf::itemOf(vxcf::kDelimiterGroup, preset->delimiter).summary));
    Label47->setText(DecimalSep->itemText(decimal));

    // Each selection runs its group's handler when it changes the selection.
    PhaseResponse->setItemIndex(static_cast<int>(preset->phase));
    FrequencyResponse->setItemIndex(0);
    DecimalSep->setItemIndex(decimal);
    FieldDelimiter->setItemIndex(static_cast<int>(preset->delimiter));
}
