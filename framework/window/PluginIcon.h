#pragma once
#include <QIcon>

namespace fw {

// The plug-in's window icon: a module housing with its terminal rows, drawn
// at the sizes window managers ask for.
QIcon pluginIcon();

} // namespace fw
