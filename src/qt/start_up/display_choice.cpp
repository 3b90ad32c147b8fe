#include "qt/start_up/display_choice.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <QDir>
#include <QLibraryInfo>

#include "qt/start_up/wayland_display_probe.h"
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

bool qtHasWayland()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty();
}

}  // namespace

DisplayChoice chooseDisplay(const DisplayFacts &facts)
{
    if (!facts.chosenPlatform.empty())
        return {};  // the player's choice, Qt's own words if it cannot be had
    if (facts.xDisplayReachable)
        return {.platform = "xcb", .failure = {}};
    if (facts.waylandNamed && facts.waylandSupported && facts.waylandReachable)
        return {.platform = "wayland", .failure = {}};
    // The values are never repeated: they may hold anything, a terminal's commands included.
    if (facts.waylandNamed && !facts.xDisplayNamed && !facts.waylandSupported)
        return {.platform = {},
                .failure = "trabadillo: this Wayland session has no X display (DISPLAY) and Qt's Wayland support "
                           "(qt6-wayland) is not installed"};
    if (facts.waylandNamed && !facts.xDisplayNamed)
        return {.platform = {},
                .failure = "trabadillo: WAYLAND_DISPLAY names no Wayland display of this user's that answers, "
                           "and there is no X display (DISPLAY)"};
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
    if (facts.chosenPlatform.empty()) {
        facts.xDisplayReachable = facts.xDisplayNamed && holdXDisplayConnection(kAnswerDeadline);
        facts.waylandSupported = facts.waylandNamed && qtHasWayland();
        // Asked only when it may be chosen: X goes first.
        facts.waylandReachable = !facts.xDisplayReachable && facts.waylandSupported
                                 && waylandDisplayAnswers(kAnswerDeadline);
    }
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
