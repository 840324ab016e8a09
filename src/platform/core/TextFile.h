#pragma once
// Whole-file reads, text lines and atomic replacement of files.

#include <QByteArray>
#include <QList>
#include <QString>

// The largest file ReadFileBytes reads: far above any game file.
constexpr qsizetype MaxReadFileBytes = qsizetype(64) * 1024 * 1024;

// The bytes of the regular file at path. Raises EInOutError ("File not
// found", "File access denied", ...) when the file cannot be opened or read,
// and one naming the file when it is not a regular file (a FIFO, a device,
// or a link to one) or is larger than MaxReadFileBytes; such a file is never
// read.
QByteArray ReadFileBytes(const QString &path);

// Lines of a text: a line ends at LF, a CR right before the LF is not part of
// it, and a last line without an end still counts. No bytes: no lines.
QList<QByteArray> SplitLines(const QByteArray &bytes);

// Text lines in the system code page, each ended by CRLF.
QByteArray JoinLinesCrlf(const QList<QByteArray> &lines);

// Writes bytes to path through a temporary file beside it that is then renamed
// over it, so a failed write leaves the old file whole. Raises EInOutError.
void ReplaceFileAtomically(const QString &path, const QByteArray &bytes);
