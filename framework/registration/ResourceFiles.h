#pragma once

namespace fw {

// Whether every resource-file set of the plug-in's ResourceTable is in the
// LonMark resource catalog of the installation ("LonWorks Path" + "\Types").
// A True result is remembered (ResourcesPresent) for the rest of the process;
// with an empty table it only tells that the catalog opens and closes.
bool CheckResourceFiles();

// Adds the folder of every set the catalog lacks; True when every set is in
// the catalog or was added. On a remote Object Server a success is followed
// by the warning to register the plug-in on the server computer.
bool AddResourceFilesToCatalog();

} // namespace fw
