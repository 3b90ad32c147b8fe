#include "qt/start_up/x_display_probe.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <xcb/xcb.h>

namespace trabadillo {

namespace {

xcb_connection_t *g_held = nullptr;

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
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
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
