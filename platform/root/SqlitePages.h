#pragma once

namespace lns {

// Call first in main of every program that keeps databases open, before the
// first one is opened.
//
// By default SQLite sets aside one block for 20 pages at every database it
// opens, whatever the database's size. A plug-in keeps three open for its
// whole life (the registry and the Object Server's global and network
// databases), the registry a few pages long. Taken one at a time as pages
// are read instead, a database's cache costs what it holds. True when the
// setting took effect; false when SQLite had started already (a database
// was opened before), which leaves SQLite as it was.
bool takeSqlitePagesAsRead();

} // namespace lns
