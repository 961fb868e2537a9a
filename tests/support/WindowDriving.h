#pragma once
// What a profile's window tests do to the device window as its user would:
// look at a tab, type into an editor, write a configuration file.
#include "common/LateBinding.h"
#include "framework/window/fMain.h"
#include "platform/controls/TabControl.h"
#include "platform/objectserver/ObjectServer.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace lnstest {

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

// Write File into `path`, chosen through the file-dialog seam: the names of
// the file's entries in file order, which is the store's registration order.
inline QStringList writtenKeys(fw::fMain& window, ScriptedFileDialogs& dialogs, const QString& path)
{
    dialogs.choose(path);
    window.Command1()->click();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    auto it = QRegularExpression(QStringLiteral("%2%(.*?)%2%")).globalMatch(QString::fromLatin1(f.readAll()));
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

} // namespace lnstest
