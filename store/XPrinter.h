#pragma once
// The configuration store control. A device window registers its editors with
// it; Save_Click writes their values to a configuration file, Load_Click reads
// such a file back into them after checking the device identification. The
// store reaches the editors only by member name (ControlMembers.h).
#include "common/FileDialog.h"
#include "common/PropertyBag.h"
#include "store/ConfigText.h"
#include "store/KeyedList.h"
#include "store/StoreMessages.h"

#include <QPointer>
#include <QWidget>
#include <optional>

namespace pelmark {

class XPrinter : public QWidget, public lns::PersistentControl {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Pelmark.XPrinter")
    // Help texts of the members, for hosts that list them.
    Q_CLASSINFO("Trace", "Schaltet den Trace-Mode an/aus")
    Q_CLASSINFO("Register", "Ermöglicht UCPT-Controls die Registrierung an diesem Control")
    Q_CLASSINFO("Deregister", "Ermöglicht UCPT-Controls die Deregistrierung von diesem Control")
    Q_CLASSINFO("Load_Click", "Registrierte UCPT's aus einem File einlesen.")
    Q_CLASSINFO("Save_Click", "Registrierte UCPT's in ein File schreiben.")
    Q_PROPERTY(bool Trace READ Trace WRITE setTrace)

public:
    explicit XPrinter(QWidget* parent = nullptr);

    // Trace mode: diagnostic boxes while registering and saving.
    bool Trace() const { return m_trace; }
    void setTrace(bool on) { m_trace = on; }

    // Adds a control under its UCPT_Format (bRegisterOnlyFormat) or its
    // UCPT_Name. False when a member is missing or the key is taken in any case.
    Q_INVOKABLE bool Register(QObject* UCTP_object, bool bRegisterOnlyFormat = false);
    // Removes whichever control is registered under the control's key of the
    // current key mode. False when a member is missing or the key is absent.
    Q_INVOKABLE bool Deregister(QObject* UCTP_object);

    // Number of registrations, also those whose control has since been destroyed.
    Q_INVOKABLE int registeredCount() const { return int(m_registry.size()); }

    void initProperties() override;
    void readProperties(const lns::PropertyBag& bag) override;
    void writeProperties(lns::PropertyBag& bag) const override;

public Q_SLOTS:
    void Load_Click();
    void Save_Click();

Q_SIGNALS:
    // Raised at the start of every save and load with two empty texts: the
    // host sets Device to the identification of its device and InitDir to the
    // folder the file dialog opens in. The arguments are references, so the
    // connection must be direct (the default within one thread).
    void SetDevice(QString& Device, QString& InitDir);

private:
    using Registry = KeyedList<QPointer<QObject>>;

    void askHostForDevice();
    lns::FileDialogRequest fileRequest(lns::FileDialogRequest::Mode mode, int flags) const;
    std::optional<QByteArray> BuildFile(QList<text::Refusal>& refused) const;
    void ApplyValues(const UcptEntries& entries);
    void trace(const QString& text) const;

    Registry m_registry;
    bool m_byFormat = false;  // the key mode of the last Register that got as far as storing it
    bool m_trace = false;
    QString m_device;
    QString m_initDir;
};

} // namespace pelmark
