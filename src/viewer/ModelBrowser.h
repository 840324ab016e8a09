#pragma once
// The model browser's view of the game's model folders and its model names.
//
// A model name is the path of an OGF file below the game data folder's
// "\meshes\" without ".ogf". The browser lists the folders below
// "\meshes\actors\" as categories and forms names as
// "actors\" + category + "\" + file name without its extension.

#include <QString>
#include <QStringList>
#include <vector>

struct TModelEntry {
    QString Category;
    QString File;
};

struct TModelFolders {
    // Every folder of "\meshes\actors\", "." and ".." first.
    QStringList Categories;
    // Every (category, OGF file) pair, category by category in that order.
    std::vector<TModelEntry> Table;
};

// The folders below gameDataFolder + "\meshes\actors\" (hidden ones left out)
// and the OGF files of each, found ignoring letter case and sorted by name
// ignoring letter case. A missing folder gives nothing at all; an existing
// one always gives the categories "." (files of "actors") and ".." (files of
// "meshes").
TModelFolders SearchModelFolders(const QString &gameDataFolder);

// The files of category in table order; the comparison is exact.
QStringList FilesOfCategory(const std::vector<TModelEntry> &table, const QString &category);

// "actors\" + category + "\" + file, less the last four characters of
// category + "\" + file (the extension).
QString FormModelName(const QString &category, const QString &file);

// The category and the file that a name holds after its first seven
// characters (which the browser's names fill with "actors\"): up to the first
// backslash and after it. File always ends in ".ogf", also when it is empty
// otherwise.
struct TModelNameParts {
    QString Category;
    QString File;
};
TModelNameParts SplitModelName(const QString &name);

// gameDataFolder + "\meshes\" + name + ".ogf", in the game's form.
QString ModelFilePath(const QString &gameDataFolder, const QString &name);
