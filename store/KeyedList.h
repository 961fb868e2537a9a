#pragma once
#include <QHash>
#include <QList>
#include <QString>

namespace pelmark {

// An ordered collection with unique text keys that compare without regard to
// letter case. Items keep the order in which they were added; removing one
// keeps the order of the others. Look-up by key costs constant time, so
// saving and loading stay linear in the number of items.
template <typename T>
class KeyedList {
public:
    struct Item {
        QString key;   // as given when added
        T value;
    };

    // False (and nothing changes) when the key is already present in any case.
    bool add(const QString& key, const T& value)
    {
        const QString folded = fold(key);
        if (m_positions.contains(folded))
            return false;
        m_positions.insert(folded, m_items.size());
        m_items.append(Item{key, value});
        return true;
    }

    bool remove(const QString& key)
    {
        const auto it = m_positions.constFind(fold(key));
        if (it == m_positions.cend())
            return false;
        m_items.removeAt(*it);
        reindex();
        return true;
    }

    const T* find(const QString& key) const
    {
        const auto it = m_positions.constFind(fold(key));
        return it == m_positions.cend() ? nullptr : &m_items[*it].value;
    }

    bool contains(const QString& key) const { return m_positions.contains(fold(key)); }
    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const QList<Item>& items() const { return m_items; }

private:
    // The key's case-folded form. Within ASCII folding maps A-Z to a-z and
    // changes nothing else, and the editors' keys are ASCII: those are folded
    // here in one pass, any other text by Qt's Unicode folding.
    static QString fold(const QString& key)
    {
        bool upper = false;
        for (const QChar c : key) {
            if (c.unicode() >= 0x80)
                return key.toCaseFolded();
            upper = upper || (c >= u'A' && c <= u'Z');
        }
        if (!upper)
            return key;
        QString folded = key;
        for (QChar& c : folded)
            if (c >= u'A' && c <= u'Z')
                c = QChar(c.unicode() + (u'a' - u'A'));
        return folded;
    }

    void reindex()
    {
        m_positions.clear();
        for (qsizetype i = 0; i < m_items.size(); ++i)
            m_positions.insert(fold(m_items[i].key), i);
    }

    QList<Item> m_items;
    QHash<QString, qsizetype> m_positions;  // folded key -> index into m_items
};

} // namespace pelmark
