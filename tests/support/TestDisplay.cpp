/*
 * Gives a test run an X display, either one named by the environment or a private Xvfb, optionally
 * with openbox on it. startServer launches Xvfb, waits for the display number on a pipe and puts
 * it in DISPLAY, where later clients, including the window manager check, find it. The object owns
 * the processes it started and ends them in its destructor, so it must outlive whatever uses the
 * display.
 */
#include "TestDisplay.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#ifdef QUILLMOOR_WM_TEST
#include <memory>
#include <xcb/xcb.h>
#endif

namespace {

// Applies separately to the server and to the window manager.
constexpr auto StartTimeout = std::chrono::seconds(20);

// Starts program with arguments; the child ends with this process. keepOpen
// is a descriptor the child inherits; every other one it gets is closed. Its
// output is dropped, its errors too when quiet.
pid_t spawn(const std::vector<std::string> &command, int keepOpen = -1, bool quiet = false)
{
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0)
        return child;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, its death signal would never come; a changed
    // parent id reveals that.
    if (getppid() != parent)
        _exit(127);
    // Clears close-on-exec in the child alone; the parent's copy keeps the flag.
    if (keepOpen >= 0)
        fcntl(keepOpen, F_SETFD, 0);
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
    if (quiet)
        dup2(devNull, STDERR_FILENO);
    std::vector<char *> argv;
    for (const std::string &argument : command)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit skips the exit handlers inherited from the test
    // process.
    _exit(127);
}

void end(pid_t &process)
{
    if (process <= 0)
        return;
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    // Marks the process as ended, so a second call, such as the destructor's after a failed start,
    // does nothing.
    process = -1;
}

bool exited(pid_t process)
{
    int status = 0;
    return waitpid(process, &status, WNOHANG) == process;
}

// Reads the display number that the server writes once it accepts clients.
bool readDisplayNumber(int descriptor, pid_t server, std::string &number)
{
    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd wait{descriptor, POLLIN, 0};
        // Waits in steps of 100 ms, so a server that exits or a passed deadline is noticed soon.
        const int ready = poll(&wait, 1, 100);
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready > 0) {
            char chunk[16];
            const ssize_t got = read(descriptor, chunk, sizeof chunk);
            if (got <= 0)
                return false;
            // The number may arrive in pieces: "9" and then "9\n" gives "99". Only the newline
            // shows that it is complete.
            number.append(chunk, std::size_t(got));
            if (const auto lineEnd = number.find('\n'); lineEnd != std::string::npos) {
                number.resize(lineEnd);
                return !number.empty();
            }
        } else if (exited(server)) {
            return false;
        }
    }
    return false;
}

#ifdef QUILLMOOR_WM_TEST
// Whether a window manager has announced itself on the root window.
bool windowManagerRunning(xcb_connection_t *connection, xcb_window_t root)
{
    static const char name[] = "_NET_SUPPORTING_WM_CHECK";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr), &std::free);
    if (!atom)
        return false;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    // One window id is 4 bytes; a property that is not set has length 0.
    return property && xcb_get_property_value_length(property.get()) == 4;
}

bool waitForWindowManager(pid_t windowManager)
{
    // Connects to the display in DISPLAY, so startServer must have succeeded first.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    bool running = false;
    if (!xcb_connection_has_error(connection)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
        while (!(running = windowManagerRunning(connection, root)) && !exited(windowManager) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Needed even after a failed connection, since xcb_connect returns an object to release in
    // that case too.
    xcb_disconnect(connection);
    return running;
}
#endif

} // namespace

TestDisplay::~TestDisplay()
{
    // The window manager is a client of the server, so it goes first.
    end(m_windowManager);
    end(m_server);
}

bool TestDisplay::Open(std::string &error)
{
    // An empty variable counts as not set.
    if (const char *provided = std::getenv("QUILLMOOR_TEST_DISPLAY"); provided && *provided) {
        setenv("DISPLAY", provided, 1);
        return true;
    }
    return startServer(error);
}

bool TestDisplay::OpenWithWindowManager(std::string &error)
{
    // Starts a server of its own even if QUILLMOOR_TEST_DISPLAY names one.
    if (!startServer(error))
        return false;
#ifdef QUILLMOOR_WM_TEST
    // Its own configuration folder, empty: openbox runs with its defaults.
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string config = std::string(runtime ? runtime : "/tmp") + "/openbox-defaults";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    m_windowManager = spawn({"openbox", "--sm-disable"});
    if (m_windowManager > 0 && waitForWindowManager(m_windowManager))
        return true;
    error = "openbox did not start (Debian: openbox)";
    return false;
#else
    error = "built without window manager support";
    return false;
#endif
}

bool TestDisplay::startServer(std::string &error)
{
    int numberPipe[2];
    if (pipe2(numberPipe, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        return false;
    }
    m_server =
        spawn({"Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
              numberPipe[1], true);
    // With the parent's write end closed, read reports end of file if the server dies; left open,
    // it would hide that.
    close(numberPipe[1]);
    std::string number;
    const bool started = m_server > 0 && readDisplayNumber(numberPipe[0], m_server, number);
    close(numberPipe[0]);
    if (!started) {
        error = "Xvfb did not start (Debian: xvfb)";
        end(m_server);
        return false;
    }
    setenv("DISPLAY", (':' + number).c_str(), 1);
    return true;
}
