#pragma once
// The texts the store shows the user. Boxes of several lines join them with
// CR LF, as the configuration file does.
#include <QList>
#include <QString>
#include <QStringView>

namespace pelmark::text {

inline constexpr QStringView NoRtf = u"Keine RTF-Filter Unterstützung! - Abbruch";
inline constexpr QStringView SaveFailed = u"Fehler beim Abspeichern der Datei!";
inline constexpr QStringView ReadFailed = u"Fehler beim Lesen der Datei!";
inline constexpr QStringView SaveNoDevice =
    u"Event: SetDevice() mit String der aktuellen Devicebezeichnung initialisieren!";
inline constexpr QStringView LoadNoDevice = u"Event: SetDevice() Aktuellen Devicebezeichnung nicht initialisiert!";
inline constexpr QStringView NoDeviceId = u"Keine Device-Kennung in der Datei - Abbruch!";
inline constexpr QStringView ControlFound = u"Control found!";

// The filter list of the file dialogs, "*.cfg" first.
inline constexpr QStringView FileFilter = u"Konfigurations-Dateien (*.cfg)|*.cfg|"
                                          u"Konfigurations-Dateien (*.txt)|*.txt|"
                                          u"Konfiguartions-Dateien (*.rtf)|*.rtf";

QString deviceMismatch(const QString& fileDevice, const QString& device);

// The information box of a load: the file, the device and the number of
// entries found (the none-found form when there are none).
QString loadInfo(const QString& path, const QString& device, int entries);

// The box of an entry that found no control, or whose control failed.
struct MismatchDump {
    QString entryName, entryFormat, entryValue;
    QString controlName, controlFormat, controlText;
};
QString mismatch(const MismatchDump& dump);

// A control whose value a save will not write, and why: the save then writes
// no file at all.
struct Refusal {
    QString control;     // its UCPT_Name (the key it was registered under when unreadable)
    QStringView reason;  // one of the reasons below
};
namespace reason {
inline constexpr QStringView NoDeviceValue = u"no value read from the device";
inline constexpr QStringView NotLoadingBack = u"this text would not load back the same";
inline constexpr QStringView Unreadable = u"its members could not be read";
} // namespace reason
// The box of a refused save: one line per control and reason.
QString saveRefused(const QList<Refusal>& refusals);

// Trace boxes of Register and Deregister.
QString traceMember(const char* member, const QString& value);
QString traceRegister(bool byFormat, bool ok, qsizetype count);
QString traceDeregister(bool ok, qsizetype count);

} // namespace pelmark::text
