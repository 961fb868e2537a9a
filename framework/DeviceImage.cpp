/*
 * Shows a drawn module at a size fixed in twips. The constructor sizes the widget and lays a
 * transparent label over it, resizeEvent keeps both at that size, and paintEvent draws on the
 * widget itself, so the drawing shows through the children. m_picture has no content of its own
 * and only lends its geometry to the drawing.
 */
#include "framework/DeviceImage.h"

#include "common/Colors.h"
#include "common/Twips.h"

#include <QPainter>

namespace fw {

DeviceImage::DeviceImage(const QString& name, int widthTwips, int heightTwips, const QString& toolTip,
                         const QString& caption, QWidget* parent)
    : QWidget(parent), m_widthTwips(widthTwips), m_heightTwips(heightTwips), m_caption(caption)
{
    setObjectName(name);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, lns::toQColor(lns::rgbNumber(240, 240, 240)));
    setPalette(p);

    m_picture = new QWidget(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setGeometry(lns::twipsRect(0, 0, 2220, 2295));

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lab_LON_Modulinfo"));
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    // The tool tip sits on the label because that is the topmost child, the one under the pointer.
    m_label->setToolTip(toolTip);

    setFixedSize(lns::twipsToPixels(widthTwips), lns::twipsToPixels(heightTwips));
    m_label->setGeometry(rect());
}

void DeviceImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The control cannot be resized; the label always covers it.
    const QSize fixed(lns::twipsToPixels(m_widthTwips), lns::twipsToPixels(m_heightTwips));
    // resize() leads to another resize event; the comparison ends that chain once the size
    // matches.
    if (size() != fixed)
        resize(fixed);
    m_label->setGeometry(0, 0, width(), height());
}

void DeviceImage::paintEvent(QPaintEvent*)
{
    // A drawn picture of the module: housing, terminal rows and the model name.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The housing is the picture area less 6 pixels a side, cut to 4 pixels inside the widget, so
    // a smaller control still gets a closed outline.
    const QRect body = m_picture->geometry().adjusted(6, 6, -6, -6).intersected(rect().adjusted(4, 4, -4, -4));
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.setBrush(QColor(205, 210, 215));
    painter.drawRoundedRect(body, 6, 6);
    painter.setBrush(QColor(60, 120, 60));
    // Both rows keep 8 pixels from the housing edge, as the boxes are 10 high. For a body 140 wide
    // the pitch is 120 / 8 = 15, giving boxes 11 wide at offsets 10, 25, 40 and so on.
    for (int row : {body.top() + 8, body.bottom() - 18})
        for (int i = 0; i < 8; ++i)
            painter.drawRect(body.left() + 10 + i * (body.width() - 20) / 8, row, (body.width() - 20) / 8 - 4, 10);
    painter.setPen(Qt::black);
    painter.drawText(body, Qt::AlignCenter, m_caption);
}

} // namespace fw
