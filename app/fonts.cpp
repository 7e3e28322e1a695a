#include "app/fonts.h"

#include "app/qt_text.h"

namespace vorlant {

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Narrow"),
                              QStringLiteral("Liberation Sans Narrow"));
}

QFont windowFont(const FontSpec& design) {
    QFont font(toQString(design.family.empty() ? kBaseFontFamily : design.family));
    font.setPixelSize(design.pixels > 0 ? design.pixels : kBaseFontPixels);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

} // namespace vorlant
