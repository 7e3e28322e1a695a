// The three steps (load, destination, convert and save), leaving the
// program, and the help page.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include "app/help_page.h"
#include "app/interaction.h"
#include "app/qt_text.h"
#include "app/radio_group.h"
#include "app/response_plot.h"
#include "app/result_warnings.h"
#include "app/text_view.h"
#include "app/vorlantcfc.h"
#include "convert/atomic_file.h"
#include "convert/converter.h"
#include "convert/result_check.h"
#include "xcf/checksum.h"
#include "xcf/sections.h"
#include "xcf/text_lines.h"

using vorlant::toQString;

vxcf::TextLines TOutputFileFormat::readSource() {
    vxcf::TextLines lines = vxcf::TextLines::fromFile(vorlant::toPath(sPathNNameSource));
    meSource->setPlainText(toQString(lines.joined("\n")));
    return lines;
}

void TOutputFileFormat::buSpecSourceClick() {
    loadSource(
        [this] { return interaction_.openFileName(this, {QStringLiteral("Vorlant (*.xcf)")}); });
}

void TOutputFileFormat::openSourceFile(const QString& path) {
    guard_.run([this, &path] { loadSource([&path] { return path; }); });
}

void TOutputFileFormat::loadSource(const std::function<QString()>& choose) {
    meSource->clear();
    meDest->clear();
    Label65->setText(QStringLiteral("unchecked"));
    const QString path = choose();
    if (path.isEmpty()) return;
    sPathNNameSource = path;
    laSource->setText(path);
    laSource->setToolTip(path);
    boSpecdSource = true;

    // Each step below may raise; the window then keeps what the earlier steps showed.
    const vxcf::TextLines lines = readSource();
    const vxcf::SectionIndex index = vxcf::scanSections(lines);
    const vxcf::HeadValues head = vxcf::readHeadValues(lines, index);
    valueLabels.value(QStringLiteral("VERSION"))->setText(toQString(head.VERSION));
    valueLabels.value(QStringLiteral("CHECK"))->setText(toQString(head.CHECK));
    valueLabels.value(QStringLiteral("MICser"))->setText(toQString(head.MICser));
    valueLabels.value(QStringLiteral("CAPser"))->setText(toQString(head.CAPser));
    const std::string computed =
        vxcf::computeChecksum(lines, index.FRDpos, head.MICser, head.CAPser);

    const bool valid = computed == head.CHECK;
    if (valid) {
        Label65->setText(QStringLiteral("VALID"));
    } else {
        interaction_.showMessage(this, toQString(vxcf::checksumMismatchMessage(computed)));
        // A refused file ends the program as a failure; it takes effect once this handler returns.
        interaction_.endProgram(vorlant::kErrorExitCode);
    }
    buDest->setEnabled(true);
    DataFormat->setEnabled(false);
    enableConvertWhenReady();
}

void TOutputFileFormat::buDestClick() {
    meDest->clear();
    const QString path =
        interaction_.saveFileName(this,
                                  {QStringLiteral("TXT (*.txt)"), QStringLiteral("FRD (*.frd)"),
                                   QStringLiteral("CSV (*.csv)"), QStringLiteral("Any (*.*)")},
                                  QStringLiteral("txt"));
    if (path.isEmpty()) return;
    sPathNNameDest = path;
    laDest->setText(path);
    laDest->setToolTip(path);
    boSpecdDest = true;

    for (QWidget* control :
         std::initializer_list<QWidget*>{buDest, DataFormat, FrequencyResponse, PhaseResponse,
                                         Protector, DecimalSep, FieldDelimiter, MICinfo})
        control->setEnabled(true);
    setPageEnabled(CalCorrection, true);
    PREFIX->setEnabled(false);
    enableConvertWhenReady();
}

void TOutputFileFormat::buDoLoadCopySaveClick() {
    const vxcf::TextLines lines = readSource();
    dataform = DataFormat->currentText();

    vxcf::Conversion conversion;
    const vxcf::ConversionOptions options = conversionOptions();
    try {
        vxcf::convert(lines, options, conversion, vxcf::RecordRows::Yes);
    } catch (...) {
        showConversion(conversion); // as far as it got: the rows before a bad one stay in view
        throw;
    }
    showConversion(conversion);
    vxcf::writeFileAtomically(vorlant::toPath(sPathNNameDest), conversion.output);
    PageControl2->setCurrentWidget(FILEview);
    // Only a saved conversion reaches the plot; it is drawn when its page is opened.
    responsePlot->setConversion(conversion);
    vorlant::showWarnings(*this, vxcf::checkResult(options, conversion));
}

void TOutputFileFormat::buQuitClick() {
    interaction_.endProgram(kNormalExitCode);
}

void TOutputFileFormat::HELPBoxChange() {
    const QString page =
        vorlant::findHelpPage(QDir::currentPath(), QCoreApplication::applicationDirPath());
    if (page.isEmpty()) {
        interaction_.showMessage(
            this, tr("The help page was not found: %1")
                      .arg(QDir::current().absoluteFilePath(QLatin1String(vorlant::kHelpPage))));
        return;
    }
    if (!interaction_.openUrl(QUrl::fromLocalFile(page)))
        interaction_.showMessage(this, tr("The help page could not be opened: %1").arg(page));
}
