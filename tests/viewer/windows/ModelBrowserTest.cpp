/*
 * Checks the search for model files under a game folder and the text rules that turn a category
 * and a file into a model name and back. The search tests build a temporary folder tree, pass its
 * path with backslashes and compare the categories and table found. The name tests work on text
 * alone and need no files.
 */
#include "viewer/ModelBrowser.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Works on a copy, since replace() changes the string it is called on.
QString GamePath(const QString &hostPath)
{
    return QString(hostPath).replace(u'/', u'\\');
}

// Reduces the table to plain pairs so that one comparison covers its contents, its order and any
// extra entry.
std::vector<std::pair<QString, QString>> Pairs(const std::vector<TModelEntry> &table)
{
    std::vector<std::pair<QString, QString>> pairs;
    for (const TModelEntry &entry : table)
        pairs.emplace_back(entry.Category, entry.File);
    return pairs;
}

} // namespace

TEST(ModelFolders, ListsDotDotDotAndEveryVisibleFolderWithItsOgfFiles)
{
    TempFolder game;
    game.Write(QStringLiteral("meshes/actors/stalker_dolg/dolg_1.ogf"), "x");
    game.Write(QStringLiteral("meshes/actors/Stalker_Bandit/bandit_2.OGF"), "x");
    game.Write(QStringLiteral("meshes/actors/Stalker_Bandit/bandit_1.ogf"), "x");
    game.Write(QStringLiteral("meshes/actors/Stalker_Bandit/readme.txt"), "x");
    game.Write(QStringLiteral("meshes/actors/Stalker_Bandit/.hidden.ogf"), "x");
    // A folder whose name starts with a dot is left out, while the file .hidden.ogf above is
    // listed.
    game.Write(QStringLiteral("meshes/actors/.svn/ghost.ogf"), "x");
    QDir().mkpath(game.File(QStringLiteral("meshes/actors/empty")));
    // A folder with the extension of a model; it must not appear as a file.
    QDir().mkpath(game.File(QStringLiteral("meshes/actors/stalker_dolg/folder.ogf")));
    game.Write(QStringLiteral("meshes/actors/actor.ogf"), "x");
    game.Write(QStringLiteral("meshes/level.ogf"), "x");

    const TModelFolders found = SearchModelFolders(GamePath(game.Path()));

    // "." and ".." come first and the folders follow sorted without regard to case: by character
    // code "Stalker_Bandit" would stand before "empty". A folder without models is still a
    // category.
    EXPECT_EQ(found.Categories, (QStringList{u"."_s, u".."_s, u"empty"_s, u"Stalker_Bandit"_s, u"stalker_dolg"_s}));
    // "." holds the files of actors itself and ".." those of meshes. The extension matches in
    // either case, and names keep their spelling.
    const std::vector<std::pair<QString, QString>> expected = {
        {u"."_s, u"actor.ogf"_s},
        {u".."_s, u"level.ogf"_s},
        {u"Stalker_Bandit"_s, u".hidden.ogf"_s},
        {u"Stalker_Bandit"_s, u"bandit_1.ogf"_s},
        {u"Stalker_Bandit"_s, u"bandit_2.OGF"_s},
        {u"stalker_dolg"_s, u"dolg_1.ogf"_s},
    };
    EXPECT_EQ(Pairs(found.Table), expected);
    EXPECT_EQ(FilesOfCategory(found.Table, u"Stalker_Bandit"_s),
              (QStringList{u".hidden.ogf"_s, u"bandit_1.ogf"_s, u"bandit_2.OGF"_s}));
    // Unlike the folder search, the category is compared by exact case.
    EXPECT_TRUE(FilesOfCategory(found.Table, u"stalker_bandit"_s).isEmpty());
}

TEST(ModelFolders, FindsTheFolderWrittenInAnotherLetterCase)
{
    TempFolder game;
    game.Write(QStringLiteral("Meshes/Actors/stalker/a.ogf"), "x");
    const TModelFolders found = SearchModelFolders(GamePath(game.Path()));
    EXPECT_EQ(found.Categories, (QStringList{u"."_s, u".."_s, u"stalker"_s}));
    EXPECT_EQ(FilesOfCategory(found.Table, u"stalker"_s), QStringList{u"a.ogf"_s});
}

TEST(ModelFolders, MissingActorsFolderGivesNothing)
{
    TempFolder game;
    game.Write(QStringLiteral("meshes/level.ogf"), "x");
    const TModelFolders found = SearchModelFolders(GamePath(game.Path()));
    // Without actors even "." and ".." are left out, although meshes holds a model.
    EXPECT_TRUE(found.Categories.isEmpty());
    EXPECT_TRUE(found.Table.empty());
    EXPECT_TRUE(SearchModelFolders(QString()).Categories.isEmpty());
}

TEST(ModelNames, FormedFromCategoryAndFileWithoutExtension)
{
    EXPECT_EQ(FormModelName(u"stalker_bandit"_s, u"bandit_1.ogf"_s), u"actors\\stalker_bandit\\bandit_1"_s);
    EXPECT_EQ(FormModelName(u"."_s, u"actor.ogf"_s), u"actors\\.\\actor"_s);
    // Four characters come off whatever they are; fewer than four in all stay.
    EXPECT_EQ(FormModelName(u"cat"_s, u"x"_s), u"actors\\c"_s);
    // "ab\c" is exactly four characters, so only the prefix remains.
    EXPECT_EQ(FormModelName(u"ab"_s, u"c"_s), u"actors\\"_s);
    // "\ab" has three characters, too few to cut, so all of it follows the prefix.
    EXPECT_EQ(FormModelName(QString(), u"ab"_s), u"actors\\\\ab"_s);
    EXPECT_EQ(FormModelName(QString(), QString()), u"actors\\\\"_s);
}

// The first seven characters are dropped without being looked at, the category runs to the next
// backslash, and the rest is the file with ".ogf" added. So "dynamics\box\wood" loses "dynamic"
// and gives "s" and "box\wood.ogf". With no further backslash all that is left is the category,
// and a name of seven characters or fewer leaves both parts empty but for the extension.
TEST(ModelNames, SplitAfterTheFirstSevenCharacters)
{
    struct Case {
        QString name;
        QString category;
        QString file;
    };
    const Case cases[] = {
        {u"actors\\stalker_bandit\\bandit_1"_s, u"stalker_bandit"_s, u"bandit_1.ogf"_s},
        {u"ACTORS\\Stalker_Bandit\\Bandit_1"_s, u"Stalker_Bandit"_s, u"Bandit_1.ogf"_s},
        {u"actors\\a\\b\\c"_s, u"a"_s, u"b\\c.ogf"_s},
        {u"dynamics\\box\\wood"_s, u"s"_s, u"box\\wood.ogf"_s},
        {u"actors\\stalker"_s, u"stalker"_s, u".ogf"_s},
        {u"actors\\\\x"_s, QString(), u"x.ogf"_s},
        {u"actors\\"_s, QString(), u".ogf"_s},
        {u"actors"_s, QString(), u".ogf"_s},
        {QString(), QString(), u".ogf"_s},
    };
    for (const Case &c : cases) {
        const TModelNameParts parts = SplitModelName(c.name);
        EXPECT_EQ(parts.Category, c.category) << c.name.toStdString();
        EXPECT_EQ(parts.File, c.file) << c.name.toStdString();
    }
}

TEST(ModelNames, PathBelowMeshes)
{
    EXPECT_EQ(ModelFilePath(u"C:\\game"_s, u"actors\\a\\b"_s), u"C:\\game\\meshes\\actors\\a\\b.ogf"_s);
}
