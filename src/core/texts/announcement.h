// What the last action of the player did, kept as a few numbers, and how many actions have
// reported one: a window has the sentence made and spoken whenever the count has grown since
// it last looked, so the same news twice is heard twice, and no words are made for actions
// that nobody hears (the solution's steps replayed by the hundred, say).
#pragma once

namespace trabadillo {

struct News {
    enum class Kind {
        None,
        Move,              // piece, number: the count after it
        Choice,            // piece
        CannotMove,        // piece
        SolutionStep,      // piece, direction, number: the step shown
        SolutionStart,     // number: the count
        EditModeEntered,
        EditModeLeft,      // number: the count
        Placement,         // piece
        PlacementRefused,  // piece
        SentBehind,        // piece
        Saved,
        Loaded,            // number: the count
        Restarted,         // number: the count
        WholePosition,     // the count, the free cells and every piece, asked for by a key
    };
    Kind kind = Kind::None;
    int piece = 0;
    int direction = 0;
    int number = 0;
};

class Announcement {
public:
    void say(News news)
    {
        m_news = news;
        ++m_count;
    }
    const News &news() const { return m_news; }
    int count() const { return m_count; }

private:
    News m_news;
    int m_count = 0;
};

}  // namespace trabadillo
