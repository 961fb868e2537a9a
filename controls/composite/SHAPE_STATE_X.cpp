/*
 * Shows a 16-bit state as a row of check boxes, box i for bit i, beside a label that carries the
 * unit, the colours and the enabled state. The value is held as box ticks, m_bits and m_text:
 * setText parses a text into all three, while boxClicked rebuilds number and text from the ticks.
 * Modify_byExtern goes through setText, then marks the value as edited and raises KeyPress as a
 * click does. The bit mask and the label's enabled state together decide which boxes can be
 * edited, and a mask loaded from the property bag takes effect when the control is shown.
 */
#include "controls/composite/SHAPE_STATE_X.h"

#include "common/Twips.h"
#include "controls/core/StateText.h"
#include "controls/core/Units.h"
#include "controls/editors/ControlFactory.h"
#include "controls/editors/EditorFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QtDebug>

namespace orvalis {

namespace {
const ControlClass registration("SHAPE_STATE_X", &createOf<SHAPE_STATE_X>);

// Box 15 starts at 15 * 240 = 3600 twips and ends at 3855, left of the label at 4200. Neighbouring
// boxes overlap by 15 twips because the width exceeds the pitch.
constexpr int BoxPitch = 240;   // twips from one box to the next
constexpr int BoxWidth = 255;
constexpr int DesignHeight = 285;
// The label starts as high as the control, the height a stored control
// without "Height" takes, so a new control stores no height of its own.
const QRect labelPlace = lns::twipsRect(4200, 0, 735, DesignHeight);
const char* const UcptFormat = "UCPTState";
const char* const UcptName = "UCPTState_";
} // namespace

SHAPE_STATE_X::SHAPE_STATE_X(QWidget* parent)
    : QWidget(parent)
    , m_text(emptyStateText())
    , m_bitMask(emptyStateText())
    , m_ucptFormat(QString::fromLatin1(UcptFormat))
    , m_ucptName(QString::fromLatin1(UcptName))
{
    for (int i = 0; i < StateBits; ++i) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        box->setGeometry(lns::twipsRect(BoxPitch * i, 0, BoxWidth, DesignHeight));
        box->setToolTip(QStringLiteral("bit %1").arg(i));
        // A click or the space bar: what the user does to a box.
        connect(box, &QCheckBox::clicked, this, &SHAPE_STATE_X::boxClicked);
        // Boxes are appended in bit order; the rest of the class relies on m_boxes[i] standing for
        // bit i.
        m_boxes.append(box);
    }
    m_label = new QLabel(UnitText(States), this);
    m_label->setObjectName(QStringLiteral("lblUnit"));
    m_label->setGeometry(labelPlace);
    // Without this the label would not paint the Window colour that paintLabel sets, and the
    // warning background would stay invisible.
    m_label->setAutoFillBackground(true);
    paintLabel();
    resize(lns::twipsToPixels(5310), lns::twipsToPixels(DesignHeight));
    // Has to come after the boxes and the label exist, since enableBoxes reads the label's enabled
    // state.
    applyBitMask(m_bitMask); // no host mask yet: every bit locked
}

// --- the value --------------------------------------------------------------

bool SHAPE_STATE_X::setText(const QString& newText)
{
    // A text that trims to nothing leaves value and colours alone and returns false; an unreadable
    // one also keeps the old value but turns the label to the warning colour.
    const QString trimmed = trimmedStateText(newText);
    bool taken = false;
    if (!trimmed.isEmpty()) {
        if (const std::optional<quint16> bits = readStateFlags(trimmed)) {
            // Bit 0 is the lowest: a value of 5 ticks boxes 0 and 2. setChecked does not emit
            // clicked, so boxClicked does not run and no KeyPress is raised.
            for (int i = 0; i < StateBits; ++i)
                m_boxes[i]->setChecked((*bits >> i) & 1u);
            // Number, text and m_hasValue are all updated before Change is emitted, so a handler
            // that reads the control back sees the new value.
            m_bits = *bits;
            m_text = trimmed;
            taken = true;
            m_hasValue = true;
            Q_EMIT Change(rawValue());
        } else {
            // The colour is copied, so a later change of WarningColor does not recolour a label
            // that already shows the warning.
            m_backColor = m_warningColor;
            paintLabel();
        }
    }
    // Raised for a text that was not taken as well; the return value is what tells the two apart.
    markChanged(QStringLiteral("Text"));
    return taken;
}

void SHAPE_STATE_X::ClearValue()
{
    // Only the ticks and m_hasValue change. m_bits and m_text keep the last value, and no Change
    // or KeyPress is raised.
    for (int i = 0; i < StateBits; ++i)
        m_boxes[i]->setChecked(false);
    m_hasValue = false;
}

bool SHAPE_STATE_X::Modify_byExtern(const QString& value, bool fromFile)
{
    if (fromFile && trimmedStateText(value).isEmpty()) {
        setText(value); // an empty Text leaves the value as it is
        return true;
    }
    // After ClearValue m_text still holds the old text, so without the m_hasValue test the same
    // value sent again would count as unchanged and the boxes would stay unticked.
    if (m_hasValue && value.compare(m_text, Qt::CaseInsensitive) == 0)
        return true;
    // Without fromFile, a value that trims to nothing also ends here if it differs from m_text,
    // because setText returns false for it.
    if (!setText(value)) {
        qWarning().noquote() << "SHAPE_STATE_X Modify_byExtern did not take the value" << value;
        Q_EMIT Refused(QStringLiteral("Modify_byExtern"), value);
        return false;
    }
    // Runs only once the value is taken, so a refused value neither gets the edited colour nor
    // raises KeyPress.
    setForeColor(m_activeColor);
    short key = 0;
    Q_EMIT KeyPress(key);
    return true;
}

bool SHAPE_STATE_X::Accepts_byExtern(const QString& value, bool fromFile) const
{
    // Follows the tests of Modify_byExtern in the same order but without setText, so no tick,
    // colour or signal changes. The two must be altered together.
    if (fromFile && trimmedStateText(value).isEmpty())
        return true;
    if (value.compare(m_text, Qt::CaseInsensitive) == 0)
        return true;
    const QString trimmed = trimmedStateText(value);
    return !trimmed.isEmpty() && readStateFlags(trimmed).has_value();
}

void SHAPE_STATE_X::boxClicked()
{
    m_hasValue = true;
    // Every box counts, locked ones with the device's bit, so an edit of one
    // bit keeps the others.
    quint16 bits = 0;
    // Ticks on boxes 0 and 3 give 1 | 8 = 9.
    for (int i = 0; i < StateBits; ++i)
        if (m_boxes[i]->isChecked())
            bits |= quint16(1u << i);
    // A click always yields a valid state, so it also removes a warning background left by an
    // unreadable text.
    m_backColor = m_normalBackColor;
    m_foreColor = m_activeColor;
    paintLabel();
    // Both are set before KeyPress so that its handler reads the new value. A click raises
    // KeyPress but not Change.
    m_bits = bits;
    m_text = stateTextOf(bits);
    // The signal takes its argument by reference; whatever a handler writes into key is not used
    // afterwards.
    short key = 0;
    Q_EMIT KeyPress(key);
}

// --- the mask and enabling --------------------------------------------------

void SHAPE_STATE_X::setBitMask(const QString& mask)
{
    applyBitMask(mask);
    m_bitMask = mask;
    markChanged(QStringLiteral("BitMask"));
}

void SHAPE_STATE_X::applyBitMask(const QString& mask)
{
    // The result may be shorter than StateBits but must not be longer, as its indexes are used on
    // m_editable and m_boxes. If it covers bits 0 to 3, bits 4 and up keep their earlier setting.
    const QList<bool> editable = readStateMask(mask);
    // A mask that stops early leaves the remaining bits as they were.
    m_editable.resize(StateBits, false);
    for (int i = 0; i < editable.size(); ++i) {
        m_editable[i] = editable[i];
        m_boxes[i]->setProperty("Tag", editable[i] ? QStringLiteral("Enabled") : QString());
    }
    enableBoxes();
}

void SHAPE_STATE_X::enableBoxes()
{
    // The label's enabled state serves as the switch for the whole control; no separate flag is
    // kept here.
    const bool on = m_label->isEnabled();
    for (int i = 0; i < StateBits; ++i) {
        m_boxes[i]->setEnabled(on && m_editable[i]);
        // Focus follows the mask alone, so a locked box is skipped by Tab and by mouse focus.
        m_boxes[i]->setFocusPolicy(m_editable[i] ? Qt::StrongFocus : Qt::NoFocus);
    }
}

bool SHAPE_STATE_X::controlEnabled() const { return m_label->isEnabled(); }

void SHAPE_STATE_X::setControlEnabled(bool on)
{
    // The label must be switched first, because enableBoxes takes the control's state from it.
    m_label->setEnabled(on);
    enableBoxes();
    markChanged(QStringLiteral("Enabled"));
}

void SHAPE_STATE_X::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Makes the mask that readProperties merely stored effective; until then the boxes it locked
    // stay locked.
    applyBitMask(m_bitMask);
    m_label->setToolTip(QStringLiteral("Type Range: bit 0...15") + QStringLiteral(" & Maske: ") + m_bitMask);
}

// --- members that are stored only or live on the label ----------------------

QFont SHAPE_STATE_X::labelFont() const { return m_label->font(); }

void SHAPE_STATE_X::setLabelFont(const QFont& font)
{
    m_label->setFont(font);
    markChanged(QStringLiteral("Font"));
}

// The label's text is the only store of the unit: the code is converted to text on writing and
// looked up from that text on reading.
qint32 SHAPE_STATE_X::unitCode() const { return UnitCode(m_label->text()); }

void SHAPE_STATE_X::setUnitCode(qint32 code)
{
    m_label->setText(UnitText(code));
    markChanged(QStringLiteral("Unit"));
}

// Height is kept as the label's whole pixels, so a twip value that falls between pixels may read
// back slightly different.
int SHAPE_STATE_X::heightTwips() const { return lns::pixelsToTwips(m_label->height()); }

void SHAPE_STATE_X::setHeightTwips(int twips)
{
    m_label->resize(m_label->width(), lns::twipsToPixels(twips));
    // The boxes take the label's resulting height, which keeps the row aligned.
    for (QCheckBox* box : m_boxes)
        box->resize(box->width(), m_label->height());
    markChanged(QStringLiteral("Height"));
}

void SHAPE_STATE_X::setUcptOption(bool on)
{
    m_ucptOption = on;
    markChanged(QStringLiteral("UCPT_Option"));
}

void SHAPE_STATE_X::setUcptFormat(const QString& format)
{
    m_ucptFormat = format;
    markChanged(QStringLiteral("UCPT_Format"));
}

void SHAPE_STATE_X::setUcptName(const QString& name)
{
    m_ucptName = name;
    markChanged(QStringLiteral("UCPT_Name"));
}

void SHAPE_STATE_X::setUcptKennung(const QString& kennung)
{
    m_ucptKennung = kennung;
    markChanged(QStringLiteral("UCPT_Kennung"));
}

void SHAPE_STATE_X::setWarningColor(lns::ColorNumber color)
{
    m_warningColor = color;
    markChanged(QStringLiteral("WarningColor"));
}

void SHAPE_STATE_X::setActiveColor(lns::ColorNumber color)
{
    // Applies from the next edit on; a label already shown as edited keeps the colour it was
    // given.
    m_activeColor = color;
    markChanged(QStringLiteral("ActiveColor"));
}

void SHAPE_STATE_X::setForeColor(lns::ColorNumber color)
{
    m_foreColor = color;
    paintLabel();
    markChanged(QStringLiteral("ForeColor"));
}

void SHAPE_STATE_X::paintLabel()
{
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::Window, lns::toQColor(m_backColor));
    lns::setEnabledColor(palette, QPalette::WindowText, lns::toQColor(m_foreColor));
    m_label->setPalette(palette);
}

QString SHAPE_STATE_X::descriptor() const
{
    // The mask line quotes the mask text as stored, not the flags in m_editable, which can differ
    // after a mask that stops early.
    return QStringList{
        descriptorRuler(),
        QStringLiteral(" SCPT          Index  Measurement     Type Category               Type Size     "),
        QStringLiteral(" SCPTdirection 44                                                               "),
        descriptorRuler(),
        QStringLiteral(" Bit Mask: ") + m_bitMask,
        QStringLiteral(" see LON :  SNVT_state (83)                                                     "),
        descriptorRuler(),
    }.join(QLatin1String("\r\n"));
}

// --- design-time properties -------------------------------------------------

void SHAPE_STATE_X::initProperties()
{
    m_ucptOption = false;
    m_ucptFormat = QString::fromLatin1(UcptFormat);
    m_ucptName = QString::fromLatin1(UcptName);
    // The text form of the number 0 that writeProperties passes as the default for this member.
    m_ucptKennung = QStringLiteral("0");
}

void SHAPE_STATE_X::readProperties(const lns::PropertyBag& bag)
{
    // No box carries a mask yet: every box stays locked until the stored mask
    // is applied when the control is shown.
    m_editable.fill(false);
    // Members are set directly rather than through the setters, so loading raises no
    // PropertyChanged. The label comes before enableBoxes, which reads it.
    m_label->setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    enableBoxes();
    const QVariant font = bag.read(QStringLiteral("Font"));
    // QVariant would also convert a string to a font, so strings are excluded explicitly. With no
    // usable font in the bag the label keeps its current one.
    if (font.canConvert<QFont>() && font.typeId() != QMetaType::QString)
        m_label->setFont(font.value<QFont>());
    m_label->setText(UnitText(bag.read(QStringLiteral("Unit"), qint32(States)).toInt()));
    m_label->resize(m_label->width(), lns::twipsToPixels(bag.read(QStringLiteral("Height"), DesignHeight).toInt()));
    for (QCheckBox* box : m_boxes)
        box->resize(box->width(), m_label->height());
    // Colours are stored as signed 32-bit numbers, so one with the top bit set is negative in the
    // bag: 0x80000000 is stored as -2147483648, and the cast restores the bits.
    m_warningColor = lns::ColorNumber(bag.read(QStringLiteral("WarningColor"), qint32(lns::Colors::Warning)).toLongLong());
    m_foreColor = lns::ColorNumber(bag.read(QStringLiteral("ForeColor"), qint32(0)).toLongLong());
    m_activeColor = lns::ColorNumber(bag.read(QStringLiteral("ActiveColor"), qint32(lns::Colors::Edited)).toLongLong());
    paintLabel();
    m_ucptOption = bag.read(QStringLiteral("UCPT_Option"), false).toBool();
    m_ucptFormat = bag.read(QStringLiteral("UCPT_Format"), QString::fromLatin1(UcptFormat)).toString();
    m_ucptName = bag.read(QStringLiteral("UCPT_Name"), QString::fromLatin1(UcptName)).toString();
    m_ucptKennung = bag.read(QStringLiteral("UCPT_Kennung"), qint32(0)).toString();
    m_bitMask = bag.read(QStringLiteral("BitMask"), emptyStateText()).toString();
}

void SHAPE_STATE_X::writeProperties(lns::PropertyBag& bag) const
{
    // The state itself is not stored, only the settings. Each default given here must match the
    // one in readProperties, or a value left at its default would load differently.
    bag.write(QStringLiteral("Enabled"), controlEnabled());
    bag.write(QStringLiteral("Font"), m_label->font());
    bag.write(QStringLiteral("Unit"), unitCode(), qint32(States));
    bag.write(QStringLiteral("Height"), heightTwips(), DesignHeight);
    bag.write(QStringLiteral("WarningColor"), qint32(m_warningColor), qint32(lns::Colors::Warning));
    bag.write(QStringLiteral("ForeColor"), qint32(m_foreColor), qint32(0));
    bag.write(QStringLiteral("ActiveColor"), qint32(m_activeColor), qint32(lns::Colors::Edited));
    bag.write(QStringLiteral("UCPT_Option"), m_ucptOption, false);
    bag.write(QStringLiteral("UCPT_Format"), m_ucptFormat, QString::fromLatin1(UcptFormat));
    bag.write(QStringLiteral("UCPT_Name"), m_ucptName, QString::fromLatin1(UcptName));
    bool numeric = false;
    // A text that reads as a 32-bit integer is stored as a number, so "44" becomes 44 and "0"
    // equals the default; other text, or a number too large, is stored as a string.
    const qint32 kennung = m_ucptKennung.toInt(&numeric);
    bag.write(QStringLiteral("UCPT_Kennung"), numeric ? QVariant(kennung) : QVariant(m_ucptKennung), qint32(0));
    bag.write(QStringLiteral("BitMask"), m_bitMask, emptyStateText());
}

} // namespace orvalis
