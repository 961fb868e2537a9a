#pragma once
#include "common/Locale.h"
#include "controls/editors/EditorFrame.h"
#include "support/LocaleMarks.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace orvalistest {

using lnstest::commaLocale;
using lnstest::pointLocale;

// Installs a locale for one test and restores the system's afterwards.
class LocaleGuard {
public:
    explicit LocaleGuard(const lns::LocaleSettings& s) { lns::setLocaleOverride(s); }
    ~LocaleGuard() { lns::setLocaleOverride(std::nullopt); }
};

// What an editor reported while a test drove it.
struct EditorEvents {
    explicit EditorEvents(orvalis::EditorFrame* editor);
    QStringList changes;     // Change arguments
    QList<short> keys;       // KeyPress arguments
    QStringList marked;      // PropertyChanged names
    QStringList refused;     // Refused members
};

// An editor in a shown window with its field focused, for typing tests.
void showAndFocus(orvalis::EditorFrame* editor);

} // namespace orvalistest
