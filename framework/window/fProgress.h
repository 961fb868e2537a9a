#pragma once
#include <QLabel>
#include <QWidget>

namespace fw {

// The modeless progress window every long step shows its current step in.
// While it is loaded the mouse pointer is the hourglass.
class fProgress final : public QWidget {
    Q_OBJECT
public:
    // The loaded window, or none.
    static fProgress* loaded();
    // Loads the window (hidden) if it is not loaded.
    static fProgress& load();
    // Unloads the window; the mouse pointer is the default again.
    static void unload();
    // Shows the window if it is hidden, puts the text into Status and lets
    // pending events run, so the new text paints at once.
    static void DisplayStatus(const QString& text);

    QLabel* Status() const { return m_status; }

private:
    fProgress();
    ~fProgress() override;

    QLabel* m_status;
};

} // namespace fw
