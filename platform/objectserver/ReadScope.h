#pragma once
// A run of reads of one network's objects (a device command reading every
// value of a device) that share one read transaction of the network database
// instead of taking one each: the values come from one snapshot and each read
// costs less. Writes made while a scope lives are not held back by it (see
// Database::beginReadScope). Scopes may nest; the transaction ends with the
// last of them.
#include "platform/objectserver/ObjectModel.h"

namespace lns {

class ReadScope {
public:
    // The scope covers the network database of `object` (any handle of it);
    // a null handle, or one of the global database, gives a scope that does
    // nothing.
    explicit ReadScope(const Handle& object);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

    // Lets the reads after it see what was written meanwhile (before a step
    // waits on the user, say, and is then tried again).
    void renew() const;

private:
    std::shared_ptr<detail::ServerCore> m_core;  // keeps the database alive
    detail::Database* m_db = nullptr;
};

} // namespace lns
