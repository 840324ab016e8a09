/*
 * Lists the OGF files under the game's actors folder and translates between model names, browser
 * entries and file paths. Names and paths are built with backslashes, and SearchModelFolders
 * passes its path through HostPath before it looks at the disk. FormModelName and SplitModelName
 * are a pair: what the first joins, the second takes apart.
 */
#include "ModelBrowser.h"

#include "platform/core/HostPath.h"

#include <QDir>

namespace {

const QString ActorsPrefix = QStringLiteral("actors\\");

QString ActorsFolder(const QString &gameDataFolder)
{
    return gameDataFolder + QStringLiteral("\\meshes\\actors");
}

} // namespace

TModelFolders SearchModelFolders(const QString &gameDataFolder)
{
    TModelFolders found;
    const QDir actors(HostPath(ActorsFolder(gameDataFolder)));
    if (!actors.exists())
        return found;

    // entryList is told to leave out the dot entries, so they are added by hand and keep their
    // place ahead of the sorted names.
    found.Categories = QStringList{QStringLiteral("."), QStringLiteral("..")};
    found.Categories += actors.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &category : std::as_const(found.Categories)) {
        const QDir folder(actors.filePath(category));
        const QStringList files = folder.entryList({QStringLiteral("*.ogf")}, QDir::Files | QDir::Hidden | QDir::System,
                                                   QDir::Name | QDir::IgnoreCase);
        for (const QString &file : files)
            found.Table.push_back({category, file});
    }
    return found;
}

QStringList FilesOfCategory(const std::vector<TModelEntry> &table, const QString &category)
{
    QStringList files;
    for (const TModelEntry &entry : table) {
        if (entry.Category == category)
            files.append(entry.File);
    }
    return files;
}

QString FormModelName(const QString &category, const QString &file)
{
    QString joined = category + u'\\' + file;
    // "stalker" and "bandit.ogf" join to "stalker\bandit.ogf" and end as "actors\stalker\bandit".
    // The four characters are cut without a look at them, so file must carry its extension.
    if (joined.size() >= 4)
        joined.chop(4);
    return ActorsPrefix + joined;
}

TModelNameParts SplitModelName(const QString &name)
{
    TModelNameParts parts;
    if (name.size() > ActorsPrefix.size()) {
        const QString rest = name.mid(ActorsPrefix.size());
        const qsizetype backslash = rest.indexOf(u'\\');
        if (backslash < 0) {
            parts.Category = rest;
        } else {
            parts.Category = rest.left(backslash);
            parts.File = rest.mid(backslash + 1);
        }
    }
    parts.File += QStringLiteral(".ogf");
    return parts;
}

QString ModelFilePath(const QString &gameDataFolder, const QString &name)
{
    return gameDataFolder + QStringLiteral("\\meshes\\") + name + QStringLiteral(".ogf");
}
