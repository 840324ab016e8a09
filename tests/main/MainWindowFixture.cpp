/*
 * Runs the real main window inside a test and drives it through its named controls. The
 * constructor resets the shared state, points the settings path into the temporary folder and
 * makes the application; StartWindow then creates the form and stores it in the global Form1,
 * through which the control lookups go. Lookups, OpenFile and ClickCharacter therefore need
 * StartWindow first. Game data and character files go into the same folder, converted to the code
 * page where they hold Cyrillic text.
 */
#include "MainWindowFixture.h"

#include "main/SharedState.h"
#include "platform/core/CodePage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

MainWindowTest::MainWindowTest()
{
    // The settings path is set after the reset and before the application exists. The file need
    // not exist yet: WriteGameData writes it later under the same name.
    ResetSharedState();
    SettingsIniPath = folder.File(QStringLiteral("Quimo.ini"));
    application.emplace();
    application->SetTitle(QStringLiteral("Quillmoor"));
}

MainWindowTest::~MainWindowTest()
{
    // Members are destroyed only after this body, so the folder and the scripted dialogs are still
    // there while the windows go. Form1 is cleared next, as it would otherwise point to a
    // destroyed window.
    application.reset();
    Form1 = nullptr;
    ResetSharedState();
}

void MainWindowTest::StartWindow()
{
    application->CreateForm(Form1);
}

void MainWindowTest::EndRun()
{
    // The shared state is not reset here, unlike in the destructor, and the folder keeps its
    // files, so a following StartWindow sees what the finished run left behind. Until then Form1
    // is null and lookups must not be used.
    application.reset();
    Form1 = nullptr;
    application.emplace();
    application->SetTitle(QStringLiteral("Quillmoor"));
}

// One key press per character; a character outside the BMP comes as one
// event holding its surrogate pair, as a keyboard or input method sends it.
void MainWindowTest::TypeText(QWidget *widget, const QString &text)
{
    for (const char32_t character : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        // The key code is Key_unknown, so a handler can learn the character only from the event's
        // text. sendEvent delivers at once, without an event loop.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &release);
    }
}

QStringList MainWindowTest::Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

QStringList MainWindowTest::MessageTexts()
{
    QStringList texts;
    for (const ScriptedDialogs::Shown &shown : dialogs->Messages())
        texts.append(shown.Text);
    return texts;
}

// Tests address these characters by row, so their order matters: esc_wolf is row 0. The literal is
// raw: "\n" in the supplies is a backslash and an n, while the real line ends are whatever the
// literal holds, not "\r\n". unknown_class is absent from the profile that WriteGameData writes,
// stalker_class is its second class.
const QByteArray MainWindowTest::SampleCharacters = R"(<?xml version="1.0" encoding="windows-1251"?>
<xml>
	<!-- Кордон -->
#include "gameplay\character_criticals_4.xml"
	<specific_character id="esc_wolf" no_random="1" team_default="2">
		<name>GENERATE_NAME_private</name>
		<icon>ui_npc_u_stalker_wolf</icon>
		<bio>esc_wolf_bio</bio>
		<class>stalker_class</class>
		<community>stalker</community>
		<visual>actors\stalker_neutral\stalker_neutral_2</visual>
		<rank>0</rank>
		<reputation>-1</reputation>
		<money min="500" max="3000" infinitive="1"/>
		<supplies>[spawn] \n
			wpn_ak74 \n
			ammo_5.45x39_fmj = 3</supplies>
		<start_dialog>esc_wolf_start</start_dialog>
		<start_dialog>esc_wolf_second</start_dialog>
		<actor_dialog>esc_wolf_about_dogs</actor_dialog>
		<terrain_sect>stalker_terrain</terrain_sect>
		<snd_config>characters_voice\human_01\stalker\</snd_config>
		<crouch_type>-1</crouch_type>
		<panic_treshold>-10001</panic_treshold>
		<map_icon x="1" y="0"></map_icon>
	</specific_character>
	<specific_character id="esc_petruha" no_random="2">
		<name>esc_petruha_name</name>
		<bio>esc_petruha_bio</bio>
		<class>unknown_class</class>
		<community>nobody</community>
		<terrain_sect>somewhere</terrain_sect>
		<crouch_type>2</crouch_type>
		<rank>1234567</rank>
		<reputation>15</reputation>
		<panic_treshold>30</panic_treshold>
		<money min="10" max="1000000000"></money>
		<supplies>[spawn] \n wpn_pm</supplies>
	</specific_character>
	<specific_character id="bare"/>
	<specific_character id="bad_dialog">
		<name>GENERATE_NAME_bandit</name>
		<crouch_type>0</crouch_type>
		<start_dialog>never_listed</start_dialog>
		<actor_dialog>first</actor_dialog>
		<actor_dialog></actor_dialog>
		<supplies>never shown</supplies>
	</specific_character>
</xml>
)";

QString MainWindowTest::WriteGameData()
{
    const QString gameData = folder.File(QStringLiteral("gamedata"));
    folder.Write(QStringLiteral("gamedata/config/gameplay/npc_profile.xml"),
                 "<xml>\r\n"
                 "<character id=\"zero\"><class>first_class</class></character>\r\n"
                 "<character id=\"one\"><class>stalker_class</class></character>\r\n"
                 "<character id=\"two\"><class>bandit_class</class></character>\r\n"
                 "</xml>\r\n");
    // The id esc_petruha_name occurs twice with different texts, and esc_wolf_bio once.
    folder.Write(QStringLiteral("gamedata/config/text/rus/stable_bio_name.xml"),
                 CodePage::FromUnicode(QStringLiteral("<string_table>\r\n"
                                                      "\t<string id=\"esc_petruha_name\">\r\n"
                                                      "\t\t<text>Петруха</text>\r\n"
                                                      "\t</string>\r\n"
                                                      "\t<string id=\"esc_petruha_name\">\r\n"
                                                      "\t\t<text>Петруха второй</text>\r\n"
                                                      "\t</string>\r\n"
                                                      "\t<string id=\"esc_wolf_bio\">\r\n"
                                                      "\t\t<text>Волк - опытный сталкер.</text>\r\n"
                                                      "\t</string>\r\n"
                                                      "</string_table>\r\n")));
    folder.Write(QStringLiteral("Quimo.ini"), "[Patch]\r\nGamedataPatch=" + gameData.toUtf8() + "\r\n");
    return gameData;
}

QString MainWindowTest::WriteCharacterFile(const QString &name, const QByteArray &utf8Text)
{
    return folder.Write(name, CodePage::FromUnicode(QString::fromUtf8(utf8Text)));
}

QString MainWindowTest::WriteSampleCharacters()
{
    return WriteCharacterFile(QStringLiteral("character_desc_escape.xml"), SampleCharacters);
}

void MainWindowTest::OpenFile(const QString &path)
{
    // The answer has to be queued first, because trigger() runs the handler, dialog included,
    // before it returns.
    dialogs->AnswerOpen(path);
    Action(QStringLiteral("N5"))->trigger();
}

void MainWindowTest::ClickCharacter(int row)
{
    auto *list = Find<QListWidget>(QStringLiteral("LBCharList"));
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(list->isVisible()) << "show the window first";
    QListWidgetItem *item = list->item(row);
    ASSERT_NE(item, nullptr) << row;
    // visualItemRect is relative to the viewport, so a row scrolled out of view would put the
    // click outside it.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QStringList MainWindowTest::CharacterListLines() const
{
    auto *list = Find<QListWidget>(QStringLiteral("LBCharList"));
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}
