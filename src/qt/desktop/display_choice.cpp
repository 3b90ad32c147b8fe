/*
 * Reads the display environment into plain facts, picks a platform from those facts alone, and
 * passes the pick to Qt through QT_QPA_PLATFORM. A flag shared by setUpDisplay and
 * forgetDisplayChoice records whether the variable was set here, so that a player's own value is
 * never removed.
 */
#include "qt/desktop/display_choice.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <QDir>
#include <QLibraryInfo>

#include <xcb/xcb.h>

namespace trabadillo {

namespace {

bool g_platformNamedHere = false;

bool named(const char *variable)
{
    // A variable that is set but empty counts as not named.
    const char *value = std::getenv(variable);
    return value && *value;
}

bool xDisplayAnswers()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when it fails, so it is released on both outcomes.
    xcb_disconnect(connection);
    return answers;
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
    // A dead DISPLAY does not rule out Wayland: with both named and the plugin installed, this
    // picks "wayland"; without the plugin, the failure reported is the X display's.
    if (facts.waylandNamed && facts.waylandSupported)
        return {.platform = "wayland", .failure = {}};
    // The values are never repeated: they may hold anything, a terminal's commands included.
    if (facts.waylandNamed && !facts.xDisplayNamed)
        return {.platform = {},
                .failure = "trabadillo: this Wayland session has no X display (DISPLAY) and Qt's Wayland support "
                           "(qt6-wayland) is not installed"};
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
    // The probes are skipped when the player has chosen, since chooseDisplay then returns before
    // reading their results.
    if (facts.chosenPlatform.empty()) {
        facts.xDisplayReachable = facts.xDisplayNamed && xDisplayAnswers();
        facts.waylandSupported = facts.waylandNamed && qtHasWayland();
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
    // Overwriting can only replace an empty value here, as a non-empty one leaves the choice
    // blank.
    if (!choice.platform.empty())
        g_platformNamedHere = ::setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1) == 0;
    return true;
}

void forgetDisplayChoice()
{
    // Clearing the flag makes a second call do nothing.
    if (std::exchange(g_platformNamedHere, false))
        ::unsetenv("QT_QPA_PLATFORM");
}

}  // namespace trabadillo
