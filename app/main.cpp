#include <QApplication>
#include <QTimer>

#include "app/qt_platform.h"
#include "app/vorlantcfc.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vorlant::QtPlatform platform;
    TOutputFileFormat OutputFileFormat(platform);
    platform.setWindow(&OutputFileFormat);
    OutputFileFormat.show();
    // The desktop opens a calibration file with the program (the entry's %f):
    // it is loaded as if chosen in the open dialog, once the event loop runs,
    // so that a refused file can end the program.
    QTimer::singleShot(0, &OutputFileFormat, [&OutputFileFormat] {
        OutputFileFormat.openGivenFiles(QCoreApplication::arguments().mid(1));
    });
    return QApplication::exec();
}
