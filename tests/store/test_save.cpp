/*
 * Drives a store's Save_Click against scripted file dialogs and message boxes, then checks the
 * bytes on disk, the box texts, the beeps and the recorded dialog requests. Editors are registered
 * first and the dialog's answer is scripted before the click, because the click runs the whole
 * save. One save is compared with a golden file and loaded into a second rig; a table of cases
 * covers refusals. The later tests cover failing writes, replacement, trace boxes and the two ways
 * a host can answer SetDevice.
 */
#include "StoreFixture.h"

#include "store/StoreMessages.h"

#include <QFileInfo>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

using namespace storetest;

namespace {

// Expected when no single control is to blame: the device identification cannot be stored or the
// file cannot be written. Refusals caused by controls use refusedSave() instead.
const QString SaveFailed = pelmark::text::SaveFailed.toString();

QString goldenPath() { return QStringLiteral(STORE_GOLDEN_DIR "/two_entries.cfg"); }

// The two editors the golden file holds; `text` gives each its value.
void addGoldenEditors(StoreRig& rig, const QString& delay, const QString& offset)
{
    // The order of these two calls matters: the load checks read the delay from editors[0] and the
    // offset from editors[1].
    rig.editor("NodeObject:nciSndDelay|F:0/C:0:49", "UCPTTimeSec", delay,
               descriptorOf({"SNVT_time_sec: Zeitdauer in Sekunden", "Bereich 0.0 .. 6553.4 s"}));
    rig.editor("Temp[0]:nciOffset|F:1/C:3:6", "UCPTTempOffset#SI", offset,
               descriptorOf({"SNVT_temp_p: Temperaturdifferenz in \u00b0C", "Bereich -327.68 .. 327.67"}));
}

// The box of a refused save naming each control and its reason.
QString refusedSave(const QList<std::pair<QString, QString>>& controls)
{
    // Each control's line brings its own leading line break, so the box ends without one. The
    // result is compared as a whole, so the order of `controls` counts too.
    QString box = "Datei nicht gespeichert - Abbruch!\r\n" + QString(63, '_');
    for (const auto& [name, reason] : controls)
        box += "\r\nControl-Name  : " + name + " - " + reason;
    return box;
}
const QString WouldNotLoadBack = "this text would not load back the same";

// The fixture is itself a StoreRig, which is why tests can pass *this to helpers that take a rig.
class Saving : public StoreFixture {};

TEST_F(Saving, GoldenFileIsWrittenAndReadBack)
{
    addGoldenEditors(*this, "12.5", "-1.5");
    for (auto& e : editors)
        ASSERT_TRUE(printer.Register(e.get()));
    dialogs.choose(path("device.cfg"));
    printer.Save_Click();

    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(boxes.beeps(), 0);
    const QByteArray golden = bytesOf(goldenPath());
    // Two empty byte arrays compare equal, so without this check an unreadable golden file could
    // hide a save that wrote nothing.
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(bytesOf(path("device.cfg")), golden);

    ASSERT_EQ(dialogs.asked.size(), 1);
    const lns::FileDialogRequest& asked = dialogs.asked[0];
    EXPECT_EQ(asked.mode, lns::FileDialogRequest::Mode::SaveAs);
    EXPECT_EQ(asked.flags, 2050);
    EXPECT_EQ(asked.filter, "Konfigurations-Dateien (*.cfg)|*.cfg|Konfigurations-Dateien (*.txt)|*.txt|"
                            "Konfiguartions-Dateien (*.rtf)|*.rtf");
    EXPECT_EQ(asked.filterIndex, 1);
    EXPECT_EQ(asked.defaultExt, "cfg");
    EXPECT_EQ(asked.initialFolder, folder.path());
    EXPECT_TRUE(asked.fileName.isEmpty());

    // Another window of the same plug-in reads the file back into its editors.
    StoreRig other;
    // Both starting values differ from those in the file, so a load that applied nothing would
    // fail the text checks below.
    addGoldenEditors(other, "0.0", "+0.0");
    for (auto& e : other.editors)
        ASSERT_TRUE(other.printer.Register(e.get()));
    other.dialogs.choose(path("device.cfg"));
    other.printer.Load_Click();
    EXPECT_EQ(other.editors[0]->text, "12.5");
    EXPECT_EQ(other.editors[1]->text, "-1.5");
    EXPECT_TRUE(other.editors[0]->edited && other.editors[1]->edited);
    EXPECT_EQ(other.boxes.texts(), QStringList{"Info: \r\n" + QString(33, '_') + "\r\nFile   :" + path("device.cfg")
                                               + "\r\nDevice :KT-Test\r\nUCTP's : 2\r\n" + QString(33, '_')});
    ASSERT_EQ(other.dialogs.asked.size(), 1);
    EXPECT_EQ(other.dialogs.asked[0].mode, lns::FileDialogRequest::Mode::Open);
    EXPECT_EQ(other.dialogs.asked[0].flags, 4096);
}

// A save case: what the rig gets before Save_Click, what the dialog answers
// (nothing: no dialog expected; empty: cancelled), and what must follow.
struct SaveCase {
    const char* what;
    std::function<void(StoreRig&)> setup;
    // Three states: no value means the save must stop before asking for a file, a null or empty
    // string means the user cancels, and anything else is a file name inside the rig's folder.
    std::optional<QString> answer;
    QStringList messages;
    int beeps;
    // When false, the target must still hold the bytes planted before the save.
    bool saved;
};

// Returns void because ASSERT_TRUE needs that; a failed assertion leaves only this helper, not the
// calling test. The default descriptor carries its own line break, which ends up in the file
// before the closing %1%.
void registerOne(StoreRig& rig, const QString& name, const QString& format, const QString& text,
                 const QString& descriptor = "d\r\n")
{
    ASSERT_TRUE(rig.printer.Register(&rig.editor(name, format, text, descriptor)));
}

TEST(SaveCases, RefusedSavesWriteNothing)
{
    auto plain = [](StoreRig& rig) { registerOne(rig, "a", "f", "1"); };
    // In a written entry %1% encloses the descriptor, %2% the name, %3% the format and %4% the
    // text. Values that contain such markers are therefore refused: the name a%2%%3%b would be
    // written as %2%a%2%%3%b%2%, where the name seems to end after the a.
    const SaveCase cases[] = {
        {"plain save", plain, "out.cfg", {}, 0, true},
        {".txt is the same format", plain, "out.txt", {}, 0, true},
        {".rtf is refused", plain, "out.rtf", {"Keine RTF-Filter Unterstützung! - Abbruch"}, 0, false},
        {".RTF in capitals is refused", plain, "out.RTF", {"Keine RTF-Filter Unterstützung! - Abbruch"}, 0, false},
        {".rtf followed by a further extension is accepted", plain, "out.rtf.cfg", {}, 0, true},
        {"dialog cancelled", plain, QString(), {}, 0, false},
        {"nothing registered", [](StoreRig&) {}, std::nullopt, {}, 1, false},
        {"empty device identification",
         [](StoreRig& rig) {
             rig.deviceId.clear();
             registerOne(rig, "a", "f", "1");
         },
         std::nullopt, {"Event: SetDevice() mit String der aktuellen Devicebezeichnung initialisieren!"}, 0, false},
        {"a value with a double quote", [](StoreRig& rig) { registerOne(rig, "a", "f", "say \"1\""); },
         std::nullopt, {refusedSave({{"a", WouldNotLoadBack}})}, 1, false},
        {"a name whose marker text would end it early", [](StoreRig& rig) { registerOne(rig, "a%2%%3%b", "f", "1"); },
         std::nullopt, {refusedSave({{"a%2%%3%b", WouldNotLoadBack}})}, 1, false},
        {"a descriptor whose marker text would end it early",
         [](StoreRig& rig) { registerOne(rig, "a", "f", "1", "see %1%\r\n%2%b"); },
         std::nullopt, {refusedSave({{"a", WouldNotLoadBack}})}, 1, false},
        {"a device identification with a quote",
         [](StoreRig& rig) {
             // The file's whole content stands between double quotes. The fault lies in no control
             // here, so the general message is expected and not the list.
             rig.deviceId = "KT-\"Test\"";
             registerOne(rig, "a", "f", "1");
         },
         std::nullopt, {SaveFailed}, 1, false},
        {"a character outside Windows-1252", [](StoreRig& rig) { registerOne(rig, "a", "f", "1 \u2192 2"); },
         std::nullopt, {refusedSave({{"a", WouldNotLoadBack}})}, 1, false},
        {"every control to blame named in registry order, with its reason",
         [](StoreRig& rig) {
             registerOne(rig, "ok 1", "f", "1");
             registerOne(rig, "quoted", "f", "say \"1\"");
             registerOne(rig, "absent", "f", "+0.0");
             // Must follow the registerOne call for "absent", since back() is the editor added
             // last. The text "+0.0" looks like a valid value; only this property gets the control
             // refused.
             rig.editors.back()->setProperty("HasValue", false);  // the device had no value for it
             registerOne(rig, "ok 2", "f", "2");
             registerOne(rig, "Sensor 1", "UCPTSensorTab", "A%4%%1%B");
         },
         std::nullopt,
         {refusedSave({{"quoted", WouldNotLoadBack},
                       {"absent", "no value read from the device"},
                       {"Sensor 1", WouldNotLoadBack}})},
         1, false},
        {"a control that shows a value is saved",
         [](StoreRig& rig) {
             registerOne(rig, "a", "f", "1");
             rig.editors.back()->setProperty("HasValue", true);
         },
         "out.cfg", {}, 0, true},
        {"two names that differ in case only (registered by format): the second",
         [](StoreRig& rig) {
             // Both registrations succeed. The clash appears only when saving, and only the later
             // control is blamed.
             ASSERT_TRUE(rig.printer.Register(&rig.editor("Table", "f1", "1"), true));
             ASSERT_TRUE(rig.printer.Register(&rig.editor("TABLE", "f2", "2"), true));
         },
         std::nullopt, {refusedSave({{"TABLE", WouldNotLoadBack}})}, 1, false},
        {"a registered control destroyed",
         [](StoreRig& rig) {
             registerOne(rig, "a", "f", "1");
             registerOne(rig, "b", "f", "2");
             // The object no longer exists when the save runs, yet the box must still name it "a",
             // so the name has to be known from registration.
             rig.editors.front().reset();
         },
         std::nullopt, {refusedSave({{"a", "its members could not be read"}})}, 1, false},
        {"a member gone after registering",
         [](StoreRig& rig) {
             // A bare QObject whose members are all dynamic properties, so one can be taken away
             // later. The printer is its parent and deletes it with the rig.
             auto* control = new QObject(&rig.printer);
             for (const char* m : {"UCPT_Name", "UCPT_Format", "UCPT_Descriptor", "Text"})
                 control->setProperty(m, "x");
             ASSERT_TRUE(rig.printer.Register(control));
             // Setting a dynamic property to an invalid QVariant removes it, so Text is missing
             // afterwards and not merely empty.
             control->setProperty("Text", QVariant());
         },
         std::nullopt, {refusedSave({{"x", "its members could not be read"}})}, 1, false},
    };
    for (const auto& c : cases) {
        // A fresh rig for each case keeps registered controls, boxes and files of one case out of
        // the next.
        StoreRig rig;
        c.setup(rig);
        const QString target = c.answer && !c.answer->isEmpty() ? rig.path(*c.answer) : rig.path("out.cfg");
        // Planted in every case: a refused save must leave these bytes alone, and an accepted one
        // must replace them.
        rig.writeBytes(target, "old");
        // With no answer in the case nothing is scripted, and the check on dialogs.asked then
        // expects no request at all.
        if (c.answer && c.answer->isEmpty())
            rig.dialogs.cancel();
        else if (c.answer)
            rig.dialogs.choose(target);
        rig.printer.Save_Click();

        EXPECT_EQ(rig.dialogs.asked.size(), c.answer ? 1 : 0) << c.what;
        EXPECT_EQ(rig.boxes.texts(), c.messages) << c.what;
        EXPECT_EQ(rig.boxes.beeps(), c.beeps) << c.what;
        const QByteArray bytes = rig.bytesOf(target);
        if (c.saved)
            EXPECT_TRUE(bytes.startsWith("\"%0%KT-Test%0%\r\n")) << c.what;
        else
            EXPECT_EQ(bytes, "old") << c.what;
        EXPECT_EQ(QDir(rig.folder.path()).entryList(QDir::Files).size(), 1) << c.what << ": no file left beside";
    }
}

TEST_F(Saving, UnwritableFolderLeavesTheOldFileIntact)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not bind root; the file-size case below covers a failed write";
    registerOne(*this, "a", "f", "1");
    const QString sub = path("locked");
    ASSERT_TRUE(QDir().mkdir(sub));
    writeBytes(sub + "/out.cfg", "old");
    // Only the folder loses its write permission, not out.cfg itself. The save fails because it
    // first writes a temporary file beside the target; writing in place would still have
    // succeeded.
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    dialogs.choose(sub + "/out.cfg");
    printer.Save_Click();
    // Restored before the checks, as the files in the folder can be deleted only while it is
    // writable.
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(boxes.texts(), QStringList{SaveFailed});
    EXPECT_EQ(boxes.beeps(), 1);
    EXPECT_EQ(bytesOf(sub + "/out.cfg"), "old");
}

// Writing stops part-way (as on a full disk): the process may write files of
// at most 64 bytes while the store saves.
TEST_F(Saving, FailedWriteLeavesTheOldFileIntact)
{
    // The header line "%0%KT-Test%0% with its opening quote and line break takes 16 bytes, so the
    // 200 characters of this value carry the file well past the 64-byte limit.
    registerOne(*this, "a", "f", QString(200, 'x'));
    writeBytes(path("out.cfg"), "old");
    dialogs.choose(path("out.cfg"));

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // SIGXFSZ ends the process by default. Ignoring it before the limit is lowered turns the
    // oversized write into an ordinary error that the store can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit drops. The hard limit stays as it was, so the process may raise the soft
    // one again afterwards.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    printer.Save_Click();
    // The limit holds for the whole process, so it is lifted before anything else writes a file,
    // and the signal handler comes back only once the limit is gone.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(boxes.texts(), QStringList{SaveFailed});
    EXPECT_EQ(boxes.beeps(), 1);
    EXPECT_EQ(bytesOf(path("out.cfg")), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"out.cfg"});
}

TEST_F(Saving, ASavedFileReplacesTheOldOne)
{
    registerOne(*this, "a", "f", "1");
    // Far longer than the new content, so any old bytes left behind the new ones would break the
    // exact comparison.
    writeBytes(path("out.cfg"), QByteArray(5000, 'o'));
    dialogs.choose(path("out.cfg"));
    printer.Save_Click();
    // The full layout for one control: device, then descriptor "d" with its line break, name "a",
    // format "f" and text "1", each between its own pair of markers, and a closing quote on the
    // last line.
    EXPECT_EQ(bytesOf(path("out.cfg")), "\"%0%KT-Test%0%\r\n%1%d\r\n%1%\r\n%2%a%2%\r\n%3%f%3%\r\n%4%1%4%\r\n\"\r\n");
}

TEST_F(Saving, TraceModeShowsEachControlSaved)
{
    registerOne(*this, "a", "f", "1");
    registerOne(*this, "b", "f", "2");
    printer.setTrace(true);
    dialogs.choose(path("out.cfg"));
    printer.Save_Click();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(boxes.texts(), (QStringList{"Control found!", "Control found!"}));
}

TEST_F(Saving, FileDialogOpensInTheDocumentsFolderWhenTheHostNamesNone)
{
    pelmark::XPrinter store;
    // The host answers by writing through the reference parameters. This one fills in the device
    // and leaves the folder untouched, which makes the store fall back to the documents folder.
    QObject::connect(&store, &pelmark::XPrinter::SetDevice, [](QString& device, QString&) { device = "KT-Test"; });
    FakeEditor e("a", "f", "1");
    ASSERT_TRUE(store.Register(&e));
    // Cancelling still records the request, so the folder can be checked without writing into the
    // user's real documents.
    dialogs.cancel();
    store.Save_Click();
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked[0].initialFolder, lns::documentsFolder());
}

// A host that answers SetDevice through a slot connected by name.
class NamedHost : public QObject {
    Q_OBJECT
public:
    QString device;
    QString folder;
public Q_SLOTS:
    // Found by name at run time, so the method must stay a slot and keep its parameter types. The
    // class is declared in a .cpp file, hence the .moc include at the end.
    void answer(QString& Device, QString& InitDir)
    {
        Device = device;
        InitDir = folder;
    }
};

TEST_F(Saving, SetDeviceCanBeAnsweredByMemberName)
{
    pelmark::XPrinter store;
    NamedHost host;
    host.device = "KT-Named";
    host.folder = folder.path();
    // The SIGNAL and SLOT strings are matched only at run time; a mismatch makes connect return
    // false, not fail to compile, so the result is asserted.
    ASSERT_TRUE(QObject::connect(&store, SIGNAL(SetDevice(QString&,QString&)), &host, SLOT(answer(QString&,QString&))));
    FakeEditor e("a", "f", "1");
    ASSERT_TRUE(store.Register(&e));
    dialogs.choose(path("named.cfg"));
    store.Save_Click();
    // Together with the next check this shows that both references were filled: the device reaches
    // the file's header and the folder reaches the dialog.
    EXPECT_TRUE(bytesOf(path("named.cfg")).startsWith("\"%0%KT-Named%0%\r\n"));
    EXPECT_EQ(dialogs.asked[0].initialFolder, folder.path());
}

} // namespace

#include "test_save.moc"
