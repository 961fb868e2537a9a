#pragma once
// A light stand-in for an editor control: the members the store reaches by
// name, and a record of what Modify_byExtern received.
#include <QObject>
#include <QString>
#include <QStringList>

namespace storetest {

class FakeEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString UCPT_Name MEMBER name)
    Q_PROPERTY(QString UCPT_Format MEMBER format)
    Q_PROPERTY(QString UCPT_Descriptor READ ucptDescriptor)
    Q_PROPERTY(QString Text MEMBER text)

public:
    FakeEditor(QString name_, QString format_, QString text_ = {}, QString descriptor_ = {})
        : name(std::move(name_)), format(std::move(format_)), descriptor(std::move(descriptor_)),
          text(std::move(text_))
    {
    }

    QString ucptDescriptor() const { return descriptor; }

    // Takes a value that differs from the current one (letter case ignored)
    // and marks the editor edited, as the editors do; refuses when told to.
    Q_INVOKABLE bool Modify_byExtern(const QString& value)
    {
        received << value;
        if (refuse)
            return false;
        if (value.compare(text, Qt::CaseInsensitive) != 0) {
            text = value;
            edited = true;
        }
        return true;
    }

    // Whether Modify_byExtern would take the value: all but `unreadable`.
    Q_INVOKABLE bool Accepts_byExtern(const QString& value) const { return !unreadable.contains(value); }

    QString name;
    QString format;
    QString descriptor;
    QString text;
    bool refuse = false;         // Modify_byExtern refuses although Accepts_byExtern took the value
    QStringList unreadable;      // values Accepts_byExtern refuses
    bool edited = false;
    QStringList received;
};

// An editor whose Modify_byExtern takes its text by reference.
class ByReferenceEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Text MEMBER text)

public:
    Q_INVOKABLE bool Modify_byExtern(QString& value)
    {
        text = value;
        return true;
    }
    QString text;
};

// An editor whose Modify_byExtern answers nothing.
class SilentEditor : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void Modify_byExtern(const QString&) {}
};

// 80-character descriptor lines, each ending with CR LF, as the editors give them.
inline QString descriptorOf(const QStringList& lines)
{
    QString d;
    for (const QString& l : lines)
        d += l.leftJustified(80) + QStringLiteral("\r\n");
    return d;
}

} // namespace storetest
