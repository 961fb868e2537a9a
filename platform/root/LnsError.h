#pragma once
#include <QString>
#include <exception>

namespace lns {

// What a failing platform call raises, as the real platform raised automation
// errors: a number, the source that raised it, and a description.
class LnsError : public std::exception {
public:
    LnsError(long number, QString description, QString source = QStringLiteral("LNS Object Server"))
        : m_number(number), m_description(std::move(description)), m_source(std::move(source)),
          m_what(m_description.toUtf8())
    {
    }

    long number() const noexcept { return m_number; }
    const QString& description() const noexcept { return m_description; }
    const QString& source() const noexcept { return m_source; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    long m_number;
    QString m_description;
    QString m_source;
    QByteArray m_what;
};

} // namespace lns
