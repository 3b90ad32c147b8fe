// Everything the game tells a screen reader passes here, and goes on in the order the reader is
// to hear it. A reader takes in events in its own time and sorts those it finds waiting: a
// window that opens or closes goes before the news or a focus change sent just before it, and
// each new focus it presents repaints the braille display. So the reader is told of a box a
// moment after the news it follows, and the news of what an answer did once the reader has
// heard where the focus went after the box: that news then stays on the braille display until
// the next key. The box itself opens and closes at once, as it would with no reader: every key
// and click goes where it would go, and none is ever held.
#pragma once

class QAccessibleEvent;

namespace trabadillo {

// Long enough for Orca to take in one sentence, and past the tenth of a second within which it
// drops a second focus change of the same program: the box's own then outdates the menu's.
inline constexpr int kReaderCatchUpMs = 250;

// Tells the reader `event` in its turn: now, or behind what is held for it.
void tellTheReader(QAccessibleEvent *event);

// Each event the game's widgets send passes `keptBack` before it goes to the reader; one that
// it keeps (returning true) is told later through tellTheReader(), or never.
void letTheReaderBeToldThrough(bool (*keptBack)(QAccessibleEvent *event));

// The news of an action goes out while one of these lives: after an answer, it waits for the
// focus to be back.
class TellingTheNews {
public:
    TellingTheNews();
    ~TellingTheNews();
    TellingTheNews(const TellingTheNews &) = delete;
    TellingTheNews &operator=(const TellingTheNews &) = delete;
};

// A box is about to show: the reader hears of it once the news or focus told last has had
// kReaderCatchUpMs.
void aBoxOpens();
// A box's question has been answered and the box goes now: the news of what the answer did
// is told once the reader has heard where the focus went (a second at most).
void aBoxWasAnswered();

}  // namespace trabadillo
