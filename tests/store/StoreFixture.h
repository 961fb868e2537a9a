#pragma once
// A store answering SetDevice with "KT-Test" and a temporary folder, with
// scripted message boxes and file dialogs.
#include "store/XPrinter.h"
#include "support/ScriptedDialogs.h"
#include "FakeEditor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace storetest {

// Everything one store needs for a save or a load; StoreFixture is the same
// as a test fixture, and tables of cases make one rig per case.
class StoreRig {
public:
    StoreRig()
    {
        QObject::connect(&printer, &pelmark::XPrinter::SetDevice, [this](QString& device, QString& initDir) {
            device = deviceId;
            initDir = folder.path();
        });
    }

    FakeEditor& editor(const QString& name, const QString& format, const QString& text = {},
                       const QString& descriptor = QStringLiteral("Descriptor\r\n"))
    {
        editors.push_back(std::make_unique<FakeEditor>(name, format, text, descriptor));
        return *editors.back();
    }

    QString path(const QString& fileName) const { return QDir(folder.path()).filePath(fileName); }

    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void writeBytes(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
        f.write(bytes);
    }

    // Writes `text` as a configuration file (one quoted item) and loads it.
    void load(const QByteArray& text)
    {
        writeBytes(path("in.cfg"), '"' + text + "\"\r\n");
        dialogs.choose(path("in.cfg"));
        printer.Load_Click();
    }

    lnstest::ScriptedMessageBoxes boxes;
    lnstest::ScriptedFileDialogs dialogs;
    QTemporaryDir folder;
    QString deviceId = QStringLiteral("KT-Test");
    pelmark::XPrinter printer;
    std::vector<std::unique_ptr<FakeEditor>> editors;
};

class StoreFixture : public ::testing::Test, public StoreRig {};

} // namespace storetest
