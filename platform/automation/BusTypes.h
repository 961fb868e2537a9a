#pragma once

namespace lns {

// Call first in main of every program that uses the session bus.
//
// Qt reads D-Bus messages on a thread of its own that runs until the
// process's statics are destroyed, and it reads them against Qt's table of
// registered types, itself a static. Statics are destroyed in the reverse
// order of their building: built after the bus's, the table is gone while a
// message arriving at the end is still being read ("Trying to construct an
// instance of an invalid type"). Building it here, before any bus use, keeps
// it until the bus's thread has stopped.
void buildTypeTableBeforeTheBus();

} // namespace lns
