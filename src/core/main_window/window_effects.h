// What a handler did that the window must act on itself, kept until the window takes it: the
// focus handed to "Solución", and the news for a screen reader. Taken once, after every event,
// so the same news twice is heard twice, and no words are made for news that nobody hears
// (the solution's steps replayed by the hundred, say): only the last news still waiting.
#pragma once

#include <optional>

#include "core/texts/announcement.h"

namespace trabadillo {

struct WindowEffects {
    bool focusToCommand2 = false;
    std::optional<News> news;
};

}  // namespace trabadillo
