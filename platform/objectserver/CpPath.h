#pragma once
// Configuration-property paths as the device windows write them:
// "F:<block>/C:<scope>:<index>" (a CP of the LonMark object at position
// block + 1), "N:<nv>/C:<scope>:<index>" (a CP of the NV with that index), or
// "C:<scope>:<index>" (a CP of the interface itself). Scope and index must be
// written as plain decimal numbers; blanks right after a ":" or "/" are ignored.
#include "platform/objectserver/ObjectModel.h"

#include <QHash>

#include <optional>

namespace lns {

// The text before the first separator (unchanged) and, in *rest, the text
// after it with blanks removed at both ends; without the separator the whole
// text and an empty rest.
QString splitAtFirst(const QString& text, QChar separator, QString* rest);

// The property the path names, or nullopt when the collection holds none whose
// "scope:index" equals the path's. Raises LnsError when the path cannot be
// followed: a head other than C, F or N (91), a block or NV number that is no
// number (13) or out of range (6), a missing LonMark object or NV (not found).
std::optional<ConfigProperty> findConfigProperty(const Interface& deviceInterface, const QString& cpPath);

// The same look-up for many paths of one device: the interface's LonMark
// objects, NVs and each owner's property collection are taken once and kept
// (their directories; values only for the read transaction they were read
// in), so reading a whole device costs one fetch per owner it reads from,
// whatever else the device holds. Each owner's properties are gone through
// once, in collection order, as far as the paths asked for so far need: a
// property seen is kept under its "scope:index" (the first of a key wins),
// and a path whose key was seen is answered from there without a call. For
// the life of one device command.
class ConfigPropertyFinder {
public:
    explicit ConfigPropertyFinder(Interface deviceInterface);
    // NV owners taken from a collection of the interface's NVs the caller
    // holds (and reads NVs from) rather than one of the finder's own.
    ConfigPropertyFinder(Interface deviceInterface, NetworkVariableCollection nvs);
    std::optional<ConfigProperty> find(const QString& cpPath);
    // Reads together (one statement, and one for the LonMark objects'
    // positions where a path names a block) the properties the paths name
    // that no look-up has found yet (the first of a key in collection order, with its value
    // kept for the read transaction it was read in), so that find() answers
    // those paths, and those that name no property of their owner, without a
    // call. Reads nothing else: find() still takes each path's owner (and
    // raises what that raises), and a path that cannot be followed is left to
    // its find(). Raises LnsError when the statement fails.
    void readAhead(const QList<QString>& cpPaths);

private:
    // One owner's properties and how far they have been gone through.
    struct Owner {
        ConfigPropertyCollection properties;
        quint32 number = 0;  // the owner's place in m_seen's keys
        int count = -1;      // -1: not asked yet
        int seen = 0;        // items 1 to seen are in m_seen (or hidden there by an earlier one)
    };
    Owner& owner(QChar head, long long number);

    Interface m_interface;
    std::optional<LonMarkObjectCollection> m_objects;
    std::optional<NetworkVariableCollection> m_nvs;
    QHash<qint64, Owner> m_owners;  // by head letter and number
    // The properties seen, by owner and "scope:index".
    QHash<quint64, ConfigProperty> m_seen;
    // What readAhead() read, by the path's owner and "scope:index" (see
    // readAheadKey): the property, or none when the owner holds none so.
    QHash<quint64, std::optional<ConfigProperty>> m_readAhead;
};

} // namespace lns
