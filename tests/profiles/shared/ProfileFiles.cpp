/*
 * Drives a profile's window through its own buttons and reads the outcome from a separate lns
 * process, so a value is checked on the device and not only in the editors. Configuration files
 * are searched as text, by the %2% marks around a name and the %4% marks around a value. State
 * texts are built from bit numbers and parsed back, which the locked-bit check uses to set, edit
 * and compare one property.
 */
#include "ProfileFiles.h"

#include "common/LateBinding.h"

#include "controls/composite/SHAPE_STATE_X.h"
#include "framework/window/Binding.h"
#include "framework/window/fMain.h"
#include "support/DemoDevice.h"
#include "support/TempRoot.h"

#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace profiletest {

QByteArray ConfigFiles::write(fw::fMain& window, const QString& name)
{
    // The path has to be chosen before the click, as the click runs the button's handler before it
    // returns.
    m_dialogs.choose(path(name));
    window.Command1()->click();
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ConfigFiles::read(fw::fMain& window, const QString& name)
{
    m_dialogs.choose(path(name));
    window.Command2()->click();
}

QStringList entryNames(const QByteArray& file)
{
    QStringList names;
    // Each match uses up both of its marks, so "%2%A%2%x%2%B%2%" gives A and B, not the "x"
    // between them.
    auto it = QRegularExpression(QStringLiteral("%2%(.*?)%2%")).globalMatch(QString::fromLatin1(file));
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

QByteArray withEntryValue(const QByteArray& file, const QString& name, const QByteArray& value)
{
    // The name part stops at a percent sign or line end, so `name` must lie inside one pair of
    // marks; the lazy parts after it may cross lines.
    const QRegularExpression entry(QStringLiteral("%2%[^%\r\n]*") + QRegularExpression::escape(name)
                                   + QStringLiteral("[^%\r\n]*%2%.*?%4%(.*?)%4%\r\n"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromLatin1(file);
    const QRegularExpressionMatch m = entry.match(text);
    if (!m.hasMatch())
        return {};
    // Latin-1 turns each byte into one character, so offsets found in the text also fit the bytes.
    // Only the first matching entry changes.
    QByteArray edited = file;
    return edited.replace(m.capturedStart(1), m.capturedLength(1), value);
}

QStringList editorStates(const fw::fMain& window)
{
    QStringList states;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const auto name = lns::textMember(w, "UCPT_Name");
        if (!name)
            continue;
        states << *name + QLatin1Char(' ') + lns::textMember(w, "Text").value_or(QString()) + QLatin1Char(' ')
                + lns::textMember(w, "ForeColor").value_or(QString());
    }
    return states;
}

QString fullKey(const fw::RowSpec& row)
{
    fw::NvCpEntry e;
    e.Owner = row.Owner;
    e.Name = row.Name;
    e.Address = row.Address;
    return fw::ucptNameKey(e);
}

QString cpOnDevice(const QString& deviceName, const QString& cpPath)
{
    QProcess lns;
    lns.start(lnstest::builtProgram(QStringLiteral("lns")),
              {QStringLiteral("cp"), QStringLiteral("get"), QStringLiteral("Demo"), deviceName, cpPath});
    // A run of over 30 seconds is ended and gives an empty string.
    if (!lns.waitForFinished(30000)) {
        lns.kill();
        lns.waitForFinished();
        return {};
    }
    return QString::fromUtf8(lns.readAllStandardOutput()).trimmed();
}

QString stateWithBits(std::initializer_list<int> bits)
{
    // Bit 0 is the leftmost flag; bits must lie in 0 to 15.
    QStringList flags(16, QStringLiteral("0"));
    for (int bit : bits)
        flags[bit] = QStringLiteral("1");
    return flags.join(QLatin1Char(','));
}

QList<int> bitsOf(const QString& state)
{
    QList<int> bits;
    const QStringList flags = state.split(QLatin1Char(','));
    // A shorter text gives just the bits it has; flags past the sixteenth are ignored.
    for (int bit = 0; bit < std::min<int>(16, int(flags.size())); ++bit)
        if (flags[bit].trimmed() == QLatin1String("1"))
            bits << bit;
    return bits;
}

void expectLockedBitKeptOnApply(lnstest::DemoDevice& device, const QString& deviceName, const QString& cpPath,
                                int lockedBit, int editedBit)
{
    device.setCpValue(cpPath, stateWithBits({lockedBit}));
    device.configure();
    auto* editor = qobject_cast<orvalis::SHAPE_STATE_X*>(device.control(QStringLiteral("SHAPE_STATE_X1"), 0));
    ASSERT_NE(editor, nullptr);
    // The locked bit shows the device's value and cannot be changed.
    EXPECT_FALSE(editor->bitBox(lockedBit)->isEnabled());
    EXPECT_TRUE(editor->bitBox(lockedBit)->isChecked());
    ASSERT_TRUE(editor->bitBox(editedBit)->isEnabled());
    editor->bitBox(editedBit)->click();
    // A disabled button ignores click(), so this is checked first.
    ASSERT_TRUE(device.window().cmdApply()->isEnabled());
    device.window().cmdApply()->click();
    // bitsOf returns ascending bits, so edited 1 and locked 9 must compare as 1, 9 whichever is
    // larger.
    QList<int> expected{editedBit, lockedBit};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(bitsOf(cpOnDevice(deviceName, cpPath)), expected) << cpOnDevice(deviceName, cpPath).toStdString();
}

} // namespace profiletest
