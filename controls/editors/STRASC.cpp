/*
 * Edits a text of limited length in a single field. The limit is kept in the field itself:
 * RangeMax, Text, its padding and the tooltip all take it from maxLength(). A limit from the host
 * goes through setRangeMax, which brings it into 0 to 31, while a stored one goes straight to
 * setMaxLength.
 */
#include "controls/editors/STRASC.h"

#include "controls/core/NumberText.h"
#include "controls/core/Units.h"
#include "controls/editors/ControlFactory.h"

#include <QLabel>

#include <algorithm>

namespace orvalis {

namespace {
const EditorIdentity identity{"SNVT_str_asc", 36, "UCPTStrAscii", "UCPTStrAscii_", {1305, 345}};
constexpr int NewLength = 30;
constexpr int StoredLength = 31; // a stored editor without the property
constexpr int MaxLength = 31;

const ControlClass registration("STRASC", &createOf<STRASC>);
} // namespace

STRASC::STRASC(QWidget* parent) : EditorFrame(identity, parent)
{
    // The display format is one "c" per character: the text as entered.
    setMaxLength(NewLength);
    unitLabel()->setText(UnitText(Unused));
}

void STRASC::setMaxLength(int length)
{
    // A stored limit arrives here unchecked, so a negative one is raised to 0.
    field()->setMaxLength(std::max(length, 0));
}

QString STRASC::text() const
{
    const QString t = field()->fieldText();
    const int width = field()->maxLength();
    // With a limit of 5, "abc" reads back with two blanks after it.
    return t.size() <= width ? t.leftJustified(width, QLatin1Char(' ')) : t;
}

bool STRASC::setText(const QString& newText)
{
    showNormalBack();
    if (newText.isEmpty())
        return false; // an editor is emptied only by typing
    const int width = field()->maxLength();
    // A text that is too long is cut and marked, and raiseChange is not called: with a limit of 5,
    // "ABCDEFG" leaves "ABCDE".
    if (newText.size() > width) {
        field()->setFieldText(newText.left(width));
        showWarningBack();
    } else {
        field()->setFieldText(newText);
        raiseChange(newText);
    }
    markChanged(QStringLiteral("Text"));
    return true;
}

bool STRASC::setRangeMax(const QVariant& limit)
{
    std::optional<Fixed> value;
    if (limit.typeId() == QMetaType::QString)
        value = readFixed(limit.toString(), numberLocale());
    else if (limit.isValid() && limit.typeId() != QMetaType::Bool && limit.canConvert<double>())
        value = Fixed::fromDouble(limit.toDouble());
    if (!value)
        return refuse(QStringLiteral("RangeMax"), limit);
    const qint64 whole = value->toWhole(); // 30.5 gives 30, 29.5 gives 30
    // 0 is a valid limit; -1 and 40 both give 31.
    setMaxLength(whole < 0 || whole > MaxLength ? MaxLength : int(whole));
    markChanged(QStringLiteral("RangeMax"));
    return true;
}

QString STRASC::toolTipText() const
{
    // The tip names the index of the last character, one less than the length: a limit of 30 shows
    // char[29].
    return QStringLiteral("Type Range: char[0]...char[%1] Type Resolution: 1").arg(field()->maxLength() - 1);
}

void STRASC::initTypeProperties() {}

QList<StoredProperty> STRASC::storedProperties()
{
    // No font is stored: a loaded editor keeps the field's design font.
    QList<StoredProperty> list{
        storedWarningColor(),
        storedEnabled(),
        storedUnit(Unused),
        {QStringLiteral("RangeMax"), QVariant(short(StoredLength)), [this] { return rangeMax(); },
         [this](const QVariant& v) { setMaxLength(v.toInt()); }},
        storedForeColor(),
        storedActiveColor(),
        storedHeight(),
    };
    list += storedUcpt();
    list += storedText(QString());
    return list;
}

QString STRASC::descriptor() const
{
    return shortDescriptor(QStringLiteral(" see LON :  SNVT_str_asc (36)") + QString(51, QLatin1Char(' ')));
}

} // namespace orvalis
