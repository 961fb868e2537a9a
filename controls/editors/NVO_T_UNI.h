#pragma once
#include "common/Colors.h"
#include "common/PropertyBag.h"
#include "controls/core/Fixed.h"

#include <QFont>
#include <QWidget>

class QLabel;

namespace orvalis {

// A read-only display of a temperature output: a label showing the plain
// number (no sign, pattern or unit). The value is given and read in the
// system unit (Sys_Format) and shown in the display unit (Vis_Format), with
// the four unit systems of the absolute temperature editor; the unit and both
// unit systems appear only in the tooltip. It is no editor: no field, no
// range, no invalid value, no edited or warning look and none of the UCPT
// members, so the configuration store does not take it.
class NVO_T_UNI : public QWidget, public lns::PersistentControl {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Orvalis.NVO_T_UNI")
    Q_PROPERTY(bool Enabled READ labelEnabled WRITE setLabelEnabled)
    Q_PROPERTY(QFont Font READ labelFont WRITE setLabelFont)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(uint ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QString Vis_Format READ visFormat WRITE setVisFormat)
    Q_PROPERTY(QString Sys_Format READ sysFormat WRITE setSysFormat)

public:
    explicit NVO_T_UNI(QWidget* parent = nullptr);

    // The shown value in system units, as plain number text (21.5, -3.25, 0).
    QString text() const;
    // Shows a value given in system units; a text that is no number counts
    // as 0. Raises Change with the value as it now reads.
    void setText(const QString& text);
    // Shows no value until the next Text.
    Q_INVOKABLE void ClearValue();

    bool labelEnabled() const;
    void setLabelEnabled(bool on);
    QFont labelFont() const;
    void setLabelFont(const QFont& font);
    lns::ColorNumber foreColor() const { return m_foreColor; }
    void setForeColor(lns::ColorNumber color);

    QString visFormat() const { return m_visFormat; }
    void setVisFormat(const QString& format);
    QString sysFormat() const { return m_sysFormat; }
    void setSysFormat(const QString& format);
    // The suffix a format text names; the display one also sets the unit of
    // the tooltip. The caller stores the suffix.
    Q_INVOKABLE QString Adjust_SysFormat(const QString& NewFormat);
    Q_INVOKABLE QString Adjust_VisFormat(const QString& NewFormat);

    QLabel* label() const { return m_label; }
    QString caption() const;

    void initProperties() override;
    void readProperties(const lns::PropertyBag& bag) override;
    void writeProperties(lns::PropertyBag& bag) const override;

Q_SIGNALS:
    // Every value set through Text, in system units as Text reads it.
    void Change(const QString& NewSNVT);
    void PropertyChanged(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Fixed readCaption() const;
    void writeCaption(Fixed sysValue);
    void refreshTip(const QString& sys, const QString& vis);

    QLabel* m_label;
    QString m_sysFormat;
    QString m_visFormat;
    QString m_unitCaption;
    lns::ColorNumber m_foreColor = lns::Colors::Black;
};

} // namespace orvalis
