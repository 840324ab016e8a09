#pragma once
// Fuzz input handed to readers that take a path: written to one temporary
// file per process, rewritten for every input.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <unistd.h>

inline QString WriteFuzzFile(const uint8_t *data, size_t size, const char *suffix)
{
    const QString path = QDir::tempPath() + QStringLiteral("/quillmoor-fuzz-%1%2").arg(getpid()).arg(QString::fromLatin1(suffix));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qsizetype(size));
    return path;
}
