#pragma once
#include <QString>
#include <QStringList>

namespace fw {

// What the program was started for, by its command line.
struct StartForm {
    enum Kind {
        Dialog,        // anything else: the registration dialog
        Register,      // "/regplugin"
        Deregister,    // "/deregplugin" [" /deregmode:" -1, 0 or 1]
        ServeBus,      // started by the bus to serve directors
        RegServer,     // "/regserver": register the automation server only
        UnregServer,   // "/unregserver": remove it only
    };
    Kind kind = Dialog;
    int mode = 0;                 // deregistration mode: -1 minimal, 0 complete, 1 exhaustive
    bool silentTemplateRemoval = false;
};

// The arguments (without the program's path) joined with single blanks,
// trimmed and lower-cased, as the forms are compared.
QString commandLineText(const QStringList& arguments);

// Compares the text as a whole with each form; blanks inside a form must match
// exactly. Only "/deregplugin /deregmode:1" sets silentTemplateRemoval.
StartForm parseCommandLine(const QStringList& arguments);

} // namespace fw
