#pragma once
// What a profile's window tests do to the device window as its user would:
// look at a tab, type into an editor.
#include "common/LateBinding.h"
#include "framework/window/fMain.h"
#include "platform/controls/TabControl.h"
#include "platform/objectserver/ObjectServer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace profiletest {

// Selects the tab that shows an editor's row (found by its Tag) and lets the
// monitoring bring the current values of that tab's NVs.
inline void showTabOf(fw::fMain& window, const QStringList& tabCaptions, QObject* editor)
{
    const QString& group = window.table()[lns::member(editor, "Tag").toInt()].Group;
    window.tabData()->setTab(int(tabCaptions.indexOf(group)));
    window.SetNvMonitoring(true);
    window.lcaOS().pollMonitorsNow();
}

// The user types into an editor's field of the shown, active window; the
// field keeps the focus.
inline void userTypes(fw::fMain& window, QObject* editor, const QString& text)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* field = qobject_cast<QWidget*>(editor)->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace profiletest
