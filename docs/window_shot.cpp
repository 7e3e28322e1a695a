// Takes the manual's pictures of the window: loads an XCF file, chooses a
// destination, the "Arta" format and a phantom-power load, converts, and
// saves the window as the display shows it. With "plot" it chooses
// "Diffusefield" and "GX-30" instead and shows the page PLOT. Run it under
// xvfb-run:
//   window_shot SOURCE.xcf DESTINATION.txt OUT.png [plot]
#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QThread>

#include "../behaviour/scripted_port.h"
#include "app/radio_group.h"
#include "app/vorlantcfc.h"
#include "controls.h"

namespace {

void settle() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(25);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool plot = argc == 5 && QByteArray(argv[4]) == "plot";
    if (argc != 4 && !plot) return 2;
    vorlant::test::ScriptedPlatform script;
    script.openAnswers.push_back(QString::fromLocal8Bit(argv[1]).toStdString());
    script.saveAnswers.push_back(QString::fromLocal8Bit(argv[2]).toStdString());

    TOutputFileFormat window(script);
    const vorlant::Controls ui(window);
    window.show();
    ui.buSpecSource->click();
    ui.buDest->click();
    if (plot) {
        ui.FrequencyResponse->setItemIndex(1);
        ui.Protector->setItemIndex(1);
    } else {
        ui.DataFormat->setCurrentIndex(1);
        emit ui.DataFormat->activated(1);
        ui.PhantomPowerCorr->setItemIndex(0);
    }
    ui.buDoLoadCopySave->click();
    if (plot) ui.PageControl2->setCurrentWidget(ui.PLOT);
    settle();

    QPixmap shot = window.screen()->grabWindow(window.winId());
    if (shot.isNull()) shot = window.grab();
    return shot.save(QString::fromLocal8Bit(argv[3]), "PNG") && script.errors.empty() ? 0 : 1;
}
