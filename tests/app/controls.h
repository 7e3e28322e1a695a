#pragma once
// The window's controls as a test sees them: found by their objectName,
// the way a user of the window finds them by their caption. The window
// keeps its own pointers private.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtGlobal>

#include "app/radio_group.h"
#include "app/response_plot.h"
#include "app/text_view.h"

namespace vorlant {

struct Controls {
    explicit Controls(const QWidget& w) : window(w) {}

    // The control named `name`; a test that asks for a missing one fails loudly.
    template <class T> T* find(const char* name) const {
        T* control = window.findChild<T*>(QLatin1String(name));
        if (!control) qFatal("no control named %s", name);
        return control;
    }
    // An identification value label (VERSION, CHECK, MICname, ...).
    QLabel* value(const QString& name) const { return find<QLabel>(qPrintable(name)); }

    const QWidget& window;
    QLabel* Label65 = find<QLabel>("Label65");
    QTabWidget* PageControl2 = find<QTabWidget>("PageControl2");
    QWidget* CalFileFormat = find<QWidget>("CalFileFormat");
    QWidget* CalCorrection = find<QWidget>("CalCorrection");
    QWidget* FILEview = find<QWidget>("FILEview");
    QWidget* micIDENT = find<QWidget>("micIDENT");
    QWidget* micCAPSULE = find<QWidget>("micCAPSULE");
    QWidget* PLOT = find<QWidget>("PLOT");
    QComboBox* DataFormat = find<QComboBox>("DataFormat");
    RadioGroup* FieldDelimiter = find<RadioGroup>("FieldDelimiter");
    RadioGroup* DecimalSep = find<RadioGroup>("DecimalSep");
    RadioGroup* PhaseResponse = find<RadioGroup>("PhaseResponse");
    QCheckBox* MICinfo = find<QCheckBox>("MICinfo");
    RadioGroup* PREFIX = find<RadioGroup>("PREFIX");
    RadioGroup* FrequencyResponse = find<RadioGroup>("FrequencyResponse");
    RadioGroup* Protector = find<RadioGroup>("Protector");
    RadioGroup* PhantomPowerCorr = find<RadioGroup>("PhantomPowerCorr");
    TextView* meSource = find<TextView>("meSource");
    TextView* meDest = find<TextView>("meDest");
    QPushButton* buSpecSource = find<QPushButton>("buSpecSource");
    QPushButton* buDest = find<QPushButton>("buDest");
    QPushButton* buDoLoadCopySave = find<QPushButton>("buDoLoadCopySave");
    QPushButton* buQuit = find<QPushButton>("buQuit");
    QPushButton* HELPBox = find<QPushButton>("HELPBox");
    QLabel* Image1 = find<QLabel>("Image1");
    QLabel* Label7 = find<QLabel>("Label7");
    QLabel* Label18 = find<QLabel>("Label18");
    QLabel* Label44 = find<QLabel>("Label44");
    QLabel* Label19 = find<QLabel>("Label19");
    QLabel* Label45 = find<QLabel>("Label45");
    QLabel* Label46 = find<QLabel>("Label46");
    QLabel* Label47 = find<QLabel>("Label47");
    QLabel* Label26 = find<QLabel>("Label26");
    QLabel* laExplainLock = find<QLabel>("laExplainLock");
    QLabel* laSource = find<QLabel>("laSource");
    QLabel* laDest = find<QLabel>("laDest");
    ResponsePlot* responsePlot = find<ResponsePlot>("responsePlot");
    QPushButton* buWarnings = find<QPushButton>("buWarnings");
    QLabel* laWarnings = find<QLabel>("laWarnings");
};

} // namespace vorlant
