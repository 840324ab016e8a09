/*
 * Resolves a path against the disk one component at a time, so each folder is listed under the
 * spelling already found for it. The listing is paid for only when a name is missing as written.
 */
#include "HostPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The entry of folder whose name equals name ignoring case; name itself when
// it exists as written or nothing matches.
QString matchEntry(const QString &folder, const QString &name)
{
    const QString exact = folder.isEmpty() ? name : folder + u'/' + name;
    if (QFileInfo::exists(exact))
        return name;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString HostPath(const QString &gamePath)
{
    QString path = gamePath;
    path.replace(u'\\', u'/');
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    // The leading "/" is already in result, so the empty first part of "/Data/a.txt" is skipped.
    // Later empty parts add no name: "a//b" comes out as "a/b", and "a/" keeps its final slash.
    const bool absolute = path.startsWith(u'/');
    const QStringList parts = path.split(u'/');
    QString result = absolute ? QStringLiteral("/") : QString();
    QString folder = absolute ? QStringLiteral("/") : QString();
    bool first = true;
    for (const QString &part : parts) {
        if (part.isEmpty() && first && absolute) {
            first = false;
            continue;
        }
        first = false;
        QString component = part;
        // Once a component matches nothing, its folder does not exist and lists no entries, so the
        // parts below it normally keep their spelling too.
        if (!part.isEmpty() && part != u"." && part != u"..")
            component = matchEntry(folder == u"/" ? QStringLiteral("/") : folder, part);
        if (!result.isEmpty() && !result.endsWith(u'/'))
            result += u'/';
        result += component;
        folder = result;
    }
    return result;
}

QString ApplicationFolder()
{
    return QCoreApplication::applicationDirPath();
}
