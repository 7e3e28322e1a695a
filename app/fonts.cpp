#include "app/fonts.h"

#include "app/qt_text.h"

namespace vorlant {

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Narrow"),
                              QStringLiteral("Liberation Sans Narrow"));
}

QFont windowFont(const FontSpec& spec) {
    QFont font(toQString(spec.family.empty() ? kBaseFontFamily : spec.family));
    font.setPixelSize(spec.pixels > 0 ? spec.pixels : kBaseFontPixels);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

} // namespace vorlant
