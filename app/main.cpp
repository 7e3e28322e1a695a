#include <QApplication>

#include "app/desktop_interaction.h"
#include "app/vorlantcfc.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vorlant::DesktopInteraction interaction;
    TOutputFileFormat OutputFileFormat(interaction);
    OutputFileFormat.show();
    return QApplication::exec();
}
