/*
 * Lets the user pick a discrete level by name and holds the level number beside the name. Names
 * and numbers come from one table, and both the program's path through setText and the user's path
 * through fieldLeft end in showIndex, showNoLevel or, when leaving the field, a fallback to
 * ST_OFF. The limits are variants that loading may fill with anything, so they are read again at
 * each use, and limitIndex must approve one before it serves as a table index.
 */
#include "controls/editors/LEVDISC.h"

#include "controls/core/Units.h"
#include "controls/core/VariantNumber.h"
#include "controls/editors/ControlFactory.h"

#include <QLabel>
#include <cmath>

namespace orvalis {

namespace {
const EditorIdentity identity{"SNVT_lev_disc", 22, "UCPTLevDisc", "UCPTLevDisc_", {1305, 345}};

// A namespace-scope object, so its constructor runs during static initialisation, without a call
// from the code here.
const ControlClass registration("LEVDISC", &createOf<LEVDISC>);
} // namespace

LEVDISC::LEVDISC(QWidget* parent)
    : PartnerEditor(identity, parent)
    , m_levelTable(LEVDISCTab::standard())
    , m_rangeMin(qint32(ST_OFF))
    , m_rangeMax(qint32(ST_ON))
{
    field()->setMaxLength(7); // the longest name, ST_HIGH
    field()->setFieldText(m_levelTable.nameOf(ST_OFF));
    m_rawValue = m_levelTable.levelOf(field()->fieldText());
    unitLabel()->setText(UnitText(DiscLevels));
}

// Rounds first and checks the bounds afterwards, so -0.4 becomes index 0, while -0.6 becomes -1
// and gives nothing. The check keeps a limit loaded from storage from indexing past the table.
std::optional<int> LEVDISC::limitIndex(const QVariant& limit) const
{
    const auto number = variantNumber(limit, numberLocale());
    if (!number)
        return std::nullopt;
    const double index = std::nearbyint(*number);
    if (index < 0 || index >= LEVDISCTab::Size)
        return std::nullopt;
    return int(index);
}

// The index must lie within the table, as nothing is checked here. Callers pass either a result of
// limitIndex or a real level found by name.
void LEVDISC::showIndex(int index)
{
    field()->setFieldText(m_levelTable.names[index]);
    m_rawValue = m_levelTable.discrete_levels_t[index];
}

// Raises no Change itself: setText adds that, while fieldLeft uses this without it.
void LEVDISC::showNoLevel()
{
    field()->setFieldText(m_levelTable.nameOf(LEVDISCTab::NoLevel));
    m_rawValue = m_levelTable.levelOf(field()->fieldText());
    showWarningBack();
}

// Only names from the table count, in upper or lower case; a level given by its number does not
// read as a value.
bool LEVDISC::readsAsValue(const QString& text) const { return m_levelTable.names.contains(text, Qt::CaseInsensitive); }

bool LEVDISC::setText(const QString& newText)
{
    // The old warning goes even when the text is empty and the level stays as it was.
    showNormalBack();
    if (newText.isEmpty())
        return false;
    const qint32 level = m_levelTable.levelOf(newText);
    // Only the five real levels meet the limits; a limit that cannot be read
    // or names no entry of the table counts as no level.
    bool noLevel = level == LEVDISCTab::NoLevel;
    if (!noLevel) {
        // Limits can be stored as text or other types, so they are converted at each use instead
        // of being trusted to be integers.
        const auto min = variantNumber(m_rangeMin, numberLocale());
        const auto max = variantNumber(m_rangeMax, numberLocale());
        if (!min || !max) {
            noLevel = true;
        } else if (level < *min || level > *max) {
            // The level is compared with the unrounded limit, but the limit is shown rounded: with
            // a loaded RangeMax of 2.4, level 3 is too high and index 2 is shown. This case warns
            // without raising Change.
            if (const auto index = limitIndex(level < *min ? m_rangeMin : m_rangeMax)) {
                showIndex(*index);
                showWarningBack();
            } else {
                noLevel = true;
            }
        } else {
            // A real level serves directly as its table index, so the table must list the real
            // levels in the order of their numbers, starting at 0. Showing it first makes
            // rawValue() return the new level.
            showIndex(level);
            raiseChange(rawValue());
        }
    }
    // Collects three cases: an unknown name, an unreadable limit, and an exceeded limit that has
    // no table entry. Unlike a clamped level, these raise Change.
    if (noLevel) {
        showNoLevel();
        raiseChange(rawValue());
    }
    markChanged(QStringLiteral("Text"));
    return true;
}

void LEVDISC::fieldLeft(EditField*)
{
    const qint32 level = m_levelTable.levelOf(field()->fieldText());
    if (level == LEVDISCTab::NoLevel) {
        showNoLevel();
    } else {
        // Clamped silently, without the warning background.
        std::optional<double> n = level;
        const auto min = variantNumber(m_rangeMin, numberLocale());
        const auto max = variantNumber(m_rangeMax, numberLocale());
        if (!min || !max) {
            n.reset();
        } else {
            if (*n < *min)
                n = *min;
            if (*n > *max)
                n = *max;
        }
        const auto index = n ? limitIndex(QVariant(*n)) : std::nullopt;
        if (index) {
            showIndex(*index);
        } else {
            // When the limits give no usable index, leaving the field falls back to ST_OFF without
            // a warning, whereas setText shows no level in that case.
            field()->setFieldText(m_levelTable.nameOf(ST_OFF));
            m_rawValue = m_levelTable.levelOf(field()->fieldText());
        }
    }
    // Reached on every path, including the one that found no level.
    raiseSender();
}

// The argument decides only whether the call succeeds; its value is not kept. A limit of 3 returns
// true and still leaves ST_OFF as the minimum.
bool LEVDISC::setRangeMin(const QVariant& limit)
{
    if (!variantNumber(limit, numberLocale()))
        return refuse(QStringLiteral("RangeMin"), limit);
    // Every range starts at ST_OFF.
    m_rangeMin = QVariant(qint32(ST_OFF));
    markChanged(QStringLiteral("RangeMin"));
    return true;
}

bool LEVDISC::setRangeMax(const QVariant& limit)
{
    const auto number = variantNumber(limit, numberLocale());
    if (!number)
        return refuse(QStringLiteral("RangeMax"), limit);
    const double level = std::nearbyint(*number); // ties to even
    // Decided while the level is still a double, because converting a double beyond the range of
    // qint32 is undefined. A limit of 2.5 rounds to 2 and is kept, while a negative level such as
    // -1 is replaced by ST_ON.
    const bool outside = level < double(ST_OFF) || level > double(ST_ON);
    m_rangeMax = QVariant(outside ? qint32(ST_ON) : qint32(level));
    markChanged(QStringLiteral("RangeMax"));
    return true;
}

QString LEVDISC::toolTipText() const
{
    // Lists the names of the five real levels whatever the current limits are.
    return QLatin1String("Type Range: ") + m_levelTable.names.mid(0, 5).join(QLatin1String(", "))
        + QLatin1String("  Type Resolution: 1 Invalid Value: ") + m_levelTable.nameOf(LEVDISCTab::NoLevel);
}

QString LEVDISC::descriptor() const
{
    // The spaces line up the columns under each other, so a changed entry needs its padding
    // adjusted.
    return descriptorText({
        descriptorRuler(),
        QStringLiteral(" SCPT/UCPT   Index   Measurement         Type Category          Type Size       "),
        QStringLiteral(" SCPTinvrtOut 16     SNVT_lev_disc       Enumeration                 1 Byte     "),
        descriptorRuler(),
        QStringLiteral(" Valid Type Range    Type Resolution     Units                  Invalid Value   "),
        QStringLiteral(" As defined by           1               N/A                     ST_NUL         "),
        QStringLiteral(" SNVT_lev_disc                                                 (255 dec. 0xFF)  "),
        descriptorRuler(),
        QStringLiteral(" Raw Range           Scale Factors       File Name              Default Value   "),
        QStringLiteral(" As defined by           N/A               N/A                     ST_OFF       "),
        QStringLiteral(" SNVT_lev_disc                                                       (0)        "),
        descriptorRuler(),
    });
}

void LEVDISC::afterLoad()
{
    // A stored text that is no level name gives -1.
    m_rawValue = m_levelTable.levelOf(field()->fieldText());
}

QList<StoredProperty> LEVDISC::storedProperties()
{
    // The limits are applied as stored: no rounding, no bounds.
    QList<StoredProperty> list{
        storedWarningColor(),
        storedEnabled(),
        storedFont(),
        storedUnit(DiscLevels),
        {QStringLiteral("RangeMin"), QVariant(qint32(ST_OFF)), [this] { return m_rangeMin; },
         [this](const QVariant& v) { m_rangeMin = v; }},
        {QStringLiteral("RangeMax"), QVariant(qint32(ST_ON)), [this] { return m_rangeMax; },
         [this](const QVariant& v) { m_rangeMax = v; }},
        storedForeColor(),
        storedActiveColor(),
        storedHeight(),
    };
    list += storedUcpt();
    list += storedText(m_levelTable.nameOf(ST_OFF));
    return list;
}

} // namespace orvalis
