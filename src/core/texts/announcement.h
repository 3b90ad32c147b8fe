// The last sentence the game has said to a screen reader about what an action did, and how
// many it has said: a window speaks the sentence whenever the count has grown since it last
// looked, so the same sentence twice is heard twice.
#pragma once

#include <string>
#include <utility>

namespace trabadillo {

class Announcement {
public:
    void say(std::string sentence)
    {
        m_sentence = std::move(sentence);
        ++m_count;
    }
    const std::string &sentence() const { return m_sentence; }
    int count() const { return m_count; }

private:
    std::string m_sentence;
    int m_count = 0;
};

}  // namespace trabadillo
