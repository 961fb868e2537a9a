/*
 * Carries a value between the user, outside parties, the property bag and the edit fields, and
 * leaves to the derived editor how a text becomes a value. A typed key goes from the field through
 * reportUserEdit to KeyPress, leaving a field goes to fieldLeft, and an outside value passes
 * fileValueText (when it is from a file) and takeExternValue on its way to setText. Whether there
 * is a value at all is kept in m_hasValue, apart from the field texts. Loading and saving walk the
 * same list from storedProperties, so a property added there takes part in both.
 */
#include "controls/editors/EditorFrame.h"

#include "common/Twips.h"
#include "controls/core/NumberText.h"
#include "controls/core/Units.h"
#include "controls/editors/UserNumberLocale.h"

#include <QLabel>
#include <QMetaClassInfo>
#include <QMetaMethod>
#include <QResizeEvent>
#include <QtDebug>

namespace orvalis {

// identity.fieldCount must be at least 1: the first field supplies the normal background and the
// focus proxy, and is the one field() returns by default. The fields and the label are children of
// the editor, so Qt deletes them with it.
EditorFrame::EditorFrame(const EditorIdentity& identity, QWidget* parent)
    : QWidget(parent)
    , m_identity(identity)
    , m_ucptFormat(QString::fromLatin1(identity.ucptFormat))
    , m_ucptName(QString::fromLatin1(identity.ucptName))
{
    for (int i = 0; i < identity.fieldCount; ++i) {
        auto* f = new EditField(this);
        // The first field is "txt" without a number and the second "txt2", since i = 1 gives the
        // suffix 2.
        f->setObjectName(i == 0 ? QStringLiteral("txt") : QStringLiteral("txt%1").arg(i + 1));
        f->setTextColor(lns::Colors::Black);
        connect(f, &EditField::userEdit, this, [this](short& key) { reportUserEdit(key); });
        // The lambda calls the virtual fieldLeft when the signal comes, so the derived editor's
        // override runs although the connection is made before that part is built.
        connect(f, &EditField::left, this, [this, f] { fieldLeft(f); });
        m_fields.append(f);
    }
    m_normalBackColor = m_fields.front()->backColor();
    if (identity.unitLabel) {
        m_unitLabel = new QLabel(this);
        m_unitLabel->setObjectName(QStringLiteral("lblUnit"));
    }
    setFocusProxy(m_fields.front());
    resize(lns::twipsToPixels(identity.extentTwips.width()), lns::twipsToPixels(identity.extentTwips.height()));
    // A hidden widget gets its resize event only when shown: lay out now, so
    // the stored height is right before that. An editor with its own layout
    // lays out again in its constructor.
    EditorFrame::layoutConstituents();
}

EditorFrame::~EditorFrame()
{
    // QWidget's destructor moves the focus away from a field: by then the
    // editor is gone, so the fields must no longer reach it.
    for (EditField* f : m_fields) {
        f->disconnect(this);
        // An empty format tests false in the field's showText, which then shows the plain text
        // instead of calling a function that may still refer to the editor.
        f->setDisplayFormat(nullptr);
    }
}

QString EditorFrame::text() const { return field()->fieldText(); }

// setText alone does not touch m_hasValue. A refused text leaves the flag as it was, so an editor
// emptied by ClearValue still counts as having no value.
bool EditorFrame::writeText(const QString& text)
{
    const bool taken = setText(text);
    if (taken)
        m_hasValue = true;
    return taken;
}

// Works on the fields directly because setText does not take an empty text. No KeyPress or Change
// is raised here, and a raw value kept by the derived editor is not reset.
void EditorFrame::ClearValue()
{
    for (EditField* f : m_fields)
        f->setFieldText(QString());
    m_hasValue = false;
}

std::optional<QString> EditorFrame::fileValueText(const QString& value) const
{
    // The decimal mark is converted before the check because readsAsValue reads the user's locale:
    // with a decimal comma, "21.5" is checked and handed on as "21,5".
    const QString local = holdsNumber() ? fileNumberText(value, numberLocale()) : value;
    if (!readsAsValue(local))
        return std::nullopt;
    return local;
}

bool EditorFrame::readsAsValue(const QString&) const { return true; }

// A value passes three stages: reading it as file text, taking it, and reporting the result. Only
// an applied value gets the edited colour and KeyPress; a refused one goes to refuse with the text
// as the caller gave it.
bool EditorFrame::Modify_byExtern(const QString& fileOrLocalValue, bool fromFile)
{
    if (fromFile && fileOrLocalValue.isEmpty()) {
        setText(fileOrLocalValue); // an empty Text leaves the value as it is
        return true;
    }
    const std::optional<QString> value = fromFile ? fileValueText(fileOrLocalValue) : fileOrLocalValue;
    // A file text that could not be read becomes Refused here, so an Unchanged result below
    // implies that value holds a text and may be dereferenced.
    ExternResult result = value ? takeExternValue(*value) : ExternResult::Refused;
    // An editor that shows no value takes even the text it held before.
    if (result == ExternResult::Unchanged && !m_hasValue)
        result = setText(*value) ? ExternResult::Applied : ExternResult::Refused;
    if (result == ExternResult::Applied)
        m_hasValue = true;
    switch (result) {
    case ExternResult::Unchanged:
        return true;
    case ExternResult::Refused:
        refuse(QStringLiteral("Modify_byExtern"), fileOrLocalValue);
        return false;
    case ExternResult::Applied:
        break;
    }
    // The colour is set before KeyPress so that a receiver already finds the value marked as
    // edited. It also raises PropertyChanged for ForeColor.
    setForeColor(m_activeColor);
    // No key is waiting to be typed, so whatever a receiver writes into this variable is dropped.
    short key = 0;
    Q_EMIT KeyPress(key);
    return true;
}

// Compares texts, not numbers: "on" equals "ON" and stays Unchanged, but "1.0" against a shown
// "1.00" goes through setText and can count as Applied.
EditorFrame::ExternResult EditorFrame::takeExternValue(const QString& value)
{
    if (value.compare(text(), Qt::CaseInsensitive) == 0)
        return ExternResult::Unchanged;
    return setText(value) ? ExternResult::Applied : ExternResult::Refused;
}

// Follows the branches of Modify_byExtern, including the empty file value that succeeds. A change
// to the rules there must be repeated here, or the answer given in advance no longer fits.
bool EditorFrame::Accepts_byExtern(const QString& value, bool fromFile) const
{
    if (!fromFile)
        return acceptsExternValue(value);
    if (value.isEmpty())
        return true;
    const std::optional<QString> local = fileValueText(value);
    return local && acceptsExternValue(*local);
}

bool EditorFrame::acceptsExternValue(const QString& value) const
{
    // The equal text comes first because takeExternValue answers Unchanged for it without asking
    // setText; acceptsText need not approve it.
    return value.compare(text(), Qt::CaseInsensitive) == 0 || acceptsText(value);
}

bool EditorFrame::EndEdit()
{
    for (EditField* f : m_fields) {
        // The window's focusWidget still names the field while a menu or another window holds the
        // keyboard focus, where hasFocus would be false.
        if (f->window()->focusWidget() == f) {
            // The focus stays in the field, so really leaving it later calls fieldLeft again. An
            // override must cope with a second call on a text it has already handled.
            fieldLeft(f);
            return true;
        }
    }
    return false;
}

void EditorFrame::fieldLeft(EditField*) {}

void EditorFrame::raiseChange(const QString& raw) { Q_EMIT Change(raw); }

bool EditorFrame::changeHeard() const
{
    // The signal's method is the same for every editor: looked up once.
    static const QMetaMethod change = QMetaMethod::fromSignal(&EditorFrame::Change);
    return isSignalConnected(change);
}

// keyAscii refers to the variable in the field's key handler, so a code written by a KeyPress
// receiver gets back there before the character is inserted. The value flag and the colours are
// set first and stay so even when the receiver discards the key with 0.
void EditorFrame::reportUserEdit(short& keyAscii)
{
    m_hasValue = true;
    // An edit in one field marks them all, and a warning background left by an earlier entry is
    // cleared.
    for (EditField* f : m_fields) {
        f->setBackColor(m_normalBackColor);
        f->setTextColor(m_activeColor);
    }
    Q_EMIT KeyPress(keyAscii);
}

void EditorFrame::showNormalBack(EditField* f) { (f ? f : field())->setBackColor(m_normalBackColor); }
void EditorFrame::showWarningBack(EditField* f) { (f ? f : field())->setBackColor(m_warningColor); }

// The result is a constant false, so a setter can log, signal and fail in one return statement.
bool EditorFrame::refuse(const QString& member, const QVariant& value)
{
    qWarning().noquote() << metaObject()->className() << member << "did not take the value" << value.toString();
    Q_EMIT Refused(member, value);
    return false;
}

const NumberLocale& EditorFrame::numberLocale() { return userNumberLocale(); }

QString EditorFrame::passedInNumber(const QString& text)
{
    // Normalizing works on a copy; the caller's text stays as it was typed.
    QString normalized = text;
    return NormalizeNumberText(normalized, numberLocale());
}

void EditorFrame::setUcptOption(bool on)
{
    m_ucptOption = on;
    markChanged(QStringLiteral("UCPT_Option"));
}

void EditorFrame::setUcptFormat(const QString& format)
{
    m_ucptFormat = format;
    markChanged(QStringLiteral("UCPT_Format"));
}

void EditorFrame::setUcptName(const QString& name)
{
    m_ucptName = name;
    markChanged(QStringLiteral("UCPT_Name"));
}

void EditorFrame::setUcptKennung(const QString& kennung)
{
    m_ucptKennung = kennung;
    markChanged(QStringLiteral("UCPT_Kennung"));
}

bool EditorFrame::fieldEnabled() const { return field()->isEnabled(); }

void EditorFrame::setFieldEnabled(bool on)
{
    for (EditField* f : m_fields)
        f->setEnabled(on);
    markChanged(QStringLiteral("Enabled"));
}

QFont EditorFrame::fieldFont() const { return field()->font(); }

void EditorFrame::setFieldFont(const QFont& font)
{
    for (EditField* f : m_fields)
        f->setFont(font);
    if (m_unitLabel)
        m_unitLabel->setFont(font);
    markChanged(QStringLiteral("Font"));
}

// Only later warnings use the new colour: a field already on the warning background keeps the old
// one until its background is set again.
void EditorFrame::setWarningColor(lns::ColorNumber color)
{
    m_warningColor = color;
    markChanged(QStringLiteral("WarningColor"));
}

void EditorFrame::setActiveColor(lns::ColorNumber color)
{
    m_activeColor = color;
    markChanged(QStringLiteral("ActiveColor"));
}

lns::ColorNumber EditorFrame::foreColor() const { return field()->textColor(); }

void EditorFrame::setForeColor(lns::ColorNumber color)
{
    for (EditField* f : m_fields)
        f->setTextColor(color);
    markChanged(QStringLiteral("ForeColor"));
}

lns::ColorNumber EditorFrame::backColor() const { return field()->backColor(); }

// The code is not stored anywhere but read back from the label's text, so UnitCode must recognise
// what UnitText wrote. An editor without a label answers Unused.
qint32 EditorFrame::unitCode() const { return m_unitLabel ? UnitCode(m_unitLabel->text()) : qint32(Unused); }

void EditorFrame::setUnitCode(qint32 code)
{
    if (m_unitLabel)
        m_unitLabel->setText(UnitText(code));
    markChanged(QStringLiteral("Unit"));
}

QString EditorFrame::toolTipText() const { return QString(); }

void EditorFrame::updateToolTips() { field()->setToolTip(toolTipText()); }

// --- design-time properties -------------------------------------------------

void EditorFrame::initProperties()
{
    m_ucptOption = false;
    m_ucptFormat = QString::fromLatin1(m_identity.ucptFormat);
    m_ucptName = QString::fromLatin1(m_identity.ucptName);
    m_ucptKennung = QStringLiteral("0");
    m_warningColor = lns::Colors::Warning;
    // Takes the colour the field has at this moment as the normal one, so the field must not be
    // showing a warning when this runs.
    m_normalBackColor = field()->backColor();
    m_activeColor = lns::Colors::Edited;
    // Comes last so that an editor type can replace the defaults set above.
    initTypeProperties();
}

// Applies the entries in list order, with the default for a name the bag lacks. The frame's
// entries write members and fields directly instead of calling the setters, so loading them raises
// no PropertyChanged. What depends on several properties belongs in afterLoad.
void EditorFrame::readProperties(const lns::PropertyBag& bag)
{
    for (const StoredProperty& p : storedProperties())
        p.set(bag.read(p.name, p.defaultValue));
    afterLoad();
}

void EditorFrame::writeProperties(lns::PropertyBag& bag) const
{
    // Building the list needs no change of the editor; its accessors only read.
    for (const StoredProperty& p : const_cast<EditorFrame*>(this)->storedProperties()) {
        if (p.alwaysWritten)
            bag.write(p.name, p.get());
        else
            bag.write(p.name, p.get(), p.defaultValue);
    }
    afterSave();
}

QList<StoredProperty> EditorFrame::storedProperties()
{
    QList<StoredProperty> list{storedWarningColor(), storedEnabled(), storedFont(), storedForeColor(),
                               storedActiveColor(), storedHeight()};
    list += storedUcpt();
    list += storedText(QString());
    return list;
}

StoredProperty EditorFrame::storedWarningColor()
{
    // The colour is stored as a signed 32-bit number. Reading it through 64 bits accepts a
    // negative number as well as a large unsigned one before the cast.
    return {QStringLiteral("WarningColor"), QVariant(qint32(lns::Colors::Warning)),
            [this] { return QVariant(qint32(m_warningColor)); },
            [this](const QVariant& v) { m_warningColor = lns::ColorNumber(v.toLongLong()); }};
}

StoredProperty EditorFrame::storedEnabled()
{
    return {QStringLiteral("Enabled"), QVariant(true), [this] { return QVariant(fieldEnabled()); },
            [this](const QVariant& v) {
                for (EditField* f : m_fields)
                    f->setEnabled(v.toBool());
            },
            true};
}

StoredProperty EditorFrame::storedFont()
{
    // The default is an invalid QVariant, which converts to no font. A string is turned away too,
    // although Qt could convert it to a QFont.
    return {QStringLiteral("Font"), QVariant(), [this] { return QVariant(fieldFont()); },
            [this](const QVariant& v) {
                // A bag without a font keeps the field's current one.
                if (!v.canConvert<QFont>() || v.typeId() == QMetaType::QString)
                    return;
                for (EditField* f : m_fields)
                    f->setFont(v.value<QFont>());
                if (m_unitLabel)
                    m_unitLabel->setFont(field()->font());
            },
            true};
}

StoredProperty EditorFrame::storedUnit(qint32 defaultCode)
{
    return {QStringLiteral("Unit"), QVariant(defaultCode), [this] { return QVariant(unitCode()); },
            [this](const QVariant& v) {
                if (m_unitLabel)
                    m_unitLabel->setText(UnitText(v.toInt()));
            }};
}

StoredProperty EditorFrame::storedForeColor()
{
    return {QStringLiteral("ForeColor"), QVariant(qint32(0)), [this] { return QVariant(qint32(foreColor())); },
            [this](const QVariant& v) {
                for (EditField* f : m_fields)
                    f->setTextColor(lns::ColorNumber(v.toLongLong()));
            }};
}

StoredProperty EditorFrame::storedActiveColor()
{
    return {QStringLiteral("ActiveColor"), QVariant(qint32(lns::Colors::Edited)),
            [this] { return QVariant(qint32(m_activeColor)); },
            [this](const QVariant& v) { m_activeColor = lns::ColorNumber(v.toLongLong()); }};
}

StoredProperty EditorFrame::storedHeight()
{
    // Stored in twips: where a pixel is 15 twips, the default 345 stands for 23 pixels. Only the
    // fields and the label are resized, not the editor, so the next layout sets their heights from
    // the editor's own height again.
    return {QStringLiteral("Height"), QVariant(345.0f), [this] { return QVariant(float(lns::pixelsToTwips(field()->height()))); },
            [this](const QVariant& v) {
                const int px = lns::twipsToPixels(int(v.toFloat()));
                for (EditField* f : m_fields)
                    f->resize(f->width(), px);
                if (m_unitLabel)
                    m_unitLabel->resize(m_unitLabel->width(), field()->height());
            }};
}

QList<StoredProperty> EditorFrame::storedUcpt()
{
    return {
        {QStringLiteral("UCPT_Option"), QVariant(false), [this] { return QVariant(m_ucptOption); },
         [this](const QVariant& v) { m_ucptOption = v.toBool(); }},
        {QStringLiteral("UCPT_Format"), QVariant(QString::fromLatin1(m_identity.ucptFormat)),
         [this] { return QVariant(m_ucptFormat); }, [this](const QVariant& v) { m_ucptFormat = v.toString(); }},
        {QStringLiteral("UCPT_Name"), QVariant(QString::fromLatin1(m_identity.ucptName)),
         [this] { return QVariant(m_ucptName); }, [this](const QVariant& v) { m_ucptName = v.toString(); }},
        // Stored as a 32-bit number where the text is one.
        {QStringLiteral("UCPT_Kennung"), QVariant(qint32(0)),
         [this] {
             bool ok = false;
             const qint32 n = m_ucptKennung.toInt(&ok);
             // The initial "0" becomes the number 0 and so equals the default, while a text such
             // as "A1" is stored as text.
             return ok ? QVariant(n) : QVariant(m_ucptKennung);
         },
         [this](const QVariant& v) { m_ucptKennung = v.toString(); }},
    };
}

StoredProperty EditorFrame::storedText(const QString& defaultText)
{
    // Loading puts the text into the field without setText, so neither the raw value nor
    // m_hasValue follows from it here.
    return {QStringLiteral("Text"), QVariant(defaultText), [this] { return QVariant(field()->fieldText()); },
            [this](const QVariant& v) { field()->setFieldText(v.toString()); }};
}

// --- layout and show --------------------------------------------------------

void EditorFrame::layoutConstituents()
{
    // In twips, as the window pages place the editors: the field takes eight
    // tenths of the width, the unit label follows 25 twips to its right.
    const float w = float(lns::pixelsToTwips(width()));
    const float h = float(lns::pixelsToTwips(height()));
    const float fieldWidth = w / 10 * 8;
    // Adding a half before the cut to int rounds to the nearest twip: 34.5 becomes 35.
    const auto px = [](float twips) { return lns::twipsToPixels(int(twips + 0.5f)); };
    // Every field gets the same rectangle, so an editor with several fields has to place them in
    // its own override.
    for (EditField* f : m_fields)
        f->setGeometry(0, 0, px(fieldWidth), px(h));
    // At 1305 by 345 twips the field is 1044 wide and the label starts at 1069, 35 down and 276
    // high. Its width is that of the whole editor, so it runs past the right edge, where the
    // parent clips it.
    if (m_unitLabel)
        m_unitLabel->setGeometry(px(fieldWidth + 25), px(h / 10), px(w), px(h / 10 * 8));
}

void EditorFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A virtual call, unlike the one in the constructor: by now the derived editor's own layout
    // runs.
    layoutConstituents();
}

void EditorFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateToolTips();
}

QString memberHelp(const QObject* control, const char* member)
{
    const QMetaObject* meta = control->metaObject();
    const int index = meta->indexOfClassInfo(QByteArray("Help:") + member); // the most derived class first
    // The help texts contain umlauts, so they are decoded as UTF-8 rather than Latin-1.
    return index < 0 ? QString() : QString::fromUtf8(meta->classInfo(index).value());
}

// --- description texts ------------------------------------------------------

QString descriptorRuler()
{
    // Built once and then shared; with the leading blank the ruler is 80 characters long.
    static const QString ruler = QLatin1Char(' ') + QString(79, QLatin1Char('_'));
    return ruler;
}

QString descriptorText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

QString shortDescriptor(const QString& seeLine)
{
    return descriptorText({descriptorRuler(),
                           QStringLiteral(" SCPT/UCPT   Index   Measurement         Type Category          Type Size       "),
                           descriptorRuler(), seeLine, descriptorRuler()});
}

} // namespace orvalis
