#pragma once
#include <QLabel>
#include <QWidget>

#include <functional>

namespace fw {

// The modeless progress window every long step shows its current step in.
// While it is loaded the mouse pointer is the hourglass.
//
// One command unloads and loads the window several times in a row (each of
// its steps loads it and unloads it at its end). An unloaded window is hidden
// and deleted once control returns to the event loop (a deferred delete); a
// load before then shows that same window again, loaded anew (caption, design
// text, centred, hourglass), instead of building its widgets, its screen
// window and its backing store once more.
class fProgress final : public QWidget {
    Q_OBJECT
public:
    // The loaded window, or none.
    static fProgress* loaded();
    // Loads the window (hidden) if it is not loaded.
    static fProgress& load();
    // Unloads the window: it is hidden and the mouse pointer is the default
    // again.
    static void unload();
    // Shows the window if it is hidden, puts the text into Status and lets
    // pending events run, so the new text paints. A step that shows a status
    // per value (143 of them for one device) lets events run at most every
    // 15 ms after the status last painted (by these events or any others):
    // painting costs more than reading a value, and no one can read the
    // texts faster.
    static void DisplayStatus(const QString& text);

    // Sees every text DisplayStatus shows, and whether the window was visible
    // when it took it (for tests; nothing by default).
    using StatusObserver = std::function<void(const QString& text, bool visible)>;
    static void setStatusObserver(StatusObserver observer);

    QLabel* Status() const { return m_status; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static StatusObserver& observer();
    fProgress();
    // What loading the window sets: caption, design text, place, pointer.
    void formLoad();

    QLabel* m_status;
};

} // namespace fw
