/*
 * Lays out one radio button per option beside an inner editor and keeps the two in step in both
 * directions. Text from code or from the host goes into the inner editor first, and the subclass's
 * selectByText then checks the button that matches what the editor holds. A click runs the other
 * way: the button's entry in m_values goes to the editor, both sides are coloured as edited, and
 * KeyPress follows last. The index n ties button, value, group id and stored property names
 * together. Property loading writes the members directly, while the public setters also announce
 * each change.
 */
#include "controls/composite/OptionSelector.h"

#include "common/DesignMode.h"
#include "common/Twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QResizeEvent>
#include <QtDebug>

namespace orvalis {

namespace {
constexpr int OptionPitch = 840; // twips from one button to the next; neighbours overlap by 15
constexpr int OptionWidth = 855;
constexpr int DesignHeight = 315;

// The options are 855 twips wide for the narrow dialog font of the design,
// with the text close beside a 13-pixel circle: this style keeps those
// measures, so that captions such as "4...20mA" stay whole.
class OptionButtonStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 13;
        case PM_RadioButtonLabelSpacing:
            return 2;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

// One style object serves all the buttons, because QWidget::setStyle takes no ownership. The
// application object owns it, so a QApplication must exist before the first selector. The QPointer
// turns null when the style goes with the application, and the next call then makes a new one.
QStyle* optionButtonStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new OptionButtonStyle;
        style->setParent(qApp);
    }
    return style;
}
} // namespace

// Takes over inner, which must not be null: as a child widget it is deleted with the selector. The
// first selection is left to the subclass constructor, since selectByText is pure virtual and
// cannot be reached from here.
OptionSelector::OptionSelector(PartnerEditor* inner, const SelectorDesign& design, QWidget* parent)
    : QWidget(parent)
    , m_design(design)
    , m_inner(inner)
    , m_group(new QButtonGroup(this))
{
    for (int n = 0; n < design.options.size(); ++n) {
        auto* button = new QRadioButton(this);
        button->setStyle(optionButtonStyle());
        button->setObjectName(QStringLiteral("Option1_%1").arg(n));
        // The group id equals the index into m_buttons and m_values, so idClicked and checkedId
        // deliver an index that needs no lookup.
        m_group->addButton(button, n);
        m_buttons.append(button);
        m_values.append(QString());
    }
    m_inner->setParent(this);
    m_inner->setObjectName(QStringLiteral("inner"));
    // Only what the user does raises a click: selecting from code does not.
    connect(m_group, &QButtonGroup::idClicked, this, &OptionSelector::optionClicked);
    connect(m_inner, &PartnerEditor::Sender, this, &OptionSelector::innerLeft);
    for (int n = 0; n < optionCount(); ++n) {
        const OptionTexts& t = design.options[n];
        m_values[n] = t.value;
        m_buttons[n]->setToolTip(t.info);
        m_buttons[n]->setText(t.caption);
    }
    // The size must be set before the layout, which reads height(). The layout is called directly
    // because a widget not yet shown gets its resize event only when it is shown.
    resize(lns::twipsToPixels(design.widthTwips), lns::twipsToPixels(DesignHeight));
    layoutConstituents();
}

// The subclass part is already gone here, so a late Sender would run innerLeft into the pure
// virtual selectByText. The editor itself still exists: child widgets are deleted later, in the
// QWidget destructor.
OptionSelector::~OptionSelector()
{
    // The inner editor may still report leaving its field while it goes.
    m_inner->disconnect(this);
}

// --- the value --------------------------------------------------------------

bool OptionSelector::setText(const QString& newText)
{
    const bool taken = m_inner->setText(newText);
    if (taken)
        m_hasValue = true;
    // Matches the editor's own text, not newText, because the editor may have refused or rewritten
    // it. This runs after a refusal too, so the buttons agree with the editor either way.
    selectByText(m_inner->text());
    return taken;
}

void OptionSelector::ClearValue()
{
    m_inner->ClearValue();
    selectOption(-1);
    m_hasValue = false;
}

// The order is convert, compare, set, colour, event. An empty optional means that the file text
// could not be converted, and setText is then not called at all.
bool OptionSelector::Modify_byExtern(const QString& fileOrLocalValue, bool fromFile)
{
    if (fromFile && fileOrLocalValue.isEmpty()) {
        setText(fileOrLocalValue); // an empty Text leaves the value as it is
        return true;
    }
    const std::optional<QString> value = fromFile ? m_inner->fileValueText(fileOrLocalValue) : fileOrLocalValue;
    // Without the m_hasValue test, a value equal to text left in the editor after ClearValue would
    // return here and HasValue would stay false.
    if (value && m_hasValue && value->compare(text(), Qt::CaseInsensitive) == 0)
        return true;
    if (!value || !setText(*value)) {
        // Reports the converted text if the conversion worked and the editor refused it, otherwise
        // the argument as it came in.
        const QString refused = value.value_or(fileOrLocalValue);
        qWarning().noquote() << metaObject()->className() << "Modify_byExtern did not take the value" << refused;
        Q_EMIT Refused(QStringLiteral("Modify_byExtern"), refused);
        return false;
    }
    setForeColor(m_inner->activeColor());
    short key = externKey();
    Q_EMIT KeyPress(key);
    return true;
}

// Follows the same steps as Modify_byExtern, with acceptsText in place of setText. A change to the
// conversion or to the empty-file rule there has to be made here as well.
bool OptionSelector::Accepts_byExtern(const QString& fileOrLocalValue, bool fromFile) const
{
    if (fromFile && fileOrLocalValue.isEmpty())
        return true;
    const std::optional<QString> value = fromFile ? m_inner->fileValueText(fileOrLocalValue) : fileOrLocalValue;
    return value && (value->compare(text(), Qt::CaseInsensitive) == 0 || m_inner->acceptsText(*value));
}

// Looks at the value texts, not at the checked button. With the values "100 1", "0 0", "100 -1"
// and "0 -1", the text "100 -1" gives 2 and "50 1" gives -1. If two options carry the same value,
// the lower index wins.
short OptionSelector::externKey() const
{
    // The option whose value text is the one now shown, letter case counting.
    const QString shown = text();
    for (int n = 0; n < optionCount(); ++n)
        if (m_values[n] == shown)
            return short(n);
    return -1;
}

void OptionSelector::optionClicked(int n)
{
    m_hasValue = true;
    m_inner->setReceiver(m_values[n]);
    m_inner->setForeColor(lns::Colors::Edited);
    paintButtons(lns::Colors::Edited);
    short key = clickKey(n); // a copy: what the host writes back has no effect
    Q_EMIT KeyPress(key);
}

// Runs on each Sender of the editor, whether or not its text has changed. With the default
// followKey, a text that no option stands for raises KeyPress with -1.
void OptionSelector::innerLeft()
{
    short key = followKey(selectByText(m_inner->text()));
    Q_EMIT KeyPress(key);
}

// Any negative n clears the selection; otherwise n must be below optionCount(). Checking a button
// from here raises no idClicked, so optionClicked does not run and the value stays untouched.
void OptionSelector::selectOption(int n)
{
    if (n >= 0) {
        if (!m_buttons[n]->isChecked())
            m_buttons[n]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked: lift that for the moment.
    m_group->setExclusive(false);
    for (QRadioButton* b : m_buttons)
        b->setChecked(false);
    // Must be restored, or later clicks could leave several options checked at once.
    m_group->setExclusive(true);
}

int OptionSelector::selectedOption() const { return m_group->checkedId(); }

// --- forwarded members ------------------------------------------------------

void OptionSelector::setUcptOption(bool on)
{
    m_inner->setUcptOption(on);
    // Raised on every write, even when the value is the same as before.
    markChanged(QStringLiteral("UCPT_Option"));
}

void OptionSelector::setUcptFormat(const QString& format)
{
    m_inner->setUcptFormat(format);
    markChanged(QStringLiteral("UCPT_Format"));
}

void OptionSelector::setUcptName(const QString& name)
{
    m_inner->setUcptName(name);
    markChanged(QStringLiteral("UCPT_Name"));
}

void OptionSelector::setUcptKennung(const QString& kennung)
{
    m_inner->setUcptKennung(kennung);
    markChanged(QStringLiteral("UCPT_Kennung"));
}

// isEnabledTo leaves out the selector itself and everything above it. A disabled dialog therefore
// does not change the answer, nor the Enabled value that writeProperties stores.
bool OptionSelector::selectorEnabled() const { return m_inner->field()->isEnabledTo(this); }

void OptionSelector::setSelectorEnabled(bool on)
{
    m_inner->setFieldEnabled(on);
    for (QRadioButton* b : m_buttons)
        b->setEnabled(selectorEnabled());
    markChanged(QStringLiteral("Enabled"));
}

void OptionSelector::setForeColor(lns::ColorNumber color)
{
    m_inner->setForeColor(color);
    paintButtons(color);
}

void OptionSelector::paintButtons(lns::ColorNumber color)
{
    // The captions of enabled options; disabled ones are drawn disabled.
    m_buttonColor = color;
    for (QRadioButton* b : m_buttons) {
        QPalette p = b->palette();
        lns::setEnabledColor(p, QPalette::WindowText, lns::toQColor(color));
        b->setPalette(p);
    }
}

void OptionSelector::setMonitor(bool on)
{
    m_monitor = on;
    showInnerWhereItFits();
    markChanged(QStringLiteral("Monitor"));
}

void OptionSelector::showInnerWhereItFits()
{
    // A control narrower than the inner editor's place would show a sliver of
    // its frame beside the options: then the editor stays hidden.
    const QRect place = m_inner->geometry();
    // QRect::right() is left + width - 1, so an exact fit still counts. An editor at x 168 with
    // width 105 has right() 272 and shows from a control width of 273 pixels.
    m_inner->setVisible(m_monitor && place.right() < width());
}

// --- option texts -----------------------------------------------------------

bool OptionSelector::designTimeOnly(bool labelMember) const
{
    // True means that the write is to be refused. At run time, a design with labelsAtRunTime lets
    // captions, tooltips and visibility through but still refuses values; without it, all four are
    // refused.
    return !lns::designMode() && !(labelMember && m_design.labelsAtRunTime);
}

// An index out of range gives an empty string here, whereas the three getters below index
// m_buttons directly and need a valid n.
QString OptionSelector::optionValue(int n) const { return m_values.value(n); }
QString OptionSelector::optionInfo(int n) const { return m_buttons[n]->toolTip(); }
QString OptionSelector::optionCaption(int n) const { return m_buttons[n]->text(); }
// isHidden reports the button's own setting. isVisible would also be false while the selector or
// its window is not shown, and writeProperties would then store the options as hidden.
bool OptionSelector::optionVisible(int n) const { return !m_buttons[n]->isHidden(); }

bool OptionSelector::setOptionValue(int n, const QString& value)
{
    if (designTimeOnly(false))
        return false; // ignored at run time, as a host in user mode expects
    // Takes effect with the next click and the next externKey; the checked button is not matched
    // again.
    m_values[n] = value;
    markChanged(indexed("Value_", n));
    return true;
}

bool OptionSelector::setOptionInfo(int n, const QString& info)
{
    if (designTimeOnly(true))
        return false;
    m_buttons[n]->setToolTip(info);
    markChanged(indexed("Info_", n));
    return true;
}

bool OptionSelector::setOptionCaption(int n, const QString& caption)
{
    if (designTimeOnly(true))
        return false;
    m_buttons[n]->setText(caption);
    markChanged(indexed("Caption_", n));
    return true;
}

bool OptionSelector::setOptionVisible(int n, bool visible)
{
    if (designTimeOnly(true))
        return false;
    m_buttons[n]->setVisible(visible);
    markChanged(indexed("Visible_", n));
    return true;
}

// --- layout -----------------------------------------------------------------

void OptionSelector::layoutConstituents()
{
    // Places are the design's; every constituent takes the control's height.
    const int h = height();
    // Places depend on n alone, so a hidden option leaves its gap. With three options the last one
    // starts at 1680 twips and ends at 2535.
    for (int n = 0; n < optionCount(); ++n)
        m_buttons[n]->setGeometry(lns::twipsToPixels(OptionPitch * n), 0, lns::twipsToPixels(OptionWidth), h);
    m_inner->setGeometry(lns::twipsToPixels(m_design.innerLeftTwips), 0, lns::twipsToPixels(m_design.innerWidthTwips), h);
    // Has to come after setGeometry, because it compares the editor's new place with the control's
    // width.
    showInnerWhereItFits();
}

void OptionSelector::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutConstituents();
}

// --- design-time properties -------------------------------------------------

void OptionSelector::initProperties()
{
    m_inner->setUcptOption(false);
    m_inner->setUcptFormat(QString::fromLatin1(m_design.ucptFormat));
    m_inner->setUcptName(QString::fromLatin1(m_design.ucptName));
    m_inner->setUcptKennung(QStringLiteral("0"));
    m_monitor = true;
    m_inner->setVisible(true);
    for (int n = 0; n < optionCount(); ++n) {
        const OptionTexts& t = m_design.options[n];
        m_values[n] = t.value;
        m_buttons[n]->setToolTip(t.info);
        m_buttons[n]->setText(t.caption);
        m_buttons[n]->setVisible(true);
    }
}

// Writes straight to the members, since setOptionValue and its siblings would refuse stored texts
// at run time and the setters would raise PropertyChanged. The defaults match those in
// writeProperties, which passes none for Enabled; keep both lists in step.
void OptionSelector::readProperties(const lns::PropertyBag& bag)
{
    m_inner->setFieldEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    // Needs the editor's field to be set first, as selectorEnabled() reads it back from there.
    for (QRadioButton* b : m_buttons)
        b->setEnabled(selectorEnabled());
    // The stored value decides at once whether the inner editor shows.
    m_monitor = bag.read(QStringLiteral("Monitor"), true).toBool();
    m_inner->setVisible(m_monitor);
    for (int n = 0; n < optionCount(); ++n)
        m_values[n] = bag.read(indexed("Value_", n), m_design.options[n].value).toString();
    for (int n = 0; n < optionCount(); ++n)
        m_buttons[n]->setToolTip(bag.read(indexed("Info_", n), m_design.options[n].info).toString());
    for (int n = 0; n < optionCount(); ++n)
        m_buttons[n]->setText(bag.read(indexed("Caption_", n), m_design.options[n].caption).toString());
    // Visible_n is read and written only for designs whose options can hide; otherwise the buttons
    // keep their present visibility.
    if (m_design.optionsCanHide)
        for (int n = 0; n < optionCount(); ++n)
            m_buttons[n]->setVisible(bag.read(indexed("Visible_", n), true).toBool());
    m_inner->setUcptOption(bag.read(QStringLiteral("UCPT_Option"), false).toBool());
    m_inner->setUcptFormat(bag.read(QStringLiteral("UCPT_Format"), QString::fromLatin1(m_design.ucptFormat)).toString());
    m_inner->setUcptName(bag.read(QStringLiteral("UCPT_Name"), QString::fromLatin1(m_design.ucptName)).toString());
    m_inner->setUcptKennung(bag.read(QStringLiteral("UCPT_Kennung"), qint32(0)).toString());
}

void OptionSelector::writeProperties(lns::PropertyBag& bag) const
{
    bag.write(QStringLiteral("Enabled"), selectorEnabled());
    bag.write(QStringLiteral("Monitor"), m_monitor, true);
    for (int n = 0; n < optionCount(); ++n)
        bag.write(indexed("Value_", n), m_values[n], m_design.options[n].value);
    for (int n = 0; n < optionCount(); ++n)
        bag.write(indexed("Info_", n), optionInfo(n), m_design.options[n].info);
    for (int n = 0; n < optionCount(); ++n)
        bag.write(indexed("Caption_", n), optionCaption(n), m_design.options[n].caption);
    if (m_design.optionsCanHide)
        for (int n = 0; n < optionCount(); ++n)
            bag.write(indexed("Visible_", n), optionVisible(n), true);
    bag.write(QStringLiteral("UCPT_Option"), ucptOption(), false);
    bag.write(QStringLiteral("UCPT_Format"), ucptFormat(), QString::fromLatin1(m_design.ucptFormat));
    bag.write(QStringLiteral("UCPT_Name"), ucptName(), QString::fromLatin1(m_design.ucptName));
    // A text that reads as a whole number is stored as a number, so "0" has the same type as the
    // default qint32(0). Other texts, the empty one included, are stored as strings;
    // readProperties turns both back into text.
    bool numeric = false;
    const qint32 kennung = ucptKennung().toInt(&numeric);
    bag.write(QStringLiteral("UCPT_Kennung"), numeric ? QVariant(kennung) : QVariant(ucptKennung()), qint32(0));
}

} // namespace orvalis
