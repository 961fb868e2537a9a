#include "framework/window/TextLabel.h"

#include <QPainter>
#include <QStyle>

namespace fw {

TextLabel::TextLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString TextLabel::shownText() const
{
    return QString(text()).remove(QLatin1Char('\r'));
}

void TextLabel::paintEvent(QPaintEvent*)
{
    // QLabel would draw each CR as a blank at the start of the next line.
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

} // namespace fw
