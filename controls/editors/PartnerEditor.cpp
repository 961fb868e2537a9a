#include "controls/editors/PartnerEditor.h"

#include <QScopedValueRollback>

namespace orvalis {

bool PartnerEditor::setReceiver(const QString& text)
{
    // Set for the one assignment only: whatever Text does with the text, the
    // mark is gone when it returns.
    const QScopedValueRollback<bool> fromPartner(m_fromPartner, true);
    return setText(text);
}

void PartnerEditor::raiseChange(const QString& raw)
{
    if (m_fromPartner) {
        m_fromPartner = false; // a Text the host writes from its handler is its own
        short key = 0;         // a copy: what the host writes back has no effect
        Q_EMIT KeyPress(key);
        return;
    }
    EditorFrame::raiseChange(raw);
}

} // namespace orvalis
