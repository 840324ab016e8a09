#pragma once
// The platform's error classes. Every failure that reaches the user is one of
// these; the application's error box shows Message().

#include <QString>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString &Message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// XML document layer: parse errors, "Element does not contain a single text
// node", "Interface not supported".
class EXMLDocError : public Exception {
public:
    using Exception::Exception;
};

// "Interface not supported"
class EIntfCastError : public Exception {
public:
    EIntfCastError();
};

// "List index out of bounds (%d)"
class EListError : public Exception {
public:
    explicit EListError(int index);
};

// "Could not convert variant of type (%s) into type (%s)"
class EVariantTypeCastError : public Exception {
public:
    EVariantTypeCastError(const QString &from, const QString &to);
};

// "Overflow while converting variant of type (%s) into type (%s)"
class EVariantOverflowError : public Exception {
public:
    EVariantOverflowError(const QString &from, const QString &to);
};

// "'%s' is not a valid integer value"
class EConvertError : public Exception {
public:
    using Exception::Exception;
    static EConvertError InvalidInteger(const QString &text);
};

// "Unable to write to %s"
class EIniFileException : public Exception {
public:
    explicit EIniFileException(const QString &fileName);
};

// File input and output: "File not found", "File access denied", "I/O error %d",
// and the refusals that name the file ("... is not a regular file", "... is too
// large ...").
class EInOutError : public Exception {
public:
    enum Code { FileNotFound = 2, PathNotFound = 3, AccessDenied = 5, DiskFull = 112, ReadFault = 30, WriteFault = 29 };
    EInOutError(int code);
    int ErrorCode() const { return m_code; }

    // The error for a file that could not be opened, from the host's errno.
    static EInOutError FromErrno(int hostErrno);
    // A FIFO, a device or a link to one where a file is to be read.
    static EInOutError NotARegularFile(const QString &path);
    // A file larger than the limit of bytes that a read takes.
    static EInOutError TooLarge(const QString &path, qint64 limit);

private:
    EInOutError(int code, const QString &message);

    int m_code;
};
