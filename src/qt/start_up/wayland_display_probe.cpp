#include "qt/start_up/wayland_display_probe.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client.h>

namespace trabadillo {

namespace {

using Clock = std::chrono::steady_clock;

std::string socketPath()
{
    const char *name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name)
        return {};
    if (name[0] == '/')
        return name;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return {};  // a name relative to nothing: Wayland's library refuses it too
    return std::string(runtime) + '/' + name;
}

// Only this user's compositor: another's socket, even one root may open, is not the player's desktop.
bool isOwnSocket(const std::string &path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == ::geteuid();
}

int millisecondsLeft(Clock::time_point end)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

bool waitFor(int socket, short events, Clock::time_point end)
{
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    int ready = 0;
    do
        ready = ::poll(&watched, 1, millisecondsLeft(end));
    while (ready < 0 && errno == EINTR);
    return ready == 1 && (watched.revents & events) != 0;
}

// A socket connected to `path` in time, or -1. Made by hand, not by wl_display_connect(), for the
// deadline: a compositor too busy to take anyone would hold a blocking connect.
int connectedSocket(const std::string &path, Clock::time_point end)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return -1;
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return socket;
    int error = 0;
    socklen_t size = sizeof error;
    if (errno == EINPROGRESS && waitFor(socket, POLLOUT, end)
        && ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
        return socket;
    ::close(socket);  // refused, or a compositor too busy to take anyone (EAGAIN)
    return -1;
}

// What the compositor offers that the game draws with.
struct Offered {
    bool compositor = false;  // surfaces
    bool windows = false;     // a shell to show them as windows in
    bool answered = false;
};

void globalOffered(void *data, wl_registry *, uint32_t, const char *interface, uint32_t)
{
    auto *offered = static_cast<Offered *>(data);
    offered->compositor = offered->compositor || std::strcmp(interface, "wl_compositor") == 0;
    offered->windows = offered->windows || std::strcmp(interface, "xdg_wm_base") == 0;
}
void globalWithdrawn(void *, wl_registry *, uint32_t) {}
constexpr wl_registry_listener kRegistryListener{globalOffered, globalWithdrawn};

void answered(void *data, wl_callback *, uint32_t) { static_cast<Offered *>(data)->answered = true; }
constexpr wl_callback_listener kAnsweredListener{answered};

// Wayland's library would write what goes wrong with a compositor to standard error: the game
// says it in its own line instead. Afterwards Qt's dealings with the compositor are written as
// the library writes them by itself.
void quiet(const char *, va_list) {}
void toStandardError(const char *format, va_list arguments) { std::vfprintf(stderr, format, arguments); }

// Reads what comes from the compositor until `offered` has its answer, or `end`.
bool readUntilAnswered(wl_display *display, Offered &offered, Clock::time_point end)
{
    const int socket = wl_display_get_fd(display);
    while (!offered.answered) {
        while (wl_display_prepare_read(display) != 0)
            if (wl_display_dispatch_pending(display) < 0)
                return false;
        const bool sent = wl_display_flush(display) >= 0 || errno == EAGAIN;
        if (!sent || !waitFor(socket, POLLIN, end)) {
            wl_display_cancel_read(display);
            return false;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            return false;
    }
    return wl_display_get_error(display) == 0;
}

// The registry's globals, then the answer to a sync sent after asking for them.
bool readTheOffer(wl_display *display, Offered &offered, Clock::time_point end)
{
    wl_registry *registry = wl_display_get_registry(display);
    wl_callback *sync = wl_display_sync(display);
    bool answered = false;
    if (registry && sync) {
        wl_registry_add_listener(registry, &kRegistryListener, &offered);
        wl_callback_add_listener(sync, &kAnsweredListener, &offered);
        answered = readUntilAnswered(display, offered, end);
    }
    if (sync)
        wl_callback_destroy(sync);
    if (registry)
        wl_registry_destroy(registry);
    return answered;
}

}  // namespace

WaylandAnswer askWaylandDisplay(std::chrono::milliseconds deadline)
{
    const Clock::time_point end = Clock::now() + deadline;
    const std::string path = socketPath();
    if (path.empty() || !isOwnSocket(path))
        return WaylandAnswer::Nowhere;
    const int socket = connectedSocket(path, end);
    if (socket < 0)
        return WaylandAnswer::Nowhere;
    wl_log_set_handler_client(quiet);
    // The display takes the socket, and closes it, failing or not.
    wl_display *display = wl_display_connect_to_fd(socket);
    Offered offered;
    const bool answers = display && readTheOffer(display, offered, end);
    if (display)
        wl_display_disconnect(display);
    wl_log_set_handler_client(toStandardError);
    if (!answers)
        return WaylandAnswer::Nowhere;
    return offered.compositor && offered.windows ? WaylandAnswer::Serves : WaylandAnswer::Lacks;
}

}  // namespace trabadillo
