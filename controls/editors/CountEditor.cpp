/*
 * Implements a whole-number editor whose edit field and spinner work as a pair. The spinner owns
 * the limits and the step, while the raw value is kept here. Text arrives through takeValue, which
 * sets raw value and field together; leaving the field goes through fieldLeft, which hands the
 * clamped number to the spinner. Loading stored properties writes straight to the widgets.
 */
#include "controls/editors/CountEditor.h"

#include "common/Twips.h"
#include "controls/core/DisplayPattern.h"
#include "controls/core/NumberText.h"
#include "controls/core/VariantNumber.h"
#include "controls/editors/UpDownSpinner.h"

#include <cmath>
#include <limits>

namespace orvalis {

CountEditor::CountEditor(const EditorIdentity& identity, const CountType& type, QWidget* parent)
    : EditorFrame(identity, parent), m_type(type), m_spinner(new UpDownSpinner(field(), this))
{
    m_spinner->setObjectName(QStringLiteral("upd"));
    // Six characters hold a sign and five digits, as in -32768 or +65535.
    field()->setMaxLength(6);
    // The pattern affects just what is shown: a field text of 5 appears as +5 without focus and as
    // 5 during editing. A text that is no number is shown unchanged.
    field()->setDisplayFormat([this](const QString& text) {
        const auto n = readNumber(text, numberLocale());
        return n ? formatNumber(*n, m_type.pattern, numberLocale().decimalMark) : text;
    });
    field()->setFieldText(format(0));
    // The limits and the step the spinner was designed with.
    m_spinner->setUpper(type.typeMax);
    m_spinner->setLower(type.typeMin);
    m_spinner->setIncrement(1);
    // A spinner step counts as a user edit, so the field takes the active colour and the normal
    // background. The key is 0 because no character was typed.
    connect(m_spinner, &UpDownSpinner::stepped, this, [this] {
        short key = 0;
        reportUserEdit(key);
    });
    layoutConstituents(); // the spinner beside the field from the start
}

QString CountEditor::format(qint64 value) const
{
    return formatNumber(DecimalNumber::fromWhole(value), m_type.pattern, numberLocale().decimalMark);
}

void CountEditor::showFormatted(qint32 value) { field()->setFieldText(format(value)); }

// Sets the warning background but never the normal one, so COUNT and COUNTINC call showNormalBack
// before it.
void CountEditor::takeValue(qint64 value)
{
    const bool below = value < m_spinner->lower();
    // At most one of the two is true. Loaded limits can cross, and a value beyond both then takes
    // the lower one.
    const bool above = !below && value > m_spinner->upper();
    if (below || above) {
        const qint32 limit = below ? m_spinner->lower() : m_spinner->upper();
        m_rawValue = limit;
        // With its default limits COUNT turns 70000 into the plain text 65535, and COUNTINC turns
        // 40000 into +32767.
        field()->setFieldText(m_type.formatsClamped ? format(limit) : QString::number(limit));
        showWarningBack();
        return;
    }
    m_rawValue = qint32(value);
    field()->setFieldText(QString::number(m_rawValue));
    raiseChange(rawValue());
}

void CountEditor::fieldLeft(EditField*)
{
    // The user's locale decides which marks are decimal and grouping here.
    if (const auto typed = readWhole32(field()->fieldText(), numberLocale())) {
        qint32 n = *typed;
        // With limits 0 and 100, a typed 250 becomes 100 here without the warning background that
        // takeValue would show.
        if (n < m_spinner->lower())
            n = m_spinner->lower();
        if (n > m_spinner->upper())
            n = m_spinner->upper();
        m_spinner->setValue(n); // writes the number back into the field
        return;
    }
    // The text is no number: value and field go back to 0, and no Change is raised.
    m_rawValue = 0;
    showFormatted(0);
}

// --- range and step ---------------------------------------------------------

std::optional<qint32> CountEditor::wholeLimit(const QVariant& limit) const
{
    const auto number = variantNumber(limit, numberLocale());
    if (!number)
        return std::nullopt;
    // 2.5 gives 2 and 3.5 gives 4 in the default rounding mode.
    const double whole = std::nearbyint(*number); // ties to even
    // Beyond the 32-bit range a limit is out of every type range anyway.
    if (whole < -2147483648.0)
        return std::numeric_limits<qint32>::min();
    // Converting a double beyond the 32-bit range to qint32 is undefined, so both range tests must
    // come before the cast.
    if (whole > 2147483647.0)
        return std::numeric_limits<qint32>::max();
    return qint32(whole);
}

QVariant CountEditor::rangeMin() const { return QVariant(m_spinner->lower()); }
QVariant CountEditor::rangeMax() const { return QVariant(m_spinner->upper()); }

bool CountEditor::setRangeMin(const QVariant& limit)
{
    const auto v = wholeLimit(limit);
    if (!v)
        return refuse(QStringLiteral("RangeMin"), limit);
    // A limit outside the allowed part is replaced by the type minimum, not moved to the nearest
    // allowed number. For COUNTINC, -100 stays, while 5 and -40000 both give -32768. The range
    // therefore keeps 0 inside.
    m_spinner->setLower((*v > 0 || *v < m_type.typeMin) ? m_type.typeMin : *v);
    markChanged(QStringLiteral("RangeMin"));
    return true;
}

bool CountEditor::setRangeMax(const QVariant& limit)
{
    const auto v = wholeLimit(limit);
    if (!v)
        return refuse(QStringLiteral("RangeMax"), limit);
    // The mirror case: for COUNT, 100 stays, while -1 and 70000 both give 65535.
    m_spinner->setUpper((*v < 0 || *v > m_type.typeMax) ? m_type.typeMax : *v);
    markChanged(QStringLiteral("RangeMax"));
    return true;
}

QString CountEditor::step() const { return QString::number(m_spinner->increment()); }

bool CountEditor::setStep(const QString& step)
{
    const auto v = readWhole32(step, numberLocale());
    if (!v)
        return refuse(QStringLiteral("Step"), step);
    m_spinner->setIncrement(*v);
    markChanged(QStringLiteral("Step"));
    return true;
}

void CountEditor::setFieldEnabled(bool on)
{
    // The base method handles the field and marks Enabled as changed, so here the spinner just has
    // to follow.
    m_spinner->setEnabled(on);
    EditorFrame::setFieldEnabled(on);
}

// --- show, layout, description ----------------------------------------------

void CountEditor::updateToolTips()
{
    // Runs on each show event, so the tips carry the limits and the step of that moment.
    field()->setToolTip(QStringLiteral("Type Range: %1...%2 Type Resolution: 1")
                            .arg(m_spinner->lower())
                            .arg(m_spinner->upper()));
    m_spinner->setToolTip(QStringLiteral("Step Range: %1").arg(m_spinner->increment()));
}

void CountEditor::layoutConstituents()
{
    // In twips: the field takes the width less one third, the spinner the third.
    const float w = float(lns::pixelsToTwips(width()));
    const float h = float(lns::pixelsToTwips(height()));
    // A width of 1305 twips gives 435 for the spinner and 870 for the field.
    const float third = float(w * 0.3333333333333333);
    const float fieldWidth = w - third;
    const auto px = [](float twips) { return lns::twipsToPixels(int(twips + 0.5f)); };
    field()->setGeometry(0, 0, px(fieldWidth), px(h));
    if (m_spinner)
        m_spinner->setGeometry(px(fieldWidth), 0, px(third), px(h));
}

QString CountEditor::descriptor() const { return shortDescriptor(QString::fromLatin1(m_type.seeLine)); }

// --- design-time properties -------------------------------------------------

void CountEditor::initTypeProperties()
{
    // Repeats the constructor's starting values; initProperties calls this last, after the frame's
    // own defaults.
    m_rawValue = 0;
    m_spinner->setUpper(m_type.typeMax);
    m_spinner->setLower(m_type.typeMin);
    m_spinner->setIncrement(1);
}

QList<StoredProperty> CountEditor::storedProperties()
{
    // The limits and the step are applied as stored: no snap, no bounds.
    const auto whole = [](const QVariant& v, qint32 fallback) {
        // A stored limit that does not convert to an integer gives way to the type limit.
        bool ok = false;
        const qint32 n = v.toInt(&ok);
        return ok ? n : fallback;
    };
    QList<StoredProperty> list{
        storedWarningColor(),
        {QStringLiteral("Enabled"), QVariant(true), [this] { return QVariant(fieldEnabled()); },
         [this](const QVariant& v) {
             // Sets the widgets directly, since setFieldEnabled would mark Enabled as changed
             // while loading.
             field()->setEnabled(v.toBool());
             m_spinner->setEnabled(v.toBool());
         },
         true},
        storedFont(),
        {QStringLiteral("RangeMin"), QVariant(m_type.typeMin), [this] { return rangeMin(); },
         [this, whole](const QVariant& v) { m_spinner->setLower(whole(v, m_type.typeMin)); }},
        {QStringLiteral("RangeMax"), QVariant(m_type.typeMax), [this] { return rangeMax(); },
         [this, whole](const QVariant& v) { m_spinner->setUpper(whole(v, m_type.typeMax)); }},
        storedForeColor(),
        storedActiveColor(),
        {QStringLiteral("Height"), QVariant(345.0f),
         [this] { return QVariant(float(lns::pixelsToTwips(field()->height()))); },
         [this](const QVariant& v) {
             field()->resize(field()->width(), lns::twipsToPixels(int(v.toFloat())));
             // Takes the height the field really has after its resize, so both stay equally high.
             m_spinner->resize(m_spinner->width(), field()->height());
         }},
        {QStringLiteral("Step"), QVariant(qint32(1)), [this] { return QVariant(m_spinner->increment()); },
         [this](const QVariant& v) {
             // An unreadable stored step leaves the current increment.
             if (const auto n = readWhole32(v.toString(), numberLocale()))
                 m_spinner->setIncrement(*n);
         }},
    };
    list += storedUcpt();
    // The default is the formatted zero that the constructor puts into the field.
    list += storedText(format(0));
    return list;
}

} // namespace orvalis
