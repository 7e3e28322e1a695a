// Draws the window's 300 x 75 logo with a transparent background and saves
// it as PNG: a microphone, sound waves and the name.
//   make_logo OUT.png
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

void drawMicrophone(QPainter& p) {
    QLinearGradient metal(0, 0, 0, 60);
    metal.setColorAt(0, QColor(0x5b, 0x8d, 0xc9));
    metal.setColorAt(1, QColor(0x1d, 0x3f, 0x6e));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(20, 8, 18, 30), 9, 9); // capsule
    p.drawRect(QRectF(25, 38, 8, 26));              // body
    p.setBrush(QColor(0x1d, 0x3f, 0x6e));
    p.drawRect(QRectF(21, 62, 16, 5)); // connector
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    for (int y = 14; y <= 32; y += 4)
        p.drawLine(QPointF(23, y), QPointF(35, y));
}

void drawWaves(QPainter& p) {
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(0xe0, 0x8a, 0x1e, 230 - 60 * i), 3, Qt::SolidLine, Qt::RoundCap));
        const qreal r = 12 + 9 * i;
        p.drawArc(QRectF(29 - r, 23 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

void drawName(QPainter& p) {
    QFont name(QStringLiteral("Liberation Sans"));
    name.setPixelSize(38);
    name.setBold(true);
    QPainterPath text;
    text.addText(76, 44, name, QStringLiteral("Vorlant"));
    p.setPen(QPen(QColor(0x10, 0x2a, 0x4c), 1));
    p.setBrush(QColor(0x1d, 0x3f, 0x6e));
    p.drawPath(text);

    QFont tag(QStringLiteral("Liberation Sans"));
    tag.setPixelSize(14);
    tag.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(tag);
    p.setPen(QColor(0xe0, 0x8a, 0x1e));
    p.drawText(QPointF(79, 64), QStringLiteral("XCF CONVERTER"));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // fonts need an application
    if (argc != 2) return 2;
    QImage logo(300, 75, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    drawMicrophone(p);
    drawWaves(p);
    drawName(p);
    p.end();
    return logo.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
