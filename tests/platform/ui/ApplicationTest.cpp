/*
 * Takes TApplication through its life: windows are created, Run() shows the main one and loops
 * until it closes, then the windows are destroyed in reverse order. JournalForm windows log their
 * handlers into a shared journal and can be told to throw, so the tests can compare the exact
 * order of events and see what an error interrupts. Message boxes go to scripted dialogs, which
 * record caption, text and icon instead of waiting for a user.
 */
#include "platform/ui/Application.h"
#include "fixtures/ScriptedDialogs.h"
#include "platform/ui/ApplicationEvents.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Shared by all the forms and tests in this file, so SetUp() empties it before each test.
QStringList journal;

// A window that writes what happens to it into the journal.
template <int N> class JournalForm : public QWidget, public TFormHandlers {
public:
    // Each value of N is a class of its own with its own statics, so three windows can fail
    // independently. CreateForm() fills this variable.
    static inline JournalForm *Instance = nullptr;
    static inline bool FailCreate = false;
    static inline bool FailDestroy = false;

    void FormCreate() override
    {
        // The comparison gives 1 only if CreateForm() has stored the window in the variable before
        // calling this handler, which form code that uses its own global variable depends on.
        journal.append(QStringLiteral("create %1 sees itself: %2").arg(N).arg(Instance == this));
        // Throwing between the two entries leaves a "create" line without its "done" line, which
        // marks the interrupted handler in the journal.
        if (FailCreate)
            throw Exception(QStringLiteral("create failed"));
        journal.append(QStringLiteral("create %1 done").arg(N));
    }
    void FormDestroy() override
    {
        journal.append(QStringLiteral("destroy %1").arg(N));
        if (FailDestroy)
            throw Exception(QStringLiteral("destroy failed"));
        journal.append(QStringLiteral("destroy %1 done").arg(N));
    }
};

using First = JournalForm<1>;
using Second = JournalForm<2>;
using Third = JournalForm<3>;

class ApplicationTest : public testing::Test {
protected:
    void SetUp() override
    {
        journal.clear();
        // The flags are static and would otherwise carry over from a test that set them.
        First::FailCreate = Second::FailCreate = Third::FailCreate = false;
        First::FailDestroy = Second::FailDestroy = Third::FailDestroy = false;
        application.SetTitle(QStringLiteral("Quillmoor"));
    }

    void createAll()
    {
        application.CreateForm(First::Instance);
        application.CreateForm(Second::Instance);
        application.CreateForm(Third::Instance);
    }

    // Declared before the application and so destroyed after it: the scripted dialogs are still in
    // place while the application is torn down.
    ScopedScriptedDialogs dialogs;
    TApplication application;
};

} // namespace

TEST(ErrorBox, FullStopRule)
{
    struct Case {
        QString message;
        QString shown;
    };
    // The last character decides. A full stop is added when it sorts after '.', as letters, digits
    // and '/' (0x2F) do; '-' (0x2D), ')' and '!' sort before it and get none. An empty message
    // stays empty.
    const Case cases[] = {
        {QStringLiteral("File not found"), QStringLiteral("File not found.")},
        {QStringLiteral("Done."), QStringLiteral("Done.")},
        {QStringLiteral("Wait!"), QStringLiteral("Wait!")},
        {QStringLiteral("List index out of bounds (3)"), QStringLiteral("List index out of bounds (3)")},
        {QStringLiteral("a/"), QStringLiteral("a/.")},
        {QStringLiteral("a-"), QStringLiteral("a-")},
        {QStringLiteral("code 5"), QStringLiteral("code 5.")},
        {QStringLiteral("Ошибка"), QStringLiteral("Ошибка.")},
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TApplication::ErrorBoxText(c.message), c.shown) << c.message.toStdString();
}

TEST_F(ApplicationTest, WindowsAreCreatedInOrderAndTheFirstBecomesMain)
{
    createAll();
    EXPECT_EQ(journal, (QStringList{QStringLiteral("create 1 sees itself: 1"), QStringLiteral("create 1 done"),
                                    QStringLiteral("create 2 sees itself: 1"), QStringLiteral("create 2 done"),
                                    QStringLiteral("create 3 sees itself: 1"), QStringLiteral("create 3 done")}));
    EXPECT_EQ(application.MainForm(), First::Instance);
    // Creation shows no window, not even the main one; that is left to Run().
    EXPECT_FALSE(First::Instance->isVisible());
    EXPECT_FALSE(Second::Instance->isVisible());
    EXPECT_TRUE(dialogs->History().isEmpty());
}

TEST_F(ApplicationTest, ErrorInCreationHandlerIsShownAndStartUpGoesOn)
{
    Second::FailCreate = true;
    createAll();
    // The second window has no "done" line, yet the third is still created.
    EXPECT_EQ(journal, (QStringList{QStringLiteral("create 1 sees itself: 1"), QStringLiteral("create 1 done"),
                                    QStringLiteral("create 2 sees itself: 1"),
                                    QStringLiteral("create 3 sees itself: 1"), QStringLiteral("create 3 done")}));
    ASSERT_EQ(dialogs->Messages().size(), 1);
    const auto box = dialogs->Messages().first();
    EXPECT_EQ(box.Caption, QStringLiteral("Quillmoor"));
    EXPECT_EQ(box.Text, QStringLiteral("create failed."));
    EXPECT_EQ(box.Icon, TMessageIcon::Error);
    // A failed handler does not undo the creation: the window still exists and its variable stays
    // set.
    EXPECT_NE(Second::Instance, nullptr);
}

TEST_F(ApplicationTest, ClosingTheMainWindowEndsTheLoopAndWindowsDieInReverseOrder)
{
    createAll();
    journal.clear();
    Second::FailDestroy = true;
    // Fires once Run() has started the loop. Closing the second window leaves the loop running;
    // closing the main one ends it.
    QTimer::singleShot(0, [] {
        EXPECT_TRUE(First::Instance->isVisible());
        EXPECT_FALSE(Second::Instance->isVisible());
        Second::Instance->show();
        Second::Instance->close();
        EXPECT_FALSE(Second::Instance->isVisible());
        EXPECT_TRUE(First::Instance->isVisible());
        First::Instance->close();
    });
    // Makes a loop that never ends a test failure after five seconds instead of a hang.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the loop did not end";
        QCoreApplication::quit();
    });
    watchdog.start(5000);
    application.Run();
    // The second window's error is shown in a box, but the first window is still destroyed after
    // it.
    EXPECT_EQ(journal,
              (QStringList{QStringLiteral("destroy 3"), QStringLiteral("destroy 3 done"), QStringLiteral("destroy 2"),
                           QStringLiteral("destroy 1"), QStringLiteral("destroy 1 done")}));
    ASSERT_EQ(dialogs->Messages().size(), 1);
    EXPECT_EQ(dialogs->Messages().first().Text, QStringLiteral("destroy failed."));
    EXPECT_EQ(application.MainForm(), nullptr);
}

TEST_F(ApplicationTest, TerminateDuringStartUpShowsNothing)
{
    application.CreateForm(First::Instance);
    application.CreateForm(Second::Instance);
    // Terminate() comes before Run(), which must then skip the loop but still destroy the windows.
    application.Terminate();
    journal.clear();
    bool shown = false;
    // Tied to a local object, so the timer dies with the test when the loop never runs.
    const QObject scope;
    QTimer::singleShot(0, &scope, [&shown] { shown = true; });
    application.Run();
    EXPECT_FALSE(shown) << "the message loop ran";
    EXPECT_EQ(journal, (QStringList{QStringLiteral("destroy 2"), QStringLiteral("destroy 2 done"),
                                    QStringLiteral("destroy 1"), QStringLiteral("destroy 1 done")}));
}

TEST_F(ApplicationTest, GuardShowsTheErrorAndStopsTheAction)
{
    bool after = false;
    EXPECT_FALSE(application.Guard([&after] {
        // The message ends in ')', so the box shows it without an added full stop.
        throw EListError(7);
        after = true;
    }));
    EXPECT_FALSE(after);
    ASSERT_EQ(dialogs->Messages().size(), 1);
    EXPECT_EQ(dialogs->Messages().first().Text, QStringLiteral("List index out of bounds (7)"));
    EXPECT_TRUE(application.Guard([] {}));
}

TEST_F(ApplicationTest, ErrorsOfIdleHandlersReachTheErrorBox)
{
    // The test sets no OnError of its own; the error has to reach the box through the application
    // object of the fixture.
    ApplicationEvents::Application().OnIdle = [] { throw EInOutError(EInOutError::FileNotFound); };
    QTimer::singleShot(50, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    // The handler sits on the shared program object and would go on throwing in later tests.
    ApplicationEvents::Application().OnIdle = nullptr;
    // The handler may run several times within the 50 ms and throws each time, so the number of
    // boxes is not fixed.
    ASSERT_FALSE(dialogs->Messages().isEmpty());
    EXPECT_EQ(dialogs->Messages().first().Caption, QStringLiteral("Quillmoor"));
    EXPECT_EQ(dialogs->Messages().first().Text, QStringLiteral("File not found."));
}
