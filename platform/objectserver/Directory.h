#pragma once
// The directory of one collection of an interface (its NVs, CPs or LonMark
// objects: ids, indexes, names, types, never values), fetched from the
// database at the collection handle's first use and kept while the handle
// lives; copies of the handle share it, a new handle fetches anew. The items'
// values stay fresh reads and writes. Internal to the server.
#include "platform/objectserver/Collection.h"
#include "platform/objectserver/ServerCore.h"

#include <QList>
#include <QStringView>
#include <functional>
#include <memory>

namespace lns::detail {

// Names compared as the database's NOCASE collation does: ASCII letters
// without regard to case, every other character exactly.
inline bool sameNameNoCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= u'A' && x <= u'Z')
            x += u'a' - u'A';
        if (y >= u'A' && y <= u'Z')
            y += u'a' - u'A';
        if (x != y)
            return false;
    }
    return true;
}

template <class T>
class Directory {
public:
    explicit Directory(std::function<QList<T>()> fetch) : m_fetch(std::move(fetch)) {}

    // Every item in collection order; fetched at the first call (again after
    // a fetch that failed).
    const QList<T>& items()
    {
        if (!m_fetched) {
            m_items = m_fetch();
            m_fetched = true;
        }
        return m_items;
    }

    bool fetched() const { return m_fetched; }

    T at(int position)
    {
        const QList<T>& all = items();
        if (position < 1 || position > all.size())
            throw objectServerError(ErrorCode::ObjectNotFound);
        return all[position - 1];
    }

    // The first item of that name in collection order.
    T named(const QString& name)
    {
        for (const T& item : items())
            if (sameNameNoCase(item.Name(), name))
                return item;
        throw objectServerError(ErrorCode::ObjectNotFound);
    }

private:
    std::function<QList<T>()> m_fetch;
    QList<T> m_items;
    bool m_fetched = false;
};

// A collection answered from a directory; every call is logged under
// className and may fail with an injected fault, as any other call.
template <class T>
Collection<T> directoryCollection(const std::shared_ptr<ServerCore>& core, const char* className,
                                  const std::shared_ptr<Directory<T>>& directory)
{
    return Collection<T>({
        [=] {
            core->call(className, QString(), "Count");
            return static_cast<int>(directory->items().size());
        },
        [=](int position) {
            core->call(className, QString(), "Item", qint64{position});
            return directory->at(position);
        },
        [=](const QString& name) {
            core->call(className, QString(), "Item", name);
            return directory->named(name);
        },
    });
}

} // namespace lns::detail
