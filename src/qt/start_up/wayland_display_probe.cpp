#include "qt/start_up/wayland_display_probe.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

bool connected(int socket, const std::string &path, Clock::time_point end)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return true;
    if (errno != EINPROGRESS || !waitFor(socket, POLLOUT, end))
        return false;  // refused, or a compositor too busy to take anyone (EAGAIN)
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

// Wayland's first request of every client, wl_display.sync: object 1 (the display), opcode 0,
// a message of 12 bytes, asking for a new callback object 2. A compositor answers with an event
// for object 1 (delete_id) or 2 (done); anything else on the socket is no compositor.
bool compositorAnswers(int socket, Clock::time_point end)
{
    const std::uint32_t sync[3] = {1, (12u << 16) | 0u, 2};
    if (::send(socket, sync, sizeof sync, MSG_NOSIGNAL) != ssize_t(sizeof sync))
        return false;
    std::uint32_t event[2] = {};
    std::size_t received = 0;
    while (received < sizeof event) {
        if (!waitFor(socket, POLLIN, end))
            return false;
        const ssize_t got = ::recv(socket, reinterpret_cast<char *>(event) + received, sizeof event - received, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return false;  // hung up, or not a socket to read from
        received += std::size_t(got);
    }
    const std::uint32_t size = event[1] >> 16;
    return (event[0] == 1 || event[0] == 2) && size >= 8;
}

}  // namespace

bool waylandDisplayAnswers(std::chrono::milliseconds deadline)
{
    const Clock::time_point end = Clock::now() + deadline;
    const std::string path = socketPath();
    if (path.empty() || !isOwnSocket(path))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    const bool answers = connected(socket, path, end) && compositorAnswers(socket, end);
    ::close(socket);
    return answers;
}

}  // namespace trabadillo
