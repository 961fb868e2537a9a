#pragma once
#include <QString>

namespace fw {

// The head of a text before the first separator (exact, case-sensitive), and
// in rest the text after it with leading and trailing blanks removed. Without
// the separator the head is the whole text and rest is empty.
QString SplitAtFirst(const QString& text, QChar separator, QString& rest);

// Splits an object name at its "/"s into ObjectPathParts, stopping at the
// first empty part; returns the number of parts.
int SplitObjectPath(const QString& objectName);

// Part n (from 1) of ObjectPathParts, empty when there is none. With strip,
// a part holding a ":" gives the text after its first ":", unless that is empty.
QString ObjectPathElement(int n, bool strip);

} // namespace fw
