#pragma once
#include <QString>

namespace lns {

// The program title: the title of every message box that names none of its own.
// Each program sets it once at start-up from its profile.
void setApplicationTitle(const QString& title);
QString applicationTitle();

} // namespace lns
