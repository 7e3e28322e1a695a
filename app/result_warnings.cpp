#include "app/result_warnings.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/placement.h"
#include "app/qt_text.h"
#include "app/vorlantcfc.h"
#include "app/widgets.h"
#include "convert/result_check.h"

namespace vorlant {

void buildWarnings(TOutputFileFormat& w) {
    // Under the status of the calibration file, where the header band is empty.
    w.buWarnings = placed(new QPushButton(&w), {328, 60, 217, 26}, QStringLiteral("buWarnings"));
    w.buWarnings->setStyleSheet(QStringLiteral(
        "QPushButton { background: #ffe08a; border: 1px solid #d9a400; font-weight: bold; }"));
    w.buWarnings->setToolTip(QObject::tr(
        "What reading programs may trip on in the file just written; opens the page PLOT"));
    w.buWarnings->setFocusPolicy(Qt::NoFocus);
    w.buWarnings->hide();
    QObject::connect(w.buWarnings, &QPushButton::clicked, &w,
                     [&w] { w.PageControl2->setCurrentWidget(w.PLOT); });

    w.laWarnings = new QLabel;
    w.laWarnings->setObjectName(QStringLiteral("laWarnings"));
    w.laWarnings->setTextFormat(Qt::PlainText);
    w.laWarnings->setWordWrap(true);
    w.laWarnings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont small = w.laWarnings->font();
    small.setPixelSize(10);
    w.laWarnings->setFont(small);
    setTextColor(w.laWarnings, QColor(0x8a, 0x4b, 0x00));

    // A few lines high; a long list scrolls rather than squeezing the chart.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("warningsArea"));
    scroll->setWidget(w.laWarnings);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMaximumHeight(74);
    scroll->hide();
    if (auto* layout = qobject_cast<QVBoxLayout*>(w.PLOT->layout())) layout->addWidget(scroll);
}

QString warningsText(const vxcf::ResultCheck& check) {
    QStringList lines;
    for (const vxcf::ResultWarning& warning : check.warnings)
        lines << QStringLiteral("\u26A0 ") + toQString(warning.text);
    QStringList readers;
    for (std::string_view reader : check.readers)
        readers << toQString(reader);
    lines << (readers.isEmpty()
                  ? QObject::tr("No reading program is known to take this layout.")
                  : QObject::tr("This layout is read by: %1.").arg(readers.join(", ")));
    return lines.join('\n');
}

void showWarnings(TOutputFileFormat& w, const vxcf::ResultCheck& check) {
    const qsizetype count = qsizetype(check.warnings.size());
    auto* area = w.findChild<QScrollArea*>(QStringLiteral("warningsArea"));
    if (count == 0) {
        w.buWarnings->hide();
        area->hide();
        w.laWarnings->clear();
        return;
    }
    w.buWarnings->setText(count == 1 ? QObject::tr("\u26A0 1 warning about the file")
                                     : QObject::tr("\u26A0 %1 warnings about the file").arg(count));
    w.laWarnings->setText(warningsText(check));
    w.buWarnings->show();
    area->show();
}

} // namespace vorlant
