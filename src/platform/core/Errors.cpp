/*
 * Builds the messages of the exception types, and for file errors also a numeric code. The
 * constructors pass a finished text to Exception, which keeps it both as a QString and as UTF-8.
 * File errors take their text from inOutMessage by code, or bring their own; FromErrno first turns
 * a host errno into such a code.
 */
#include "Errors.h"

#include <cerrno>

// The UTF-8 copy is made from the member, because the parameter has been moved from by then.
// Members are initialised in the order the class declares them, so m_message must stay declared
// before m_utf8.
Exception::Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

EIntfCastError::EIntfCastError() : Exception(QStringLiteral("Interface not supported")) {}

EListError::EListError(int index) : Exception(QStringLiteral("List index out of bounds (%1)").arg(index)) {}

EVariantTypeCastError::EVariantTypeCastError(const QString &from, const QString &to)
    : Exception(QStringLiteral("Could not convert variant of type (%1) into type (%2)").arg(from, to))
{
}

EVariantOverflowError::EVariantOverflowError(const QString &from, const QString &to)
    : Exception(QStringLiteral("Overflow while converting variant of type (%1) into type (%2)").arg(from, to))
{
}

EConvertError EConvertError::InvalidInteger(const QString &text)
{
    return EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

EIniFileException::EIniFileException(const QString &fileName)
    : Exception(QStringLiteral("Unable to write to %1").arg(fileName))
{
}

namespace {

QString inOutMessage(int code)
{
    switch (code) {
    case EInOutError::FileNotFound:
        return QStringLiteral("File not found");
    case EInOutError::PathNotFound:
        return QStringLiteral("Path not found");
    case EInOutError::AccessDenied:
        return QStringLiteral("File access denied");
    case EInOutError::DiskFull:
        return QStringLiteral("Disk full");
    default:
        return QStringLiteral("I/O error %1").arg(code);
    }
}

} // namespace

EInOutError::EInOutError(int code) : Exception(inOutMessage(code)), m_code(code) {}

// Keeps the code for callers that test it, but replaces the general text that inOutMessage would
// give.
EInOutError::EInOutError(int code, const QString &message) : Exception(message), m_code(code) {}

EInOutError EInOutError::NotARegularFile(const QString &path)
{
    return EInOutError(AccessDenied, QStringLiteral("\"%1\" is not a regular file and is not read").arg(path));
}

EInOutError EInOutError::TooLarge(const QString &path, qint64 limit)
{
    // The limit is shown in whole megabytes, with any remainder dropped: 67108864 gives 64.
    return EInOutError(ReadFault,
                       QStringLiteral("\"%1\" is larger than %2 MB, more than any game file, and is not read")
                           .arg(path)
                           .arg(limit / (1024 * 1024)));
}

EInOutError EInOutError::FromErrno(int hostErrno)
{
    // Several host errors share one code and so one message: a read-only file system and a
    // directory both read as "File access denied", and a used-up quota as "Disk full".
    switch (hostErrno) {
    case ENOENT:
        return EInOutError(FileNotFound);
    case ENOTDIR:
        return EInOutError(PathNotFound);
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return EInOutError(AccessDenied);
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return EInOutError(DiskFull);
    default:
        return EInOutError(hostErrno);
    }
}
