#include "qt/start_up/x_display_probe.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <xcb/xcb.h>

namespace trabadillo {

namespace {

xcb_connection_t *g_held = nullptr;

// A server that resets as its last client leaves (another program's question, a window manager's
// helper) drops whoever is being greeted at that moment; one that is gone refuses every time.
// Asking again for a moment tells the two apart, and costs a wrong DISPLAY no more than that.
constexpr std::chrono::milliseconds kRetryFor{1500};
constexpr std::chrono::milliseconds kRetryPause{50};

// One connection attempt, shared with the thread that makes it: xcb waits for the server's
// greeting without a limit, so the wait is the thread's, and the limit is ours.
struct Attempt {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool givenUp = false;
    xcb_connection_t *connection = nullptr;
};

}  // namespace

bool holdXDisplayConnection(std::chrono::milliseconds deadline)
{
    auto attempt = std::make_shared<Attempt>();
    std::thread([attempt] {
        const auto until = std::chrono::steady_clock::now() + kRetryFor;
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        while (xcb_connection_has_error(connection) != 0 && std::chrono::steady_clock::now() < until) {
            xcb_disconnect(connection);
            std::this_thread::sleep_for(kRetryPause);
            {
                const std::lock_guard lock(attempt->mutex);
                if (attempt->givenUp)
                    return;
            }
            connection = xcb_connect(nullptr, nullptr);
        }
        const std::lock_guard lock(attempt->mutex);
        if (attempt->givenUp) {
            xcb_disconnect(connection);  // too late: the game has gone on without it
            return;
        }
        attempt->connection = connection;
        attempt->done = true;
        attempt->finished.notify_one();
    }).detach();

    std::unique_lock lock(attempt->mutex);
    if (!attempt->finished.wait_for(lock, deadline, [&attempt] { return attempt->done; })) {
        attempt->givenUp = true;
        return false;
    }
    if (xcb_connection_has_error(attempt->connection) != 0) {
        xcb_disconnect(attempt->connection);
        return false;
    }
    releaseXDisplayConnection();
    g_held = attempt->connection;
    return true;
}

void releaseXDisplayConnection()
{
    if (g_held)
        xcb_disconnect(g_held);
    g_held = nullptr;
}

}  // namespace trabadillo
