// Saving and loading real editors: the store reaches them only by member name.
#include "controls/editors/ControlFactory.h"
#include "controls/editors/EditorFrame.h"
#include "store/XPrinter.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A TIMESEC and a LEVPERCENT as a device window binds them to CP rows.
struct BoundEditors {
    std::unique_ptr<QWidget> time{orvalis::createControl("TIMESEC")};
    std::unique_ptr<QWidget> percent{orvalis::createControl("LEVPERCENT")};
    int keyPresses = 0;

    BoundEditors()
    {
        bind(time.get(), "NodeObject:SCPTmaxSendTime|F:0/C:0:49", "SCPTmaxSendTime");
        bind(percent.get(), "Temp[0]:UCPTLevel|F:1/C:3:20", "SNVT_lev_percent");
    }
    QList<QWidget*> both() const { return {time.get(), percent.get()}; }

private:
    void bind(QWidget* editor, const char* name, const char* format)
    {
        editor->setProperty("UCPT_Name", name);
        editor->setProperty("UCPT_Format", format);
        editor->setProperty("UCPT_Option", true);
        QObject::connect(qobject_cast<orvalis::EditorFrame*>(editor), &orvalis::EditorFrame::KeyPress,
                         [this](short&) { ++keyPresses; });
    }
};

class StoreWithEditors : public ::testing::Test {
protected:
    void answer(pelmark::XPrinter& store)
    {
        QObject::connect(&store, &pelmark::XPrinter::SetDevice, [this](QString& device, QString& initDir) {
            device = "KT-Sorvik";
            initDir = folder.path();
        });
    }
    lnstest::ScriptedMessageBoxes boxes;
    lnstest::ScriptedFileDialogs dialogs;
    QTemporaryDir folder;
    QString file = QDir(folder.path()).filePath("device.cfg");
};

} // namespace

TEST_F(StoreWithEditors, SavedValuesLoadBackAndMarkTheEditorsEdited)
{
    BoundEditors saved;
    saved.time->setProperty("Text", "120.5");
    saved.percent->setProperty("Text", "42.5");
    {
        pelmark::XPrinter store;
        answer(store);
        for (QWidget* e : saved.both())
            ASSERT_TRUE(store.Register(e));
        dialogs.choose(file);
        store.Save_Click();
        ASSERT_TRUE(QFileInfo::exists(file)) << boxes.texts().join('\n').toStdString();
    }

    BoundEditors loaded;
    pelmark::XPrinter store;
    answer(store);
    for (QWidget* e : loaded.both())
        ASSERT_TRUE(store.Register(e));
    dialogs.choose(file);
    store.Load_Click();

    EXPECT_EQ(loaded.time->property("Text"), saved.time->property("Text"));
    EXPECT_EQ(loaded.percent->property("Text"), saved.percent->property("Text"));
    EXPECT_EQ(loaded.keyPresses, 2);
    for (QWidget* e : loaded.both())
        EXPECT_EQ(e->property("ForeColor").toUInt(), 255u) << e->metaObject()->className();
    EXPECT_EQ(saved.keyPresses, 0) << "saving edits nothing";
}

TEST_F(StoreWithEditors, LoadingTheValuesAnEditorAlreadyHoldsMarksNothing)
{
    BoundEditors editors;
    editors.time->setProperty("Text", "30");
    pelmark::XPrinter store;
    answer(store);
    for (QWidget* e : editors.both())
        ASSERT_TRUE(store.Register(e));
    dialogs.choose(file);
    store.Save_Click();
    dialogs.choose(file);
    store.Load_Click();
    EXPECT_EQ(editors.keyPresses, 0);
    EXPECT_NE(editors.time->property("ForeColor").toUInt(), 255u);
}

// An editor the window had no value for holds another device's value, not
// this one's: such a file is refused, never written.
TEST_F(StoreWithEditors, AnEditorWithoutAValueIsNeverSaved)
{
    BoundEditors editors;
    editors.time->setProperty("Text", "30");
    ASSERT_TRUE(QMetaObject::invokeMethod(editors.percent.get(), "ClearValue", Qt::DirectConnection));
    pelmark::XPrinter store;
    answer(store);
    for (QWidget* e : editors.both())
        ASSERT_TRUE(store.Register(e));
    boxes.answer(lns::Answer::Ok);
    store.Save_Click();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(boxes.texts().size(), 1);
}
