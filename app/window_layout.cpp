#include "app/window_layout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/fonts.h"
#include "app/path_label.h"
#include "app/placement.h"
#include "app/response_plot.h"
#include "app/result_warnings.h"
#include "app/vorlantcfc.h"
#include "app/widgets.h"

namespace vorlant {
namespace {

void buildHeader(QWidget& form, WindowControls& w) {
    w.Image1 = addLabel(&form, {8, 16, 304, 79}, {}, QStringLiteral("Image1"));
    w.Image1->setPixmap(QPixmap(QStringLiteral(":/vorlant/logo.png")));

    w.laInst1 = addLabel(&form, {18, 104, 255, 18},
                         QStringLiteral("Vorlant Microphone XCF calibration file converter"),
                         QStringLiteral("laInst1"));
    w.laInst1->setFont(windowFont(QStringLiteral("Calibri"), 11));
    setTextColor(w.laInst1, Qt::black);

    addLabel(&form, {328, 24, 136, 18}, QStringLiteral("Calibration file status :"),
             QStringLiteral("Label64"));
    w.Label65 =
        addLabel(&form, {467, 24, 90, 18}, QStringLiteral("PRECHECK"), QStringLiteral("Label65"));
    w.Label65->setFont(windowFont({}, 0, true));
    setTextColor(w.Label65, Qt::red);
}

QPushButton* addButton(QWidget* panel, const QRect& bounds, const QString& caption,
                       const QString& name, const QFont& font) {
    auto* button = placed(new QPushButton(caption, panel), bounds, name);
    button->setFont(font);
    return button;
}

void buildButtonPanel(QWidget& form, WindowControls& w) {
    w.Panel2 = placed(new QWidget(&form), {8, 432, 537, 88}, QStringLiteral("Panel2"));
    w.Panel2->setAutoFillBackground(true);
    QPalette palette = w.Panel2->palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    w.Panel2->setPalette(palette);

    const QFont bold = windowFont({}, 0, true);
    const QFont bigArial = windowFont(QStringLiteral("Arial"), 16, true);
    w.buSpecSource = addButton(w.Panel2, {8, 31, 80, 49}, QStringLiteral("&load XCF"),
                               QStringLiteral("buSpecSource"), bold);
    w.buDest = addButton(w.Panel2, {96, 32, 83, 49}, QStringLiteral("&dest CAL file"),
                         QStringLiteral("buDest"), bold);
    w.buDoLoadCopySave = addButton(w.Panel2, {184, 32, 179, 50}, QStringLiteral("CONVERT + SAVE"),
                                   QStringLiteral("buDoLoadCopySave"), windowFont({}, 16, true));
    w.buQuit = addButton(w.Panel2, {368, 33, 96, 49}, QStringLiteral("&EXIT"),
                         QStringLiteral("buQuit"), bigArial);
    w.HELPBox = addButton(w.Panel2, {472, 33, 54, 49}, QStringLiteral("HELP"),
                          QStringLiteral("HELPBox"), bigArial);
    w.HELPBox->setCheckable(true);
    setTextColor(w.HELPBox, Qt::black);

    const QFont stepFont = windowFont(QStringLiteral("Calibri"), 21, true);
    const int stepLeft[] = {16, 100, 216};
    for (int i = 0; i < 3; ++i) {
        QLabel* step = addLabel(w.Panel2, {stepLeft[i], 8, 24, 24}, QString::number(i + 1),
                                QStringLiteral("Label%1").arg(59 + i));
        step->setFont(stepFont);
        setTextColor(step, Qt::yellow);
    }
}

void buildSummary(QWidget& form, WindowControls& w) {
    auto* box = placed(new QGroupBox(QStringLiteral("FileFormatInfo"), &form), {10, 520, 535, 96},
                       QStringLiteral("FileFormatInfo"));
    box->setFont(groupFont());
    struct Row {
        const char* caption;
        const char* name;
        QLabel* WindowControls::*label;
    };
    const Row left[] = {{"Output File Data Format:", "Label7", &WindowControls::Label7},
                        {"Header lines - dest. file:", "Label18", &WindowControls::Label18},
                        {"Data field delimiter:", "Label45", &WindowControls::Label45},
                        {"Decimal separator:", "Label47", &WindowControls::Label47}};
    const Row right[] = {{"Frequency response:", "Label44", &WindowControls::Label44},
                         {"Protector correction:", "Label19", &WindowControls::Label19},
                         {"Phase information:", "Label46", &WindowControls::Label46},
                         {"Phantom power correction", "Label26", &WindowControls::Label26}};
    for (int i = 0; i < 4; ++i) {
        const int y = 18 + 18 * i;
        addLabel(box, {8, y, 138, 18}, QString::fromLatin1(left[i].caption));
        w.*left[i].label = addLabel(box, {148, y, 112, 18}, QStringLiteral("_"),
                                    QString::fromLatin1(left[i].name));
        addLabel(box, {266, y, 128, 18}, QString::fromLatin1(right[i].caption));
        w.*right[i].label = addLabel(box, {396, y, 136, 18}, QStringLiteral("_"),
                                     QString::fromLatin1(right[i].name));
    }
}

void buildStatusLines(QWidget& form, WindowControls& w) {
    w.laExplainLock = addLabel(&form, {9, 616, 545, 22}, {}, QStringLiteral("laExplainLock"));
    w.laExplainLock->setFont(windowFont(QStringLiteral("Arial"), 12, false, true));
    w.laSource = placed(new PathLabel(&form), {9, 640, 545, 22}, QStringLiteral("laSource"));
    w.laDest = placed(new PathLabel(&form), {9, 664, 545, 22}, QStringLiteral("laDest"));
    for (QLabel* line : {w.laExplainLock, w.laSource, w.laDest}) {
        line->setTextFormat(Qt::PlainText);
        setTextColor(line, QColor(0x00, 0x80, 0x00));
    }
}

// The response of the last conversion, over the whole page.
void buildPlotPage(WindowControls& w) {
    w.PLOT = addPage(w, "PLOT");
    w.responsePlot = new ResponsePlot(w.PLOT);
    w.responsePlot->setObjectName(QStringLiteral("responsePlot"));
    auto* layout = new QVBoxLayout(w.PLOT);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(w.responsePlot);
}

} // namespace

QWidget* addPage(WindowControls& w, const char* name) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    w.PageControl2->addTab(page, page->objectName());
    return page;
}

QFont groupFont() {
    return windowFont(QStringLiteral("Arial Narrow"), 13);
}

void buildWindow(TOutputFileFormat& w) {
    w.setObjectName(QStringLiteral("OutputFileFormat"));
    w.setFixedSize(kClientWidth, kClientHeight);
    // The base font of every control without one of its own: sized so the
    // captions fit their buttons on every platform.
    w.setFont(windowFont());

    WindowControls& c = w;
    buildHeader(w, c);
    w.PageControl2 =
        placed(new QTabWidget(&w), {10, 136, 535, 300}, QStringLiteral("PageControl2"));
    buildOptionPages(c);
    buildDataPages(c);
    buildPlotPage(c);
    w.PageControl2->setCurrentWidget(w.CalFileFormat);
    buildButtonPanel(w, c);
    buildSummary(w, c);
    buildStatusLines(w, c);
    buildWarnings(w);
}

} // namespace vorlant
