// Saves one large configuration file again and again until it is killed:
// the subject of the store's kill trials. Arguments: the file, the size in
// bytes. Prints "saved" once the first save is complete.
#include "store/ConfigFile.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QByteArray bytes(QByteArray(argv[2]).toInt(), 'x');
    if (!pelmark::writeConfigFile(path, bytes))
        return 1;
    std::puts("saved");
    std::fflush(stdout);
    for (;;)
        if (!pelmark::writeConfigFile(path, bytes))
            return 1;
}
