#include "TextFile.h"

#include "Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The errno of the last failed call, or the given fallback when the call
// left none (Qt reports some failures without touching errno).
int lastErrno(int fallback)
{
    return errno != 0 ? errno : fallback;
}

// A folder, a FIFO, a device or a file larger than any game file is refused
// before it is read.
void checkReadable(const QString &path, const struct stat &status)
{
    if (S_ISDIR(status.st_mode))
        throw EInOutError(EInOutError::AccessDenied);
    if (!S_ISREG(status.st_mode))
        throw EInOutError::NotARegularFile(path);
    if (status.st_size > MaxReadFileBytes)
        throw EInOutError::TooLarge(path, MaxReadFileBytes);
}

} // namespace

QByteArray ReadFileBytes(const QString &path)
{
    const QByteArray hostName = QFile::encodeName(path);
    struct stat status {};
    // Looked at before opening too: opening a device can do something by itself.
    if (::stat(hostName.constData(), &status) != 0)
        throw EInOutError::FromErrno(lastErrno(ENOENT));
    checkReadable(path, status);
    // Non-blocking, so that a FIFO put in the file's place after the look
    // above cannot hold the open up; it is refused below.
    const int descriptor = ::open(hostName.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw EInOutError::FromErrno(lastErrno(ENOENT));
    const auto closeOnExit = qScopeGuard([descriptor] { ::close(descriptor); });
    if (::fstat(descriptor, &status) != 0)
        throw EInOutError::FromErrno(lastErrno(EIO));
    checkReadable(path, status);

    // Read up to one byte past the size, so that a file that grew is still
    // read whole or, past the limit, refused.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > MaxReadFileBytes)
                throw EInOutError::TooLarge(path, MaxReadFileBytes);
            bytes.resize(std::min<qsizetype>(2 * bytes.size(), MaxReadFileBytes + 1));
        }
        const ssize_t read = ::read(descriptor, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            throw EInOutError::FromErrno(lastErrno(EIO));
        if (read == 0)
            break;
        filled += read;
    }
    bytes.truncate(filled);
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
