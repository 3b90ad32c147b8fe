#include "qt/start_up/scale_settings.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace trabadillo {

namespace {

constexpr double kSmallestScale = 0.25;
constexpr double kLargestScale = 8;
constexpr long kSmallestFontDpi = 24;
constexpr long kLargestFontDpi = 480;

// The text ends at `end`, but for trailing spaces.
bool endsAt(const char *end)
{
    while (end && *end == ' ')
        ++end;
    return end && *end == '\0';
}

}  // namespace

bool isUsableScaleFactor(const char *value)
{
    char *end = nullptr;
    errno = 0;
    const double scale = std::strtod(value, &end);
    return end != value && endsAt(end) && errno == 0 && std::isfinite(scale) && scale >= kSmallestScale
        && scale <= kLargestScale;
}

bool isUsableScreenScaleFactors(const char *value)
{
    std::string_view list(value);
    bool any = false;
    while (!list.empty()) {
        const std::size_t semicolon = list.find(';');
        std::string_view entry = list.substr(0, semicolon);
        list.remove_prefix(semicolon == std::string_view::npos ? list.size() : semicolon + 1);
        if (entry.empty())
            continue;
        // A screen's name may come first, up to the last "=".
        if (const std::size_t equals = entry.rfind('='); equals != std::string_view::npos)
            entry.remove_prefix(equals + 1);
        if (!isUsableScaleFactor(std::string(entry).c_str()))
            return false;
        any = true;
    }
    return any;
}

bool isUsableFontDpi(const char *value)
{
    char *end = nullptr;
    errno = 0;
    const long dpi = std::strtol(value, &end, 0);  // any base, as Qt reads it
    return end != value && endsAt(end) && errno == 0 && dpi >= kSmallestFontDpi && dpi <= kLargestFontDpi;
}

void dropUnusableScaleSettings()
{
    // The values themselves are not repeated: they may hold anything, a terminal's commands
    // included.
    struct Setting {
        const char *name;
        bool (*usable)(const char *);
        const char *line;
    };
    static constexpr Setting kSettings[] = {
        {"QT_SCALE_FACTOR", isUsableScaleFactor,
         "trabadillo: QT_SCALE_FACTOR is not a number from 0.25 to 8; drawing at the screen's own scale\n"},
        {"QT_SCREEN_SCALE_FACTORS", isUsableScreenScaleFactors,
         "trabadillo: QT_SCREEN_SCALE_FACTORS is not a list of numbers from 0.25 to 8; drawing at the screens' own scales\n"},
        {"QT_FONT_DPI", isUsableFontDpi,
         "trabadillo: QT_FONT_DPI is not a whole number from 24 to 480; drawing text at the screen's own resolution\n"},
    };
    for (const Setting &setting : kSettings) {
        const char *value = std::getenv(setting.name);
        if (!value || !*value || setting.usable(value))
            continue;
        std::fputs(setting.line, stderr);
        ::unsetenv(setting.name);
    }
}

}  // namespace trabadillo
