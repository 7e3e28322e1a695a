/*
 * Renders the plot widget off screen through a QPainter, either into an SVG generator or into a
 * double-density image saved as PNG, both writing to a QSaveFile that takes the target's place at
 * commit().
 */
#include "app/plot_picture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "app/response_plot.h"

namespace vorlant {

QString savePicture(ResponsePlot& plot, const QString& path, const QSize& size) {
    plot.resize(size);
    // Set before show(), which then runs the widget's show handling, and with it any pending
    // drawing of the curves, without opening a window.
    plot.setAttribute(Qt::WA_DontShowOnScreen);
    plot.show();
    QCoreApplication::processEvents(); // the chart lays itself out on posted events

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("VorlantXCF response"));
        QPainter painter(&svg);
        plot.render(&painter);
    } else {
        constexpr int kScale = 2;
        QImage image(size * kScale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(kScale);
        image.fill(Qt::white);
        QPainter painter(&image);
        plot.render(&painter);
        painter.end();
        if (!image.save(&file, "PNG")) return QStringLiteral("the PNG picture could not be made");
    }
    // A return before this point leaves whatever stood at the path as it was.
    if (!file.commit()) return file.errorString();
    return {};
}

} // namespace vorlant
