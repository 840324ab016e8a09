// Test entry point shared by every test executable.
//
// Listing the tests (gtest_discover_tests does it at build time) must work
// without a display, so no QApplication is made then. Tests of the libraries
// without widgets get a QCoreApplication. GL tests draw on a
// display of their own; desktop tests on one that openbox manages.
#ifdef QUILLMOOR_GL_TEST
#include "TestDisplay.h"
#endif

#ifdef QUILLMOOR_CORE_TEST
#include <QCoreApplication>
#else
#include <QApplication>
#endif
#include <QDir>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#if defined(QUILLMOOR_GL_TEST) && defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

namespace {

bool isListingOnly(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    }
    return false;
}

void prepareEnvironment()
{
#ifdef QUILLMOOR_GL_TEST
    setenv("QT_QPA_PLATFORM", "xcb", 1);
#else
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
    const char *runtime = std::getenv("QUILLMOOR_TEST_RUNTIME");
    QByteArray runtimeDir = runtime ? QByteArray(runtime) : QDir::tempPath().toLocal8Bit() + "/quillmoor-test-runtime";
    QDir().mkpath(QString::fromLocal8Bit(runtimeDir));
    QFile::setPermissions(QString::fromLocal8Bit(runtimeDir), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("XDG_RUNTIME_DIR", runtimeDir.constData(), 1);
}

#if defined(QUILLMOOR_GL_TEST) && defined(__SANITIZE_ADDRESS__)
// Mesa unloads its driver before the leak check runs, and LeakSanitizer then
// cannot tell the driver's allocations for the life of the process from ours:
// keep the driver loaded so its suppression applies.
void keepGlDriverLoaded()
{
    for (const char *folder : {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib64/dri", "/usr/lib/dri"}) {
        const QByteArray driver = QByteArray(folder) + "/swrast_dri.so";
        if (dlopen(driver.constData(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE))
            return;
    }
}
#endif

} // namespace

int main(int argc, char **argv)
{
    const bool listingOnly = isListingOnly(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (listingOnly)
        return RUN_ALL_TESTS();

    prepareEnvironment();
#ifdef QUILLMOOR_GL_TEST
    // Declared before the application, so that it outlives the connection.
    TestDisplay display;
    std::string error;
#ifdef QUILLMOOR_WM_TEST
    const bool opened = display.OpenWithWindowManager(error);
#else
    const bool opened = display.Open(error);
#endif
    if (!opened) {
        std::fprintf(stderr, "No display for the test: %s\n", error.c_str());
        return 1;
    }
#endif
#if defined(QUILLMOOR_GL_TEST) && defined(__SANITIZE_ADDRESS__)
    keepGlDriverLoaded();
#endif
#ifdef QUILLMOOR_CORE_TEST
    QCoreApplication app(argc, argv);
#else
    QApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
