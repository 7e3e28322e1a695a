// Between the option controls and the engine: the options a conversion
// reads, and what it shows afterwards.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <iterator>
#include <utility>

#include "app/qt_text.h"
#include "app/radio_group.h"
#include "app/text_view.h"
#include "app/vorlantcfc.h"
#include "convert/converter.h"
#include "convert/vocabulary.h"

using vorlant::toQString;

vxcf::ConversionOptions TOutputFileFormat::conversionOptions() const {
    // Each option group's radio group; the item indexes are the engine's.
    const std::pair<const vxcf::OptionGroup&, const vorlant::RadioGroup*> groups[] = {
        {vxcf::kDelimiterGroup, FieldDelimiter},
        {vxcf::kDecimalGroup, DecimalSep},
        {vxcf::kPhaseGroup, PhaseResponse},
        {vxcf::kFieldGroup, FrequencyResponse},
        {vxcf::kProtectorGroup, Protector},
        {vxcf::kPhantomGroup, PhantomPowerCorr},
        {vxcf::kPrefixGroup, PREFIX}};
    static_assert(std::size(groups) == vxcf::kOptionGroups.size(),
                  "a radio group per option group");
    vxcf::ConversionOptions options;
    options.dataform = DataFormat->currentText().toStdString();
    // A group with nothing selected keeps the engine's default.
    for (const auto& [group, control] : groups)
        if (control->itemIndex() >= 0) vxcf::setItem(options, group, control->itemIndex());
    options.micInfo = MICinfo->isChecked();
    return options;
}

namespace {

// The file's CR LF line ends become the view's line breaks; the last line
// break opens no further line.
QString viewText(const std::string& output) {
    QString text = toQString(output);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

} // namespace

void TOutputFileFormat::showConversion(const vxcf::Conversion& conversion) {
    // A run stopped by a missing section marker changes nothing on the window.
    if (!conversion.identified) return;
    for (const vxcf::IdentificationField& field : vxcf::identificationFields())
        valueLabels.value(QLatin1String(field.name))
            ->setText(toQString(conversion.ident.*field.value));

    // One text for the whole view: appending line by line is far slower.
    meDest->setPlainText(viewText(conversion.output));

    if (!conversion.summarised) return;
    const vxcf::Summary& summary = conversion.summary;
    Label7->setText(toQString(summary.formatName));
    if (summary.headerLines) Label18->setText(toQString(*summary.headerLines));
    Label44->setText(toQString(summary.fieldType));
    Label19->setText(toQString(summary.protector));
    Label45->setText(toQString(summary.delimiter));
    Label46->setText(toQString(summary.phase));
    Label47->setText(toQString(summary.decimalSeparator));
    Label26->setText(toQString(summary.phantomPower));
}
