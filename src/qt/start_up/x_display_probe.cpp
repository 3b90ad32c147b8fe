#include "qt/start_up/x_display_probe.h"

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace trabadillo {

namespace {

xcb_connection_t *g_held = nullptr;

// A server that resets as its last client leaves (another program's question, a window manager's
// helper) drops whoever is being greeted at that moment; one that is gone refuses every time.
// Asking again for a moment tells the two apart, and costs a wrong DISPLAY no more than that.
constexpr std::chrono::milliseconds kRetryFor{1500};
constexpr std::chrono::milliseconds kRetryPause{50};
// As much of a refusing server's words as a line of the game's holds.
constexpr std::size_t kLongestReason = 200;

// A server's words as they may go to a terminal: letters and spaces, no control characters
// that a hostile server could send to steer it.
std::string cleaned(const std::string &words)
{
    std::string line;
    for (const char c : words) {
        if (line.size() >= kLongestReason)
            break;
        if (c == '\n' || c == '\r' || c == '\t')
            line += ' ';
        else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            line += c;  // UTF-8 bytes beyond ASCII pass as they are
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// libxcb writes a refusing server's reason to standard error itself, at each attempt: while a
// connection is being made, standard error goes into a pipe of the game's, and what comes tells
// a refusal from a drop, to be said once, in the game's own line.
class CaughtStandardError {
public:
    CaughtStandardError()
    {
        if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (m_saved < 0 || ::dup2(m_pipe[1], STDERR_FILENO) < 0) {
            closeAll();
            return;
        }
    }
    ~CaughtStandardError() { closeAll(); }
    CaughtStandardError(const CaughtStandardError &) = delete;
    CaughtStandardError &operator=(const CaughtStandardError &) = delete;

    // Standard error as it was, and what came meanwhile.
    std::string giveBack()
    {
        restore();
        std::string caught;
        char buffer[512];
        ssize_t got = 0;
        while (m_pipe[0] >= 0 && (got = ::read(m_pipe[0], buffer, sizeof buffer)) > 0 && caught.size() < 4096)
            caught.append(buffer, std::size_t(got));
        return caught;
    }
    void restore()
    {
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
    }

private:
    void closeAll()
    {
        restore();
        for (int &end : m_pipe)
            if (end >= 0) {
                ::close(end);
                end = -1;
            }
    }
    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
};

// One connection attempt, shared with the thread that makes it: xcb waits for the server's
// greeting without a limit, so the wait is the thread's, and the limit is ours.
struct Attempt {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool givenUp = false;
    std::unique_ptr<CaughtStandardError> caught;  // while the thread talks to the server
    XDisplayAnswer answer;
    xcb_connection_t *connection = nullptr;
};

// Whether the connection's screen is one the server has, and it answers a request: a server
// that greets well and then says nothing, or junk, is no display to draw on.
XDisplayAnswer::Kind checked(xcb_connection_t *connection, int screen)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (!setup || screen < 0 || screen >= xcb_setup_roots_length(setup))
        return XDisplayAnswer::Kind::NoSuchScreen;
    xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool answered = reply != nullptr && xcb_connection_has_error(connection) == 0;
    std::free(reply);
    return answered ? XDisplayAnswer::Kind::Answers : XDisplayAnswer::Kind::Silent;
}

void ask(const std::shared_ptr<Attempt> &attempt)
{
    const auto until = std::chrono::steady_clock::now() + kRetryFor;
    xcb_connection_t *connection = nullptr;
    int screen = 0;
    std::string refusal;
    for (;;) {
        {
            const std::lock_guard lock(attempt->mutex);
            if (attempt->givenUp)
                return;
            attempt->caught = std::make_unique<CaughtStandardError>();
        }
        connection = xcb_connect(nullptr, &screen);
        {
            const std::lock_guard lock(attempt->mutex);
            if (attempt->caught)
                refusal = cleaned(attempt->caught->giveBack());
            attempt->caught.reset();
        }
        const int error = xcb_connection_has_error(connection);
        if (error == 0 || error == XCB_CONN_CLOSED_INVALID_SCREEN || !refusal.empty()
            || std::chrono::steady_clock::now() >= until)
            break;
        xcb_disconnect(connection);
        std::this_thread::sleep_for(kRetryPause);
    }
    XDisplayAnswer answer;
    if (!refusal.empty())
        answer = {.kind = XDisplayAnswer::Kind::Refused, .reason = refusal};
    else if (xcb_connection_has_error(connection) == XCB_CONN_CLOSED_INVALID_SCREEN)
        answer.kind = XDisplayAnswer::Kind::NoSuchScreen;
    else if (xcb_connection_has_error(connection) == 0)
        answer.kind = checked(connection, screen);
    if (answer.kind != XDisplayAnswer::Kind::Answers) {
        xcb_disconnect(connection);
        connection = nullptr;
    }
    const std::lock_guard lock(attempt->mutex);
    if (attempt->givenUp) {
        if (connection)
            xcb_disconnect(connection);  // too late: the game has gone on without it
        return;
    }
    attempt->answer = answer;
    attempt->connection = connection;
    attempt->done = true;
    attempt->finished.notify_one();
}

}  // namespace

XDisplayAnswer holdXDisplayConnection(std::chrono::milliseconds deadline)
{
    auto attempt = std::make_shared<Attempt>();
    try {
        std::thread(ask, attempt).detach();
    } catch (const std::system_error &) {
        return {.kind = XDisplayAnswer::Kind::NoThread, .reason = {}};
    }
    std::unique_lock lock(attempt->mutex);
    if (!attempt->finished.wait_for(lock, deadline, [&attempt] { return attempt->done; })) {
        attempt->givenUp = true;
        if (attempt->caught)
            attempt->caught->restore();  // the game's own line goes where standard error went
        return {};
    }
    if (attempt->answer.kind == XDisplayAnswer::Kind::Answers) {
        releaseXDisplayConnection();
        g_held = attempt->connection;
    }
    return attempt->answer;
}

void releaseXDisplayConnection()
{
    if (g_held)
        xcb_disconnect(g_held);
    g_held = nullptr;
}

}  // namespace trabadillo
