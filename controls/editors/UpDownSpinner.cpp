#include "controls/editors/UpDownSpinner.h"

#include "controls/editors/EditField.h"

#include <QToolButton>
#include <limits>

namespace orvalis {

UpDownSpinner::UpDownSpinner(EditField* buddy, QWidget* parent)
    : QWidget(parent), m_buddy(buddy), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

qint64 UpDownSpinner::clamped(qint64 value) const
{
    if (value < m_lower)
        return m_lower;
    if (value > m_upper)
        return m_upper;
    return value;
}

void UpDownSpinner::setValue(qint32 value)
{
    m_value = qint32(clamped(value));
    m_buddy->setFieldText(QString::number(m_value));
}

qint64 UpDownSpinner::startOfStep() const
{
    // The field holds what the spinner wrote, what the editor assigned or
    // what the user typed; a plain whole number there is the current value.
    bool ok = false;
    const qint64 shown = m_buddy->fieldText().trimmed().toLongLong(&ok);
    if (ok && shown >= std::numeric_limits<qint32>::min() && shown <= std::numeric_limits<qint32>::max())
        return shown;
    return m_value;
}

void UpDownSpinner::step(int direction)
{
    const qint64 from = startOfStep();
    const qint64 to = clamped(from + qint64(direction) * m_increment);
    if (to == from)
        return; // at a limit (or no increment): nothing changes, nothing to report
    setValue(qint32(to));
    Q_EMIT stepped();
}

void UpDownSpinner::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

} // namespace orvalis
