/*
 * Brings the program's shared state under the test's control, runs a start-up on it and takes
 * everything down again. The constructor points the settings path into the temporary folder and
 * swaps the keyboard source factory before the application exists. Start then writes the settings
 * file and creates the main window and the viewer from it. SetViewerOptions and UseRealKeyboard
 * only prepare what Start uses, so they have to be called before it.
 */
#include "ViewerFixture.h"

#include "fixtures/ModelBytes.h"
#include "main/MainForm.h"
#include "main/SharedState.h"
#include "main/Windows.h"
#include "platform/ui/ApplicationEvents.h"

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

class ScriptedKeyboard final : public KeyboardSource {
public:
    explicit ScriptedKeyboard(KeyboardScript &script) : m_script(script) {}
    ~ScriptedKeyboard() override { m_script.destroyed = true; }

    bool SetUp() override { return m_script.setUpSucceeds; }
    void Acquire() override {}
    void Unacquire() override {}
    ReadResult Read(KeyStates &state) override
    {
        ++m_script.reads;
        // A lost read still counts, but leaves the caller's key states untouched.
        if (m_script.lostForGood)
            return ReadResult::InputLost;
        state = m_script.state;
        return ReadResult::Read;
    }

private:
    KeyboardScript &m_script;
};

} // namespace

ViewerTest::ViewerTest()
{
    ResetSharedState();
    SettingsIniPath = folder.File(QStringLiteral("Quimo.ini"));
    QDir().mkpath(GameFolder() + QStringLiteral("/meshes/actors"));
    // The factory captures this fixture and its sources refer to the keyboard member, so the
    // destructor has to put the previous factory back.
    previousKeyboard = ReplaceKeyboardSourceFactory([this] { return std::make_unique<ScriptedKeyboard>(keyboard); });
    application.emplace();
    application->SetTitle(QStringLiteral("Quillmoor"));
}

ViewerTest::~ViewerTest()
{
    // The windows go with the application, and the scripted keyboard notes its end in the script,
    // which must still exist then. The global window pointers would dangle afterwards, so they are
    // cleared.
    application.reset();
    OgfForm = nullptr;
    Form1 = nullptr;
    ReplaceKeyboardSourceFactory(previousKeyboard);
    ResetSharedState();
}

void ViewerTest::SetViewerOptions(const QString &lines)
{
    m_viewerOptions = lines;
}

void ViewerTest::UseRealKeyboard()
{
    ReplaceKeyboardSourceFactory({});
}

void ViewerTest::Start()
{
    // The test's lines come last so that they fall into the section opened just before them.
    const QString ini = QStringLiteral("[Patch]\r\nGamedataPatch=") + GameFolder() +
                        QStringLiteral("\r\n[Ogf Settings]\r\n") + m_viewerOptions;
    folder.Write(QStringLiteral("Quimo.ini"), ini.toUtf8());
    application->CreateForm(Form1);
    application->CreateForm(OgfForm);
    UpperWindows.OgfForm = OgfForm;
}

void ViewerTest::IdlePass()
{
    ApplicationEvents::Application().Idle();
}

void ViewerTest::ShowViewer() const
{
    // The viewer away from the pointer, which other tests share: only the
    // test's own events reach the panel.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a screen 1080 high at the origin, a pointer at y 200 puts a viewer 600 high at 1079 - 600
    // = 479; a pointer at y 800 puts it at 0.
    const bool pointerInUpperHalf = QCursor::pos().y() < screen.center().y();
    OgfForm->move(0, pointerInUpperHalf ? screen.bottom() - OgfForm->height() : 0);
    ShowWindow(OgfForm);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(OgfForm));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Panel().GLWindow()));
}

bool ViewerTest::WaitUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the first wait, so one that already holds returns without
    // spinning the loop.
    while (!done()) {
        if (clock.elapsed() > 5000)
            return false;
        QTest::qWait(10);
    }
    return true;
}

void ViewerTest::WriteModel(const QString &relative) const
{
    ModelBytes::Mesh mesh;
    mesh.textureChunk = ModelBytes::TextureChunkData("act\\act_stalker");
    mesh.vertices = {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {0, 1, 0, 0, 1}};
    mesh.indices = {0, 1, 2};
    folder.Write(QStringLiteral("gamedata/") + relative, ModelBytes::SkinnedModel(std::vector{mesh}));
}

QStringList ViewerTest::Messages(const QString &caption)
{
    QStringList texts;
    for (const ScriptedDialogs::Shown &shown : dialogs->Messages()) {
        if (shown.Caption == caption)
            texts.append(shown.Text);
    }
    return texts;
}

QStringList ViewerTest::Items(const QComboBox &box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items.append(box.itemText(i));
    return items;
}
