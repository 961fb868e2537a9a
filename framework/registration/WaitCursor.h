#pragma once

namespace fw {

// The hourglass while a registration routine runs; restored however it ends.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor() { restore(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    // Restores the pointer now (before a message box); later calls do nothing.
    void restore();

private:
    bool m_on;
};

} // namespace fw
