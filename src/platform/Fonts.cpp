/*
 * Registers two installed sans families, tried in order, for each of two font names, then makes an
 * 8-point MS Sans Serif the application's default font, which those substitutes stand in for.
 */
#include "platform/Fonts.h"

#include <QApplication>
#include <QFont>

namespace platform
{

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    QApplication::setFont(f);
}

} // namespace platform
