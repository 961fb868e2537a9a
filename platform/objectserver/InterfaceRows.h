#pragma once
// Writing and removing the rows of one interface (a device's or a template's).
// Callers hold a transaction.
#include "platform/objectserver/Database.h"
#include "platform/objectserver/InterfaceDefinition.h"
#include "platform/objectserver/Schema.h"

namespace lns::detail {

// A text column's value: a missing (null) text is stored as the empty text,
// as every text column of the database is NOT NULL.
inline QString storedText(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

void insertInterface(Database& db, Holder kind, qint64 holder, const InterfaceDefinition& definition);
void deleteInterface(Database& db, Holder kind, qint64 holder);

} // namespace lns::detail
