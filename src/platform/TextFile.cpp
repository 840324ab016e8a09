#include "TextFile.h"

#include "Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {

// The errno of the last failed call, or the given fallback when the call
// left none (Qt reports some failures without touching errno).
int lastErrno(int fallback)
{
    return errno != 0 ? errno : fallback;
}

} // namespace

QByteArray ReadFileBytes(const QString &path)
{
    QFileInfo info(path);
    if (info.isDir())
        throw EInOutError(EInOutError::AccessDenied);
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError::FromErrno(lastErrno(ENOENT));
    errno = 0;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError::FromErrno(lastErrno(EIO));
    return bytes;
}

QList<QByteArray> SplitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool terminated = end >= 0;
        if (!terminated)
            end = bytes.size();
        qsizetype lineEnd = end;
        if (terminated && lineEnd > start && bytes.at(lineEnd - 1) == '\r')
            --lineEnd;
        lines.append(bytes.mid(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}

QByteArray JoinLinesCrlf(const QList<QByteArray> &lines)
{
    QByteArray text;
    for (const QByteArray &line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void ReplaceFileAtomically(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo(path).isDir())
        throw EInOutError(EInOutError::AccessDenied);
    QSaveFile file(path);
    errno = 0;
    // Unbuffered, so a write cut short by a full disk is seen here and not
    // lost in a buffer flush that reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EInOutError::FromErrno(lastErrno(EACCES));
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int code = lastErrno(ENOSPC);
        file.cancelWriting();
        throw EInOutError::FromErrno(code);
    }
    errno = 0;
    if (!file.commit())
        throw EInOutError::FromErrno(lastErrno(EIO));
}
