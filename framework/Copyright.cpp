/*
 * Turns a VersionInfo, by default the active profile's, into display lines. A missing product name
 * or legal notice brings up a message and returns the empty text, without the line end that the
 * other results carry.
 */
#include "framework/Copyright.h"

#include "framework/ActiveProfile.h"
#include "common/MessageBox.h"

namespace fw {

namespace {
const QString LineEnd = QStringLiteral("\n\r");

// Two is a minimum width: 7 becomes "07", 123 stays "123".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
} // namespace

cCopyright::cCopyright() : m_info(profileConstants().version) {}

cCopyright::cCopyright(VersionInfo info) : m_info(std::move(info)) {}

QString cCopyright::Productname() const
{
    if (!m_info.productName.isEmpty())
        return m_info.productName + LineEnd;
    lns::showMessage(QStringLiteral("Productname missing!") + LineEnd);
    return {};
}

QString cCopyright::ProgrammId() const { return QStringLiteral("Programm-Id: ") + m_programId + LineEnd; }

QString cCopyright::Version() const
{
    // Version 2, 0, 5 reads "02.00.05" after the label; the second line end leaves a gap below it.
    return QStringLiteral("Version    : ") + twoDigits(m_info.major) + QLatin1Char('.') + twoDigits(m_info.minor)
         + QLatin1Char('.') + twoDigits(m_info.revision) + LineEnd + LineEnd;
}

QString cCopyright::Copyright() const
{
    if (!m_info.legalNotice.isEmpty())
        return m_info.legalNotice + LineEnd;
    lns::showMessage(QStringLiteral("Copyright missing!") + LineEnd);
    return {};
}

} // namespace fw
