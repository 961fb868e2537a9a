#pragma once
#include <QApplication>
#include <QString>
#include <memory>

namespace fw {

// The application object of a form that opens windows: the registration
// dialog, and the plug-in started by the bus (its commands show boxes and
// file dialogs, and its window). Where Qt finds no display to open windows
// on it ends the program with lines of its own about reinstalling it (an
// abort, status 134); here the program says instead in one line what it
// lacks, naming DISPLAY and QT_QPA_PLATFORM=offscreen, and ends with status 1.
// What Qt says while it starts is passed on as before when it starts.
// argc must outlive the application object.
std::unique_ptr<QApplication> openWindowApplication(int& argc, char** argv, const QString& program);

} // namespace fw
