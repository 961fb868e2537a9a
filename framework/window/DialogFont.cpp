#include "framework/window/DialogFont.h"

#include <QStringList>

namespace fw {

QFont dialogFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                      QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    // At 7.5 points (10 pixels at 96 dpi) its widths are those of the 8-point
    // bitmap dialog font the layouts were measured for.
    font.setPointSizeF(7.5);
    return font;
}

} // namespace fw
