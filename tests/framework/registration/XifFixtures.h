#pragma once
// Interface files and an installation for the registration tests: the files
// are written by the tests themselves, one small device each.
#include "framework/CRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace regtest {

// A minimal interface file with the given program-ID line; blankLine4 puts the
// ID on line 5 after a line of blanks.
inline QString writeXif(const QString& path, const QString& idLine, bool blankLine4 = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    QByteArray text = "File: " + QFileInfo(path).fileName().toLatin1() + "\r\nFixture device\r\nOne block\r\n";
    if (blankLine4)
        text += "   \r\n";
    text += idLine.toLatin1() + "\r\n";
    text += "NV 0 nviRequest input SNVT_obj_request \"0\"\r\nOBJ 0 NodeObject 0\r\n";
    f.write(text);
    return path;
}

// The program ID written as the eight colon-separated fields of line 4.
inline QString idLine(const QString& programId)
{
    QString line;
    for (int i = 0; i < 16; i += 2)
        line += (i ? QStringLiteral(":") : QString()) + programId.mid(i, 2);
    return line;
}

inline QString writeXifFor(const QString& path, const QString& programId)
{
    return writeXif(path, idLine(programId));
}

inline bool setLonWorksPath(const QString& folder)
{
    return fw::CRegistry().setMachineSetting(QStringLiteral("SOFTWARE\\LonWorks"), QStringLiteral("LonWorks Path"), folder);
}

// A converter stand-in at <root>/bin/XIF32BIN: a shell script with the given body.
inline bool installConverter(const QString& root, const QByteArray& body)
{
    QDir().mkpath(root + QStringLiteral("/bin"));
    QFile f(root + QStringLiteral("/bin/XIF32BIN"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write("#!/bin/sh\n" + body + "\n");
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A stand-in that records its arguments one a line beside itself and writes the output.
inline QByteArray recordingConverter()
{
    return "printf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/calls.txt\"\nprintf 'xfb' > \"$2\"";
}

inline QStringList converterCalls(const QString& root)
{
    QFile f(root + QStringLiteral("/bin/calls.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

} // namespace regtest
