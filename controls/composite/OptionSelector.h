#pragma once
#include "common/Colors.h"
#include "common/PropertyBag.h"
#include "controls/editors/PartnerEditor.h"

#include <QList>
#include <QWidget>

class QButtonGroup;
class QRadioButton;

namespace orvalis {

// The texts each option button of a selector carries.
struct OptionTexts {
    QString value;   // Value_n: the text sent to the inner editor on a click
    QString info;    // Info_n: the tooltip
    QString caption; // Caption_n
};

// What sets one selector apart: its options' defaults, its inner editor's
// UCPT defaults and its design layout in twips.
struct SelectorDesign {
    QList<OptionTexts> options;
    const char* ucptFormat;
    const char* ucptName;
    int widthTwips;
    int innerLeftTwips;
    int innerWidthTwips;
    bool optionsCanHide = false; // Visible_n members
    // Info_n, Caption_n and Visible_n may be written at run time too; Value_n
    // always only in design mode.
    bool labelsAtRunTime = false;
};

// Option buttons around an inner editor that holds the value. The selector
// keeps no copy of the value: Text reads and writes the inner editor, and the
// buttons follow its text. A click sends the button's Value_n to the inner
// editor through Receiver and marks the value as edited; leaving the inner
// editor (its Sender) selects the option that stands for its text. KeyPress
// is the selector's only event: a click, leaving the inner editor and
// Modify_byExtern raise it, a Text write never does.
class OptionSelector : public QWidget, public lns::PersistentControl {
    Q_OBJECT
    Q_CLASSINFO("Help:UCPT_Option", " UCPT-Erweiterung")
    Q_CLASSINFO("Help:UCPT_Format", "UCPT-Format (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:UCPT_Name", "UCPT-Namen (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:UCPT_Kennung", "UCPT-Kennung  (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:UCPT_Descriptor", "UCPT-Beschreibung  (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:ForeColor", "Textfarbe  im Textfeld, wenn keine Eingabe aktiv ist.")
    Q_CLASSINFO("Help:RawValue", "Liefert den RawWert von SNVT_switch  als String")
    Q_CLASSINFO("Help:SNVT_Index", "Liefert die LON SNVT-Kennung")
    Q_CLASSINFO("Help:SNVT_Name", "Liefert den LON SNVT-Namen")
    Q_PROPERTY(bool UCPT_Option READ ucptOption WRITE setUcptOption)
    Q_PROPERTY(QString UCPT_Format READ ucptFormat WRITE setUcptFormat)
    Q_PROPERTY(QString UCPT_Name READ ucptName WRITE setUcptName)
    Q_PROPERTY(QString UCPT_Kennung READ ucptKennung WRITE setUcptKennung)
    Q_PROPERTY(QString UCPT_Descriptor READ descriptor)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(bool HasValue READ hasValue)
    Q_PROPERTY(bool Enabled READ selectorEnabled WRITE setSelectorEnabled)
    Q_PROPERTY(uint ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(bool Monitor READ monitor WRITE setMonitor)
    Q_PROPERTY(QString RawValue READ rawValue)
    Q_PROPERTY(int SNVT_Index READ typeIndex)
    Q_PROPERTY(QString SNVT_Name READ typeName)

public:
    ~OptionSelector() override;

    QString text() const { return m_inner->text(); }
    // The inner editor takes the text by its own rules, then the buttons
    // follow what it shows. No event. False when the inner editor did not
    // take the text (an empty one).
    bool setText(const QString& text);
    // A text that differs from Text (letter case ignored) is set and shown as
    // edited (the inner editor's ActiveColor), and KeyPress is raised; an
    // equal one changes nothing. False when Text did not take the value:
    // then no colour and no KeyPress.
    // Shows no value until one is set, chosen or taken from outside; HasValue
    // reads False meanwhile (an editor ignores an empty Text).
    Q_INVOKABLE void ClearValue();
    bool hasValue() const { return m_hasValue; }
    // `fromFile`: the value was read from a file: the inner editor reads its
    // number with either decimal mark, a value it cannot read as its type (a
    // level name it does not know) is refused, and an empty value changes
    // nothing and succeeds (the rule of an empty Text).
    Q_INVOKABLE bool Modify_byExtern(const QString& ValidValue, bool fromFile = false);
    // Whether Modify_byExtern would take the value, changing nothing.
    Q_INVOKABLE bool Accepts_byExtern(const QString& ValidValue, bool fromFile = false) const;

    bool ucptOption() const { return m_inner->ucptOption(); }
    void setUcptOption(bool on);
    QString ucptFormat() const { return m_inner->ucptFormat(); }
    void setUcptFormat(const QString& format);
    QString ucptName() const { return m_inner->ucptName(); }
    void setUcptName(const QString& name);
    QString ucptKennung() const { return m_inner->ucptKennung(); }
    void setUcptKennung(const QString& kennung);
    QString descriptor() const { return m_inner->descriptor(); }
    QString rawValue() const { return m_inner->rawValue(); }
    int typeIndex() const { return m_inner->typeIndex(); }
    QString typeName() const { return m_inner->typeName(); }

    // The inner editor's own state, whatever the selector's container is.
    bool selectorEnabled() const;
    void setSelectorEnabled(bool on);
    lns::ColorNumber foreColor() const { return m_inner->foreColor(); }
    // The inner editor and every button take the colour; not a stored change.
    void setForeColor(lns::ColorNumber color);
    lns::ColorNumber buttonColor() const { return m_buttonColor; }

    // Whether the inner editor is shown (as far as the width allows).
    bool monitor() const { return m_monitor; }
    void setMonitor(bool on);

    int optionCount() const { return int(m_buttons.size()); }
    QRadioButton* optionButton(int n) const { return m_buttons.value(n); }
    // The selected option, -1 for none.
    int selectedOption() const;
    PartnerEditor* innerEditor() const { return m_inner; }

    QString optionValue(int n) const;
    QString optionInfo(int n) const;
    QString optionCaption(int n) const;
    bool optionVisible(int n) const;
    // Writes of an option's texts: false (and ignored) where the member may
    // be written only in design mode and the host is not in it.
    bool setOptionValue(int n, const QString& value);
    bool setOptionInfo(int n, const QString& info);
    bool setOptionCaption(int n, const QString& caption);
    bool setOptionVisible(int n, bool visible);

    void initProperties() override;
    void readProperties(const lns::PropertyBag& bag) override;
    void writeProperties(lns::PropertyBag& bag) const override;

Q_SIGNALS:
    void KeyPress(short& KeyAscii);
    void Refused(const QString& member, const QVariant& value);
    void PropertyChanged(const QString& name);

protected:
    OptionSelector(PartnerEditor* inner, const SelectorDesign& design, QWidget* parent);

    // Selects the option that stands for the inner editor's text, or none;
    // the option's index or -1.
    virtual int selectByText(const QString& text) = 0;
    // The KeyPress argument after a click on option n, after following the
    // inner editor (selected: the option now selected) and after
    // Modify_byExtern.
    virtual short clickKey(int n) const { return short(n); }
    virtual short followKey(int selected) const { return short(selected); }
    virtual short externKey() const;

    // Selects option n (none for -1) without a click.
    void selectOption(int n);

    void resizeEvent(QResizeEvent* event) override;

private:
    void showInnerWhereItFits();
    void paintButtons(lns::ColorNumber color);
    bool m_hasValue = true;
    void optionClicked(int n);
    void innerLeft();
    void layoutConstituents();
    bool designTimeOnly(bool labelMember) const;
    void markChanged(const QString& name) { Q_EMIT PropertyChanged(name); }
    QString indexed(const char* member, int n) const { return QString::fromLatin1(member) + QString::number(n); }

    SelectorDesign m_design;
    PartnerEditor* m_inner;
    QList<QRadioButton*> m_buttons;
    QButtonGroup* m_group;
    QList<QString> m_values; // the buttons' Tags
    bool m_monitor = true;
    lns::ColorNumber m_buttonColor = lns::Colors::ButtonText;
};

} // namespace orvalis
