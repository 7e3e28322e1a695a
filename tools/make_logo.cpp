// Draws the window's 300 x 75 logo with a transparent background and saves
// it as PNG: a microphone, sound waves and the name. With --icon it draws the
// 256 x 256 desktop icon instead: the same microphone and waves on a tile.
//   make_logo OUT.png
//   make_logo --icon OUT.png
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

void drawLogo(QPainter& p) {
    drawMicrophone(p);
    drawWaves(p);
    drawName(p);
}

// The logo's microphone and waves, three times their size, on a light tile
// with the letters XCF.
void drawIcon(QPainter& p) {
    QLinearGradient light(0, 0, 0, 256);
    light.setColorAt(0, QColor(0xfa, 0xfb, 0xfd));
    light.setColorAt(1, QColor(0xd6, 0xe1, 0xee));
    p.setPen(QPen(QColor(0x1d, 0x3f, 0x6e), 6));
    p.setBrush(light);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    p.save();
    p.translate(-10, 20);
    p.scale(3, 3);
    drawMicrophone(p);
    drawWaves(p);
    p.restore();

    QFont name(QStringLiteral("Liberation Sans"));
    name.setPixelSize(46);
    name.setBold(true);
    p.setFont(name);
    p.setPen(QColor(0x1d, 0x3f, 0x6e));
    p.drawText(QRectF(116, 176, 120, 56), Qt::AlignCenter, QStringLiteral("XCF"));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // fonts need an application
    const bool icon = argc == 3 && QByteArray(argv[1]) == "--icon";
    if (argc != 2 && !icon) return 2;
    QImage image(icon ? QSize(256, 256) : QSize(300, 75), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    icon ? drawIcon(p) : drawLogo(p);
    p.end();
    return image.save(QString::fromLocal8Bit(argv[argc - 1]), "PNG") ? 0 : 1;
}
