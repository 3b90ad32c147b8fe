#include "qt/desktop/scale_factor.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace trabadillo {

bool isUsableScaleFactor(const char *value)
{
    char *end = nullptr;
    errno = 0;
    const double scale = std::strtod(value, &end);
    while (end && *end == ' ')
        ++end;
    return end != value && end && *end == '\0' && errno == 0 && std::isfinite(scale) && scale > 0;
}

void dropUnusableScaleFactor()
{
    const char *value = std::getenv("QT_SCALE_FACTOR");
    if (!value || !*value || isUsableScaleFactor(value))
        return;
    // The value itself is not repeated: it may hold anything, a terminal's commands included.
    std::fputs("trabadillo: QT_SCALE_FACTOR is not a positive number; drawing at the screen's own scale\n", stderr);
    ::unsetenv("QT_SCALE_FACTOR");
}

}  // namespace trabadillo
