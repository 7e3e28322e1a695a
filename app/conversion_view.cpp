// Between the option controls and the engine: the options a conversion
// reads, and what it shows afterwards.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "app/qt_text.h"
#include "app/radio_group.h"
#include "app/text_view.h"
#include "app/vorlantcfc.h"
#include "convert/converter.h"

using vorlant::toQString;

vxcf::ConversionOptions TOutputFileFormat::conversionOptions() const {
    // The option items are numbered as the engine's choices.
    vxcf::ConversionOptions options;
    options.dataform = DataFormat->currentText().toStdString();
    options.delimiter = static_cast<vxcf::FieldDelimiter>(FieldDelimiter->itemIndex());
    options.decimal = static_cast<vxcf::DecimalSeparator>(DecimalSep->itemIndex());
    options.phase = static_cast<vxcf::PhaseHandling>(PhaseResponse->itemIndex());
    options.corrections.field = static_cast<vxcf::FieldType>(FrequencyResponse->itemIndex());
    options.corrections.protector = static_cast<vxcf::Protector>(Protector->itemIndex());
    options.corrections.phantom = static_cast<vxcf::PhantomLoad>(PhantomPowerCorr->itemIndex());
    options.micInfo = MICinfo->isChecked();
    options.prefix = static_cast<vxcf::Prefix>(PREFIX->itemIndex());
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
