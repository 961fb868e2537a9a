#pragma once
#include "common/Colors.h"
#include "common/PropertyBag.h"
#include "controls/core/NumberLocale.h"
#include "controls/editors/EditField.h"

#include <QFont>
#include <QList>
#include <QSize>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;

namespace orvalis {

// What identifies an editor type: its standard type, its UCPT defaults, its
// default extent and its constituents.
struct EditorIdentity {
    const char* typeName;  // "SNVT_time_sec"
    int typeIndex;         // 107
    const char* ucptFormat; // default UCPT_Format
    const char* ucptName;   // default UCPT_Name
    QSize extentTwips{1305, 345};
    int fieldCount = 1;
    bool unitLabel = true;
};

// One design-time property of a control: its name in the bag, its default,
// and how the control reads and applies it. A property always written is
// stored even when it equals its default.
struct StoredProperty {
    QString name;
    QVariant defaultValue;
    std::function<QVariant()> get;
    std::function<void(const QVariant&)> set;
    bool alwaysWritten = false;
};

// The frame every field editor is built on. It owns the constituents (edit
// fields and the unit label), the colours, typing and leaving the field, the
// UcptControl members (Text, UCPT_*, Enabled, Font, the colours, RawValue,
// SNVT_Index, Modify_byExtern, KeyPress, Change), the property bag and the
// layout. An editor gives its constants and says how a text becomes its value
// and back: setText, rawValue, descriptor, and where it differs fieldLeft,
// toolTipText and storedProperties.
//
// Members a host reaches by name are Qt properties, invokable methods and
// signals under their own names. A value an editor cannot take never throws:
// the editor keeps its value, the setter returns false, Refused is raised and
// a warning goes to the log.
class EditorFrame : public QWidget, public lns::PersistentControl {
    Q_OBJECT
    // Help texts of the members ("Help:" and the member name); an editor
    // replaces those that differ in its own class information.
    Q_CLASSINFO("Help:UCPT_Option", " UCPT-Erweiterung")
    Q_CLASSINFO("Help:UCPT_Name", "UCPT-Namen (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:UCPT_Kennung", "UCPT-Kennung  (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:UCPT_Descriptor", "UCPT-Beschreibung  (Bei optionaler Verwendung als UCPT)")
    Q_CLASSINFO("Help:WarningColor", "Textfarbe  im Textfeld, wenn eine unzulässige Eingabe erfolgte. ")
    Q_CLASSINFO("Help:ActiveColor", "Textfarbe  im Textfeld, wenn die Eingabe aktiv ist.")
    Q_CLASSINFO("Help:ForeColor", "Textfarbe  im Textfeld, wenn keine Eingabe aktiv ist.")
    Q_CLASSINFO("Help:SNVT_Index", "Liefert die LON SNVT-Kennung")
    Q_PROPERTY(bool UCPT_Option READ ucptOption WRITE setUcptOption)
    Q_PROPERTY(QString UCPT_Format READ ucptFormat WRITE setUcptFormat)
    Q_PROPERTY(QString UCPT_Name READ ucptName WRITE setUcptName)
    Q_PROPERTY(QString UCPT_Kennung READ ucptKennung WRITE setUcptKennung)
    Q_PROPERTY(QString UCPT_Descriptor READ descriptor)
    Q_PROPERTY(QString Text READ text WRITE writeText)
    Q_PROPERTY(bool HasValue READ hasValue)
    Q_PROPERTY(bool Enabled READ fieldEnabled WRITE setFieldEnabled)
    Q_PROPERTY(QFont Font READ fieldFont WRITE setFieldFont)
    Q_PROPERTY(uint WarningColor READ warningColor WRITE setWarningColor)
    Q_PROPERTY(uint ActiveColor READ activeColor WRITE setActiveColor)
    Q_PROPERTY(uint ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QString RawValue READ rawValue)
    Q_PROPERTY(int SNVT_Index READ typeIndex)

public:
    ~EditorFrame() override;

    // The value as shown: the form exchanged with the network, the
    // configuration files and the user.
    virtual QString text() const;
    // Sets the value from a text; false when the editor did not take it (an
    // empty text, or one the editor refuses), and then its value stays.
    virtual bool setText(const QString& text) = 0;
    virtual QString rawValue() const = 0;
    virtual QString descriptor() const = 0;

    // Sets the value on behalf of an outside party (the configuration store,
    // a composite control). A value that differs is set and shown as edited,
    // and KeyPress is raised with 0; an equal one changes nothing. False when
    // the editor did not take the value: then no colour and no KeyPress.
    // `fromFile`: the value was read from a configuration or table file. Its
    // number may then carry either decimal mark (fileValueText), a value the
    // editor cannot read as its type is refused, and an empty value is taken
    // by the rule of an empty Text: the value stays, nothing is marked, and
    // the call succeeds.
    Q_INVOKABLE bool Modify_byExtern(const QString& value, bool fromFile = false);
    // Whether Modify_byExtern would take the value, changing nothing: the
    // configuration store asks every control before it applies a file.
    Q_INVOKABLE bool Accepts_byExtern(const QString& value, bool fromFile = false) const;
    // A value read from a file in the form Text takes under the user's
    // locale: an editor of numbers turns the file's decimal mark, "," or
    // ".", into the locale's; other editors take the text as it is. Nothing
    // when the editor cannot read it as its type (readsAsValue).
    std::optional<QString> fileValueText(const QString& value) const;
    // Whether setText would take the text (an empty text never).
    virtual bool acceptsText(const QString& text) const { return !text.isEmpty(); }
    // Whether the text is a value of the editor's type as the editor reads
    // it: a number editor's a number with nothing after it, the level
    // editor's a level name it knows (ST_NUL included). Text takes any other
    // text as well and shows its invalid value (or zero) for it; a file's
    // value must be one the editor reads, so that a typo in a file never
    // becomes an invalid value on the device unseen.
    virtual bool readsAsValue(const QString& text) const;
    // Ends an edit in progress as leaving the field would; the window calls
    // it before Apply, Cancel and its menu commands. False when no field of
    // this editor had the focus.
    Q_INVOKABLE bool EndEdit();
    // Shows no value: the fields are emptied and HasValue reads False until a
    // value is set, typed or taken from outside. The host's way of saying
    // that it has no value for the editor (an editor ignores an empty Text).
    Q_INVOKABLE void ClearValue();
    bool hasValue() const { return m_hasValue; }
    // Text's let: setText, after which the editor has a value when it took it.
    bool writeText(const QString& text);

    bool ucptOption() const { return m_ucptOption; }
    void setUcptOption(bool on);
    QString ucptFormat() const { return m_ucptFormat; }
    virtual void setUcptFormat(const QString& format);
    QString ucptName() const { return m_ucptName; }
    void setUcptName(const QString& name);
    QString ucptKennung() const { return m_ucptKennung; }
    void setUcptKennung(const QString& kennung);

    bool fieldEnabled() const;
    virtual void setFieldEnabled(bool on);
    QFont fieldFont() const;
    void setFieldFont(const QFont& font);

    lns::ColorNumber warningColor() const { return m_warningColor; }
    void setWarningColor(lns::ColorNumber color);
    lns::ColorNumber activeColor() const { return m_activeColor; }
    void setActiveColor(lns::ColorNumber color);
    // The value field's current text colour; 255 marks an edited value.
    lns::ColorNumber foreColor() const;
    void setForeColor(lns::ColorNumber color);
    // The value field's background: the normal one or WarningColor.
    lns::ColorNumber backColor() const;

    QString typeName() const { return QString::fromLatin1(m_identity.typeName); }
    int typeIndex() const { return m_identity.typeIndex; }

    // The design-time properties (lns::PersistentControl).
    void initProperties() override;
    void readProperties(const lns::PropertyBag& bag) override;
    void writeProperties(lns::PropertyBag& bag) const override;

    EditField* field(int index = 0) const { return m_fields.value(index); }
    QLabel* unitLabel() const { return m_unitLabel; }

Q_SIGNALS:
    // The user changed the value (or Modify_byExtern did): the host's notice
    // of an edit. A typed character comes by reference and may be replaced;
    // 0 when no key caused the change.
    void KeyPress(short& KeyAscii);
    // An accepted value was set through Text, with the raw value as text.
    void Change(const QString& RawValue);
    // A member was given a value the editor did not take.
    void Refused(const QString& member, const QVariant& value);
    // A design-time property changed (the container's notice).
    void PropertyChanged(const QString& name);

protected:
    EditorFrame(const EditorIdentity& identity, QWidget* parent);

    // The field lost the focus (or EndEdit was called while it had it).
    virtual void fieldLeft(EditField* field);
    // The tooltip of the value field, rebuilt each time the editor is shown.
    virtual QString toolTipText() const;
    virtual void updateToolTips();
    // How Modify_byExtern takes a value; the frame compares texts without
    // regard to letter case and applies a differing one through setText.
    enum class ExternResult { Unchanged, Applied, Refused };
    virtual ExternResult takeExternValue(const QString& value);
    // What takeExternValue would answer short of Refused, without taking it.
    virtual bool acceptsExternValue(const QString& value) const;
    // Whether the editor's Text is a number (or begins with one): what a
    // file holds for it may carry either decimal mark.
    virtual bool holdsNumber() const { return false; }
    // Raises Change; an editor driven by a partner may turn it into KeyPress.
    virtual void raiseChange(const QString& raw);
    // Whether anything receives Change: an editor whose raiseChange only
    // emits it builds the raw value for a receiver alone (a program set with
    // none connected spends nothing on it).
    bool changeHeard() const;
    // The properties in the order they are read; the frame's new-editor step
    // and what follows a load or a save.
    virtual QList<StoredProperty> storedProperties();
    virtual void initTypeProperties() {}
    virtual void afterLoad() {}
    virtual void afterSave() const {}
    virtual void layoutConstituents();

    // The user changed a field (typed, deleted, pasted, spun): normal
    // background, edited text colour, KeyPress. Also for an editor's own
    // constituents, with 0 when no key caused it.
    void reportUserEdit(short& keyAscii);
    void showNormalBack(EditField* f = nullptr);
    void showWarningBack(EditField* f = nullptr);
    void markChanged(const QString& name) { Q_EMIT PropertyChanged(name); }
    bool refuse(const QString& member, const QVariant& value);
    // The user's number marks, read afresh at every call (userNumberLocale).
    static const NumberLocale& numberLocale();
    // A number typed or passed in with either decimal mark, rewritten so
    // that the user's locale reads it as meant (NormalizeNumberText): the
    // form in which the number editors' Text reads a text.
    static QString passedInNumber(const QString& text);

    qint32 unitCode() const;
    void setUnitCode(qint32 code);

    // Entries of the frame's property list, to compose an editor's list.
    StoredProperty storedWarningColor();
    StoredProperty storedEnabled();
    StoredProperty storedFont();
    StoredProperty storedUnit(qint32 defaultCode);
    StoredProperty storedForeColor();
    StoredProperty storedActiveColor();
    StoredProperty storedHeight();
    QList<StoredProperty> storedUcpt();
    StoredProperty storedText(const QString& defaultText);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    EditorIdentity m_identity;
    bool m_hasValue = true;
    QList<EditField*> m_fields;
    QLabel* m_unitLabel = nullptr;
    lns::ColorNumber m_normalBackColor = lns::Colors::WindowBackground;
    lns::ColorNumber m_warningColor = lns::Colors::Warning;
    lns::ColorNumber m_activeColor = lns::Colors::Edited;
    bool m_ucptOption = false;
    QString m_ucptFormat;
    QString m_ucptName;
    QString m_ucptKennung = QStringLiteral("0");
};

// The help text of a member of a control (empty when it has none).
QString memberHelp(const QObject* control, const char* member);

// The standard ruler of the type description texts: a blank and 79 underscores.
QString descriptorRuler();
// Lines joined into a description text, each followed by CR LF.
QString descriptorText(const QStringList& lines);
// The short form: ruler, the index heading, ruler, the "see LON" line, ruler.
QString shortDescriptor(const QString& seeLine);

} // namespace orvalis
