#pragma once
// A shown window holding one editor and a second field, so that a test can
// type into the editor and then leave its field the way a user does: by
// giving the focus to another control.
#include "controls/editors/EditorFrame.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace orvalistest {

template<typename Editor>
class EditorHost {
public:
    EditorHost() : editor(new Editor(&window)), other(new QLineEdit(&window))
    {
        editor->initProperties();
        editor->move(0, 0);
        other->setObjectName(QStringLiteral("other"));
        other->setGeometry(0, 60, 100, 24);
        window.resize(300, 100);
    }

    // Shows the window and gives the focus to the given field of the editor.
    ::testing::AssertionResult focus(orvalis::EditField* field)
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return ::testing::AssertionFailure() << "window not active";
        field->setFocus();
        QApplication::processEvents();
        if (!field->hasFocus())
            return ::testing::AssertionFailure() << "field has no focus";
        return ::testing::AssertionSuccess();
    }

    // Replaces the focused field's text by typing.
    void typeOver(orvalis::EditField* field, const QString& text)
    {
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
    }

    // Moves the focus to the window's other field.
    void leave()
    {
        other->setFocus();
        QApplication::processEvents();
    }

    QWidget window;
    Editor* editor;
    QLineEdit* other;
};

} // namespace orvalistest
