#pragma once
#include <QString>
#include <functional>

namespace fw {

// Where registration and deregistration tell their steps: the progress
// window's status line. Until a window is installed the texts go nowhere.
struct RegistrationProgress {
    std::function<void()> show;                   // load and show the window
    std::function<void(const QString&)> status;   // its status line
    std::function<void()> close;                  // unload it
};
void setRegistrationProgress(RegistrationProgress progress);

void showRegistrationProgress();
// Sets the status line and lets pending events run.
void registrationStatus(const QString& text);
void closeRegistrationProgress();
// Lets pending window events run.
void letEventsRun();

// The hourglass while a routine runs; restored however it ends.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor() { restore(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    void restore();

private:
    bool m_on = true;
};

} // namespace fw
