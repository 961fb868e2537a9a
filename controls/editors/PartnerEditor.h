#pragma once
#include "controls/editors/EditorFrame.h"

namespace orvalis {

// An editor that a partner control (an option-button selector) drives and
// follows. The partner writes a value into Receiver as if the user had keyed
// it in: the editor takes it through Text, and where Text would raise Change
// it raises KeyPress with 0 instead. That answer belongs to this one text: once
// Receiver returns, the next Text raises Change again, also when the text was
// empty or clamped and raised nothing. Sender reports the editor's Text each
// time the user leaves one of its fields. Receiver and Sender are not part of
// the members every editor offers.
class PartnerEditor : public EditorFrame {
    Q_OBJECT
    // Write-only for the partner; reading gives an empty text.
    Q_PROPERTY(QString Receiver READ receiverReadsEmpty WRITE setReceiver)

public:
    // False when the editor did not take the text (an empty one).
    bool setReceiver(const QString& text);
    QString receiverReadsEmpty() const { return QString(); }

Q_SIGNALS:
    // The user left a field; the argument is the editor's Text after it was
    // validated.
    void Sender(const QString& value);

protected:
    using EditorFrame::EditorFrame;

    void raiseChange(const QString& raw) override;
    void raiseSender() { Q_EMIT Sender(text()); }

private:
    bool m_fromPartner = false;
};

} // namespace orvalis
