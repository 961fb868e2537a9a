// ClearValue: a host with no value for an editor (an empty Text is ignored)
// makes it show none, and HasValue says so until a value arrives again.
#include "common/LateBinding.h"
#include "controls/editors/ControlFactory.h"

#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Case {
    const char* className;
    const char* value;
};

const Case Cases[] = {
    {"TIMESEC", "12.5"},       {"LEVPERCENT", "50.0"},    {"COUNT", "7"},
    {"SWITCH", "100.0 1"},     {"STRASC", "Room 1"},      {"TEMP_UNI", "21.5"},
    {"SHAPE_SWITCH_4x", "100 1"}, {"SHAPE_LEVDISC_ON_OFF", "ST_ON"},
    {"SHAPE_STATE_X", "1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0"},
};

} // namespace

TEST(NoValue, ClearValueShowsNothingUntilTheNextValue)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<QWidget> editor(orvalis::createControl(QString::fromLatin1(c.className)));
        ASSERT_TRUE(editor);
        ASSERT_TRUE(lns::setMember(editor.get(), "Text", QString::fromLatin1(c.value)));
        EXPECT_TRUE(lns::member(editor.get(), "HasValue").toBool());

        ASSERT_TRUE(QMetaObject::invokeMethod(editor.get(), "ClearValue", Qt::DirectConnection));
        EXPECT_FALSE(lns::member(editor.get(), "HasValue").toBool());
        const QList<QLineEdit*> fields = editor->findChildren<QLineEdit*>();
        for (QLineEdit* field : fields) {
            if (field->isVisibleTo(editor.get())) {
                EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
            }
        }
        for (QRadioButton* option : editor->findChildren<QRadioButton*>())
            EXPECT_FALSE(option->isChecked());

        // An empty Text changes nothing; the value it showed before is taken
        // from outside as a new one, shown as edited.
        lns::setMember(editor.get(), "Text", QString());
        EXPECT_FALSE(lns::member(editor.get(), "HasValue").toBool());
        EXPECT_EQ(lns::modifyByExtern(editor.get(), QString::fromLatin1(c.value)), true);
        EXPECT_TRUE(lns::member(editor.get(), "HasValue").toBool());
        EXPECT_EQ(lns::member(editor.get(), "ForeColor").toUInt(), 255u);
        if (!fields.isEmpty()) {
            EXPECT_FALSE(fields.front()->text().isEmpty()) << "the value is shown again";
        }

        ASSERT_TRUE(QMetaObject::invokeMethod(editor.get(), "ClearValue", Qt::DirectConnection));
        ASSERT_TRUE(lns::setMember(editor.get(), "Text", QString::fromLatin1(c.value)));
        EXPECT_TRUE(lns::member(editor.get(), "HasValue").toBool());
    }
}
