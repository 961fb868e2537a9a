#pragma once
// A collection of the Object Server: items by 1-based position or by name,
// answered by its source. Most collections read the database at every call;
// an interface's NVs, CPs and LonMark objects answer from the directory the
// handle fetched at its first use (Directory.h).
#include "platform/objectserver/ObjectServerErrors.h"

#include <QList>
#include <QString>
#include <functional>

namespace lns {

template <class T>
class Collection {
public:
    Collection() = default;

    int Count() const { return m_count ? m_count() : 0; }

    // Position 1 to Count(); anything else raises "Object not found".
    T Item(int position) const
    {
        if (!m_at || position < 1)
            throw objectServerError(ErrorCode::ObjectNotFound);
        return m_at(position);
    }

    // By name, without regard to letter case; "Object not found" when missing.
    T Item(const QString& name) const
    {
        if (!m_byName)
            throw objectServerError(ErrorCode::ObjectNotFound);
        return m_byName(name);
    }
    T Item(const char* name) const { return Item(QString::fromUtf8(name)); }

    // Every item in position order.
    QList<T> items() const
    {
        QList<T> all;
        const int n = Count();
        for (int i = 1; i <= n; ++i)
            all.append(Item(i));
        return all;
    }

    // Used by the server to build a collection.
    struct Source {
        std::function<int()> count;
        std::function<T(int)> at;
        std::function<T(const QString&)> byName;
    };
    explicit Collection(Source s) : m_count(std::move(s.count)), m_at(std::move(s.at)), m_byName(std::move(s.byName)) {}

protected:
    std::function<int()> m_count;
    std::function<T(int)> m_at;
    std::function<T(const QString&)> m_byName;
};

} // namespace lns
