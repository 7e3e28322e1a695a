#include "app/fonts.h"

namespace vorlant {

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Narrow"),
                              QStringLiteral("Liberation Sans Narrow"));
}

QFont windowFont(const QString& family, int pixels, bool bold, bool italic) {
    QFont font(family.isEmpty() ? QStringLiteral("Arial") : family);
    font.setPixelSize(pixels > 0 ? pixels : 12);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace vorlant
