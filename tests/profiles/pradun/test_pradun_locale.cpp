// A KT-Pradun configuration file carried between machines of the two decimal
// marks: Read File and Apply put the file's values on the device; one edited
// by hand with a value its editors cannot read is refused whole.
#include "PradunFixture.h"

#include "common/Locale.h"
#include "shared/ProfileFiles.h"
#include "support/LocaleMarks.h"

#include <QFile>
#include <QPushButton>

using namespace praduntest;

namespace {

// The value a file brings back (stored form, decimal point) and another one
// the device holds when the file is read.
struct PropertyCase {
    const char* path;
    const char* fileValue;
    const char* deviceValue;
};

const PropertyCase Properties[] = {
    {"F:0/C:0:49", "+75.5", "+60.0"},     // SCPTmaxSendTime
    {"N:7/C:0:45", "+12.5", "+10.0"},     // SCPTdriveTime of output 1
    {"N:8/C:0:45", "+7.5", "+20.0"},      // ... of output 2
    {"N:7/C:0:162", "+42.5", "+100.0"},   // SCPTdefScale of output 1: a percentage
    {"N:10/C:0:162", "+0.5", "+100.0"},   // ... of output 4
};

class PradunLocale : public PradunFixture {
protected:
    profiletest::ConfigFiles files;
};

} // namespace

TEST_F(PradunLocale, AFileWrittenUnderOneDecimalMarkAppliesTheSameValuesUnderTheOther)
{
    struct Case {
        const char* what;
        lns::LocaleSettings writing, reading;
    };
    const Case cases[] = {
        {"\".\" to \",\"", lnstest::pointLocale(), lnstest::commaLocale()},
        {"\",\" to \".\"", lnstest::commaLocale(), lnstest::pointLocale()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const PropertyCase& p : Properties)
            device.setCpValue(QString::fromLatin1(p.path), QString::fromLatin1(p.fileValue));
        lns::setLocaleOverride(c.writing);
        device.configure();
        const QByteArray file = files.write(window(), QStringLiteral("carried.cfg"));
        ASSERT_FALSE(file.isEmpty()) << device.process.boxes.texts().join('\n').toStdString();
        EXPECT_TRUE(file.contains(QByteArray("%4%+42") + char(c.writing.decimalMark.unicode()) + "5%4%"));

        for (const PropertyCase& p : Properties)
            device.setCpValue(QString::fromLatin1(p.path), QString::fromLatin1(p.deviceValue));
        lns::setLocaleOverride(c.reading);
        device.configure();
        const qsizetype boxesBefore = device.process.boxes.texts().size();
        files.read(window(), QStringLiteral("carried.cfg"));
        const QStringList shown = device.process.boxes.texts().mid(boxesBefore);
        ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
        EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Info: "))) << shown[0].toStdString();
        window().cmdApply_Click();

        for (const PropertyCase& p : Properties)
            EXPECT_EQ(profiletest::cpOnDevice(DeviceName, QString::fromLatin1(p.path)).toStdString(),
                      std::string(p.fileValue))
                << p.path;
    }
}

// The ZEV selector, never shown, is in every configuration file: a level
// name it does not know there refuses the file (it would otherwise have put
// ST_NUL on the device without a word), as a word for a time does.
TEST_F(PradunLocale, AHandEditedValueItsEditorCannotReadRefusesTheWholeFile)
{
    struct Case {
        const char* entry; // the part of its name that tells it
        const char* path;
        const char* value;
    };
    const Case cases[] = {
        {"ZEV:UCPTZEV|", "F:5/C:3:18", "ST_MAYBE"},
        {"NodeObject:SCPTmaxSendTime|", "F:0/C:0:49", "abc"},
    };
    lns::setLocaleOverride(lnstest::pointLocale());
    device.configure();
    const QByteArray written = files.write(window(), QStringLiteral("written.cfg"));
    ASSERT_FALSE(written.isEmpty()) << device.process.boxes.texts().join('\n').toStdString();
    const QStringList editors = profiletest::editorStates(window());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QByteArray edited = profiletest::withEntryValue(written, QString::fromLatin1(c.entry), c.value);
        ASSERT_FALSE(edited.isEmpty()) << c.entry;
        QFile f(files.path(QStringLiteral("edited.cfg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(edited);
        f.close();
        const QString before = profiletest::cpOnDevice(DeviceName, QString::fromLatin1(c.path));
        const qsizetype boxesBefore = device.process.boxes.texts().size();
        files.read(window(), QStringLiteral("edited.cfg"));

        const QStringList shown = device.process.boxes.texts().mid(boxesBefore);
        ASSERT_EQ(shown.size(), 2) << shown.join('\n').toStdString();
        EXPECT_TRUE(shown[1].startsWith(QStringLiteral("DUMP: UCPT-Objekt und UCPT-Control passen nicht zueinander")));
        EXPECT_TRUE(shown[1].contains(QStringLiteral("\r\nObject-Name   : ") + QString::fromLatin1(c.entry)))
            << shown[1].toStdString();
        EXPECT_EQ(profiletest::editorStates(window()), editors);
        EXPECT_FALSE(window().Modified);
        window().cmdApply_Click();
        EXPECT_EQ(profiletest::cpOnDevice(DeviceName, QString::fromLatin1(c.path)), before);
    }
}
