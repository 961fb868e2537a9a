#pragma once
#include <QWidget>

class QToolButton;

namespace orvalis {

class EditField;

// An up-down spinner bound to an edit field: two arrow buttons that step a
// whole number by an increment between a lower and an upper limit. Whenever
// the spinner's value changes it writes the value into the field as a plain
// whole number. A click steps from the number the field holds when it holds
// one (so a typed or assigned value is where the step starts), else from the
// spinner's own value, and stops at the limits. The spinner takes no focus.
// Limits and increment are used as given: an increment of 0 does not move,
// a negative one moves the other way, and with the lower limit above the
// upper one every value becomes the lower limit.
class UpDownSpinner : public QWidget {
    Q_OBJECT
public:
    explicit UpDownSpinner(EditField* buddy, QWidget* parent = nullptr);

    qint32 value() const { return m_value; }
    // Sets the value within the limits and writes it into the field; no report.
    void setValue(qint32 value);

    qint32 lower() const { return m_lower; }
    void setLower(qint32 limit) { m_lower = limit; }
    qint32 upper() const { return m_upper; }
    void setUpper(qint32 limit) { m_upper = limit; }
    qint32 increment() const { return m_increment; }
    void setIncrement(qint32 step) { m_increment = step; }

    // What a click on an arrow does: steps by the increment (up for 1, down
    // for -1) and reports a change of the value through stepped().
    void step(int direction);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

Q_SIGNALS:
    // A click changed the value (and the field shows it).
    void stepped();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    qint64 clamped(qint64 value) const;
    qint64 startOfStep() const;

    EditField* m_buddy;
    QToolButton* m_up;
    QToolButton* m_down;
    qint32 m_value = 0;
    qint32 m_lower = 0;
    qint32 m_upper = 100;
    qint32 m_increment = 1;
};

} // namespace orvalis
