/*
 * Runs the folder dialog against scripted answers and checks what becomes of the caller's string,
 * which Execute takes as both input and result. A chosen path replaces it unchanged and a cancel
 * leaves it alone. Each run must also show exactly one folder dialog with the given title and
 * owner.
 */
#include "settings/BrowseFolderDlg.h"
#include "fixtures/ScriptedDialogs.h"

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(BrowseFolderDlg, HandsBackTheChosenPathOrKeepsTheTextOnCancel)
{
    struct Case {
        const char *what;
        QString before;
        std::optional<QString> answer;
        QString after;
    };
    const QString longPath = u"/data/"_s + QString(300, u'x');
    // An answer of nullopt is a cancel, while an empty QString is a choice without a path: "/old"
    // survives the first and is emptied by the second.
    const Case cases[] = {
        {"cancelled keeps the text", u"/kept/folder"_s, std::nullopt, u"/kept/folder"_s},
        {"cancelled with an empty text", QString(), std::nullopt, QString()},
        {"chosen", QString(), u"/games/stalker/gamedata"_s, u"/games/stalker/gamedata"_s},
        {"separator kept as given", QString(), u"/games/gamedata/"_s, u"/games/gamedata/"_s},
        {"chosen replaces the text", u"/old"_s, u"/new"_s, u"/new"_s},
        {"no path for the item", u"/old"_s, QString(), QString()},
        {"long path kept whole", QString(), longPath, longPath},
    };
    QWidget owner;
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        // Made anew for each case, so the history below holds this case's dialog alone.
        ScopedScriptedDialogs dialogs;
        dialogs->AnswerFolder(test.answer);
        QString folder = test.before;
        TBrowseFolderDlg::Execute(u"Укажите каталог Gamedata:"_s, &owner, folder);
        EXPECT_EQ(folder, test.after);

        ASSERT_EQ(dialogs->History().size(), 1);
        const ScriptedDialogs::Shown &shown = dialogs->History().first();
        EXPECT_EQ(shown.Kind, u"folder"_s);
        EXPECT_EQ(shown.Folder.Title, u"Укажите каталог Gamedata:"_s);
        EXPECT_EQ(shown.Owner, &owner);
        // Only existence is asked, as the start folder can differ between machines.
        EXPECT_TRUE(QDir(shown.Folder.InitialFolder).exists()) << shown.Folder.InitialFolder.toStdString();
    }
}
