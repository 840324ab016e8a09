/*
 * Checks which window each command of the main window opens, and how its model button works with
 * the viewer. SetUp builds a real About window and image chooser, uses plain widgets as settings
 * dialog and level chooser, and hands them with a fake viewer to the program through AboutBox,
 * Form2 and UpperWindows. The tests trigger actions or click buttons by object name, then compare
 * the visible windows and the calls that the viewer wrote down.
 */
#include "MainWindowFixture.h"

#include "document/SchemaAll.h"
#include "main/AboutBox.h"
#include "main/ImageChooser.h"
#include "main/SharedState.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

// The model viewer as the main window sees it; it writes down what it is asked.
class FakeViewer final : public TModelViewerLink {
public:
    QWidget *Window() override { return &window; }
    void LoadOgfModel(const QString &name) override
    {
        // Written down before the failure is raised, so a load that fails still shows up in the
        // calls.
        calls.append(QStringLiteral("load '%1'%2").arg(name, visibility()));
        if (fail)
            throw Exception(QStringLiteral("Model not found"));
    }
    void DisableInstallButton() override { calls.append(QStringLiteral("disable") + visibility()); }

    // The fake never shows or hides it, so its state tells what the program did.
    QWidget window;
    QStringList calls;
    bool fail = false;

private:
    // Added to an entry at the moment of the call, which turns the list into a record of order:
    // "load" without " shown" means that the viewer was still hidden then.
    QString visibility() const { return window.isVisible() ? QStringLiteral(" shown") : QString(); }
};

class WindowCommandsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        WriteGameData();
        StartWindow();
        Form1->show();
        about = std::make_unique<TAboutBox>();
        AboutBox = about.get();
        imageChooser = std::make_unique<TForm2>();
        Form2 = imageChooser.get();
        // The fixture's constructor empties UpperWindows, so the links are set here, after it has
        // run.
        UpperWindows.SettingsDialog = &settings;
        UpperWindows.FormOpenLevel = &levelChooser;
        UpperWindows.OgfForm = &viewer;
    }
    void TearDown() override
    {
        // These globals are plain pointers to windows that the unique_ptr members own; they are
        // cleared before those members are destroyed.
        AboutBox = nullptr;
        Form2 = nullptr;
    }

    // The program's visible windows other than the main window.
    QList<QWidget *> VisibleWindows()
    {
        QList<QWidget *> visible;
        const QList<QWidget *> windows = {AboutBox, Form2, &settings, &levelChooser, &viewer.window};
        for (QWidget *window : windows) {
            if (window->isVisible())
                visible.append(window);
        }
        return visible;
    }

    std::unique_ptr<TAboutBox> about;
    std::unique_ptr<TForm2> imageChooser;
    QWidget settings;
    QWidget levelChooser;
    FakeViewer viewer;
};

TEST_F(WindowCommandsTest, EachCommandShowsTheOneWindowItNames)
{
    struct Command {
        const char *Name;
        QWidget *Window;
    };
    OpenFile(WriteSampleCharacters());
    ClickCharacter(0);
    const Command commands[] = {
        {"N4", AboutBox},       {"Button1", Form2}, {"Button2", &levelChooser},
        {"N14", &levelChooser}, {"N13", &settings}, {"Ogf1", &viewer.window},
    };
    for (const Command &command : commands) {
        // Button2 and N14 both open the level chooser. Were it left visible from the first, the
        // second would pass without doing anything.
        for (QWidget *window : VisibleWindows())
            window->hide();
        const QString name = QString::fromLatin1(command.Name);
        // The second time the window is already visible, and the command must leave it so: one
        // that toggled it would end up hiding it.
        for (int time = 0; time < 2; ++time) {
            // A name may belong to an action or to a button. The search is made directly because
            // Find() reports a failure when it finds nothing.
            if (QAction *action = Form1->findChild<QAction *>(name))
                action->trigger();
            else
                Find<QPushButton>(name)->click();
        }
        EXPECT_EQ(VisibleWindows(), QList<QWidget *>{command.Window}) << command.Name;
    }
    EXPECT_TRUE(dialogs->Messages().isEmpty());
    // Ogf1 only shows the viewer; loading a model and disabling the install button belong to
    // ButtonEditModel.
    EXPECT_TRUE(viewer.calls.isEmpty());
}

TEST_F(WindowCommandsTest, AboutWindowClosesAndShowsAgain)
{
    Action(QStringLiteral("N4"))->trigger();
    about->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    EXPECT_FALSE(AboutBox->isVisible());
    Action(QStringLiteral("N4"))->trigger();
    EXPECT_TRUE(AboutBox->isVisible());
}

TEST_F(WindowCommandsTest, AboutPanelHasALoweredOuterAndARaisedInnerBevel)
{
    QFrame *panel = about->findChild<QFrame *>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(8, 8, 305, 153));
    const QImage image = panel->grab().toImage();
    const QPalette &palette = panel->palette();
    const QRgb shadow = palette.color(QPalette::Dark).rgb();
    const QRgb light = palette.color(QPalette::Light).rgb();
    // With equal colours the pixel checks below could not tell a lowered bevel from a raised one.
    ASSERT_NE(shadow, light);
    // Sampled at the middle of each side, away from the corners where light and shadow edges meet.
    const int x = image.width() / 2;
    const int y = image.height() / 2;
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // Lowered outer bevel: shadow at the top and left, light at the bottom and
    // right; the raised inner bevel the other way round.
    EXPECT_EQ(image.pixel(x, 0), shadow);
    EXPECT_EQ(image.pixel(0, y), shadow);
    EXPECT_EQ(image.pixel(x, bottom), light);
    EXPECT_EQ(image.pixel(right, y), light);
    EXPECT_EQ(image.pixel(x, 1), light);
    EXPECT_EQ(image.pixel(1, y), light);
    EXPECT_EQ(image.pixel(x, bottom - 1), shadow);
    EXPECT_EQ(image.pixel(right - 1, y), shadow);
}

TEST_F(WindowCommandsTest, ImageChooserIsItsSizeWithTheFrame)
{
    Find<QPushButton>(QStringLiteral("Button1"))->click();
    ASSERT_TRUE(Form2->isVisible());
    // The size counts the window frame, so the client area has to come out narrower than 471. On a
    // platform without frames the two would be equal and the check below would fail.
    EXPECT_EQ(Form2->frameGeometry().size(), QSize(471, 328));
    EXPECT_EQ(Form2->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_LT(Form2->width(), 471) << "this platform draws a frame";
    Form2->close();
    Form2->resize(300, 200);
    Find<QPushButton>(QStringLiteral("Button1"))->click();
    EXPECT_EQ(Form2->size(), QSize(300, 200)) << "showing again keeps the size the user gave it";
}

TEST_F(WindowCommandsTest, ModelButtonLoadsTheModelThatTheElementHolds)
{
    OpenFile(WriteSampleCharacters());
    ClickCharacter(0);
    // Typed but not stored: the load must take the path from the character's element, and the
    // typed text must stay in the field.
    Form1->EditModel->setText(QStringLiteral("actors\\edited\\not_stored"));
    Find<QPushButton>(QStringLiteral("ButtonEditModel"))->click();

    // The order is load, show, disable: the first entry lacks " shown", the second has it.
    EXPECT_EQ(viewer.calls, (QStringList{QStringLiteral("load 'actors\\stalker_neutral\\stalker_neutral_2'"),
                                         QStringLiteral("disable shown")}));
    EXPECT_TRUE(viewer.window.isVisible());
    EXPECT_EQ(Form1->EditModel->text(), u"actors\\edited\\not_stored");
}

TEST_F(WindowCommandsTest, ModelButtonWithoutVisualLoadsNothingAndAddsTheField)
{
    OpenFile(WriteSampleCharacters());
    ClickCharacter(0);
    // A character just added holds nothing but its identifier.
    Action(QStringLiteral("N19"))->trigger();
    Find<QPushButton>(QStringLiteral("ButtonEditModel"))->click();

    EXPECT_EQ(viewer.calls, (QStringList{QStringLiteral("load ''"), QStringLiteral("disable shown")}));
    EXPECT_TRUE(viewer.window.isVisible());
    // The identifier is an attribute and not a child, so the one child is the field that the
    // button added by reading it.
    const QList<IXMLNodePtr> children = CurrentCharacter->ChildNodes();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children[0]->NodeName(), u"visual");
    EXPECT_EQ(children[0]->Text(), u"");
}

TEST_F(WindowCommandsTest, FailedModelLoadShowsNeitherViewerNorDisablesItsButton)
{
    OpenFile(WriteSampleCharacters());
    ClickCharacter(0);
    viewer.fail = true;
    Find<QPushButton>(QStringLiteral("ButtonEditModel"))->click();

    // The message box adds the full stop; the exception's own text has none.
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Model not found.")});
    EXPECT_EQ(viewer.calls, QStringList{QStringLiteral("load 'actors\\stalker_neutral\\stalker_neutral_2'")});
    EXPECT_FALSE(viewer.window.isVisible());
}

} // namespace
