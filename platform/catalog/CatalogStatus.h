#pragma once

namespace lns {

// Results of the resource catalog and its file readers. Every call answers a
// number, 0 meaning success, as the callers test them.
namespace CatalogStatus {
constexpr long Ok = 0;
constexpr long InvalidHandle = 1;    // no open catalog or file under that handle
constexpr long CannotOpen = 2;       // folder or file missing or unreadable, index damaged
constexpr long ReadOnly = 3;         // a change asked of a catalog opened read-only
constexpr long NotFound = 4;         // no such resource-file set, no such entry
constexpr long InvalidArgument = 5;  // program ID, scope, file kind or mode out of range
constexpr long WriteFailed = 6;      // the index could not be written
constexpr long BadFile = 7;          // a resource file of another kind or version than asked
} // namespace CatalogStatus

} // namespace lns
