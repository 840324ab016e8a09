#pragma once
// The X server a test process draws on: its own Xvfb, on a display number the
// server picks itself, so that it never collides with other X servers on the
// machine; or the display named by QUILLMOOR_TEST_DISPLAY where the caller
// provides one. Desktop tests also get a window manager of their own.

#include <string>
#include <sys/types.h>

class TestDisplay {
public:
    TestDisplay() = default;
    TestDisplay(const TestDisplay &) = delete;
    TestDisplay &operator=(const TestDisplay &) = delete;
    // Ends the processes it started.
    ~TestDisplay();

    // Sets DISPLAY to the display for this process: the provided one, or a
    // new server's. False, with error set, when there is none.
    bool Open(std::string &error);
    // Starts a private server with openbox managing it and sets DISPLAY; false,
    // with error set, when either does not come up.
    bool OpenWithWindowManager(std::string &error);

private:
    bool startServer(std::string &error);

    pid_t m_server = -1;
    pid_t m_windowManager = -1;
};
