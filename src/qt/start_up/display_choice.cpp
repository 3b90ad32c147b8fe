#include "qt/start_up/display_choice.h"

#include <chrono>
#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <utility>

#include <sys/mman.h>

#include <QDir>
#include <QLibraryInfo>

#if TRABADILLO_ASKS_WAYLAND
#include "qt/start_up/wayland_display_probe.h"
#endif
#include "qt/start_up/x_display_probe.h"

namespace trabadillo {

namespace {

// Long enough for a display on a busy machine or across a slow network to greet the game;
// short enough that a player who started it from a launcher does not take it for a hang.
constexpr std::chrono::seconds kAnswerDeadline{5};

bool g_platformNamedHere = false;

bool named(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}

// Qt draws with threads of its own and the libraries of its display plugin, loaded as it starts,
// as the X display's question needs a thread: where a limit on processes or on memory (ulimit
// -u, ulimit -v) allows no thread, or too little room for them, Qt would abort, or wait for a
// thread it could not start. Measured: Qt comes up with about 30 MB more than a thread here
// needs; 48 MB leaves it a margin.
constexpr std::size_t kRoomQtNeeds = 48u << 20;

bool roomForQt()
{
    try {
        std::thread([] {}).join();
    } catch (const std::system_error &) {
        return false;
    }
    void *room = ::mmap(nullptr, kRoomQtNeeds, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return false;
    ::munmap(room, kRoomQtNeeds);
    return true;
}

#if TRABADILLO_ASKS_WAYLAND
bool qtHasWayland()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty();
}
#endif

}  // namespace

DisplayChoice chooseDisplay(const DisplayFacts &facts)
{
    if (!facts.chosenPlatform.empty())
        return {};  // the player's choice, Qt's own words if it cannot be had
    if (facts.starved)
        return {.platform = {},
                .failure = "trabadillo: the system allows the game no thread, or too little memory to draw "
                           "(a limit on processes or memory: ulimit -u, ulimit -v)"};
    if (facts.xDisplayReachable)
        return {.platform = "xcb", .failure = {}};
    if (facts.waylandNamed && facts.waylandSupported && facts.waylandReachable)
        return {.platform = "wayland", .failure = {}};
    // The values are never repeated: they may hold anything, a terminal's commands included.
    if (facts.waylandNamed && !facts.xDisplayNamed && !facts.waylandSupported)
        return {.platform = {},
                .failure = "trabadillo: this Wayland session has no X display (DISPLAY), and Qt's Wayland support "
                           "(qt6-wayland) is not installed or the game was built without libwayland-client"};
    if (facts.waylandNamed && !facts.xDisplayNamed && facts.waylandLacks)
        return {.platform = {},
                .failure = "trabadillo: the Wayland display named by WAYLAND_DISPLAY offers no windows to draw in "
                           "(wl_compositor, xdg_wm_base), and there is no X display (DISPLAY)"};
    if (facts.waylandNamed && !facts.xDisplayNamed)
        return {.platform = {},
                .failure = "trabadillo: WAYLAND_DISPLAY names no Wayland display of this user's that answers, "
                           "and there is no X display (DISPLAY)"};
    // The server's words, cleaned of what could steer a terminal, are its answer.
    if (facts.xDisplayNamed && !facts.xRefusal.empty())
        return {.platform = {}, .failure = "trabadillo: the X display named by DISPLAY refuses the game: " + facts.xRefusal};
    if (facts.xDisplayNamed && facts.xScreenMissing)
        return {.platform = {}, .failure = "trabadillo: the X display named by DISPLAY has no such screen"};
    if (facts.xDisplayNamed)
        return {.platform = {}, .failure = "trabadillo: the X display named by DISPLAY does not answer"};
    return {.platform = {},
            .failure = "trabadillo: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set): "
                       "start the game from a desktop"};
}

DisplayFacts displayFacts()
{
    const char *chosen = std::getenv("QT_QPA_PLATFORM");
    DisplayFacts facts;
    facts.chosenPlatform = chosen ? chosen : "";
    facts.xDisplayNamed = named("DISPLAY");
    facts.waylandNamed = named("WAYLAND_DISPLAY");
    if (!facts.chosenPlatform.empty())
        return facts;
    facts.starved = !roomForQt();
    if (facts.starved)
        return facts;
    if (facts.xDisplayNamed) {
        const XDisplayAnswer x = holdXDisplayConnection(kAnswerDeadline);
        facts.xDisplayReachable = x.kind == XDisplayAnswer::Kind::Answers;
        facts.xRefusal = x.kind == XDisplayAnswer::Kind::Refused ? x.reason : std::string();
        facts.xScreenMissing = x.kind == XDisplayAnswer::Kind::NoSuchScreen;
        facts.starved = x.kind == XDisplayAnswer::Kind::NoThread;
    }
#if TRABADILLO_ASKS_WAYLAND
    facts.waylandSupported = facts.waylandNamed && qtHasWayland();
    // Asked only when it may be chosen: X goes first.
    if (!facts.xDisplayReachable && facts.waylandSupported) {
        const WaylandAnswer wayland = askWaylandDisplay(kAnswerDeadline);
        facts.waylandReachable = wayland == WaylandAnswer::Serves;
        facts.waylandLacks = wayland == WaylandAnswer::Lacks;
    }
#endif
    return facts;
}

bool setUpDisplay()
{
    const DisplayChoice choice = chooseDisplay(displayFacts());
    if (!choice.failure.empty()) {
        std::fprintf(stderr, "%s\n", choice.failure.c_str());
        return false;
    }
    if (choice.platform != "xcb")
        releaseXDisplayConnection();
    if (!choice.platform.empty())
        g_platformNamedHere = ::setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1) == 0;
    return true;
}

void letGoOfDisplayChoice()
{
    releaseXDisplayConnection();
    if (std::exchange(g_platformNamedHere, false))
        ::unsetenv("QT_QPA_PLATFORM");
}

}  // namespace trabadillo
