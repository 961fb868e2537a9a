#pragma once
#include "framework/ProfileConstants.h"

#include <QString>

namespace fw {

// The lines of program information for the window's lblCopyright. Every line
// ends with a line feed followed by a carriage return (in this order).
class cCopyright {
public:
    cCopyright();                                  // the running program's version information
    explicit cCopyright(VersionInfo info);

    QString Productname() const;
    void setProgrammId(const QString& id) { m_programId = id; }
    QString ProgrammId() const;
    QString Version() const;
    QString Copyright() const;

private:
    VersionInfo m_info;
    QString m_programId;
};

} // namespace fw
