#pragma once
// Names an installer gives networks, subsystems and devices. They are listed
// one per line and compared as text, so a name holds no control character
// or line break, and is valid text (a name read from bytes that are not
// UTF-8 arrives with replacement characters, and two such names would be
// the same name).
#include <QString>

namespace lns {

// True for a control character (C0, DEL, C1) or a line or paragraph
// separator: a character that would break a line of a listing or a message.
bool breaksALine(char32_t c);

// Why `name` cannot be the name of a `what` ("network", "device"), or the
// empty text when it can.
QString nameProblem(const QString& name, const QString& what);

// The text with every control character, line break and invalid character
// written as an escape (\n, \t, \x1B, \u2028, ...), so a message that quotes
// it stays one readable line.
QString printableText(const QString& text);

} // namespace lns
