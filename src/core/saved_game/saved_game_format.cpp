/*
 * Turns a saved position into eleven lines of text and back: left and top in twips for each piece,
 * then the step counter. Reading checks size, line structure, numbers and grid fit, and last the
 * position as a whole; the first check that fails gives nullopt, so the caller never gets a partly
 * filled position. The string views point into the text given to parseSavedGame and are used only
 * while it runs.
 */
#include "core/saved_game/saved_game_format.h"

#include <limits>

namespace trabadillo {

namespace {

constexpr int kLines = kPieceCount + 1;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view field)
{
    while (!field.empty() && isBlank(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && isBlank(field.back()))
        field.remove_suffix(1);
    return field;
}

// Decimal digits alone, no sign, at most 32767.
std::optional<Int16> parseNumber(std::string_view field)
{
    field = trimBlanks(field);
    if (field.empty())
        return std::nullopt;
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested after each digit, so value never passes 32767 * 10 + 9 and a long run of digits
        // cannot overflow int.
        if (value > std::numeric_limits<Int16>::max())
            return std::nullopt;
    }
    return static_cast<Int16>(value);
}

// Splits the text into its lines, each ended by CR LF or LF. A line without its end is a file
// cut short, even the last: "...,2520\r\n17" may be what is left of a counter of 172.
std::optional<std::array<std::string_view, kLines>> splitLines(std::string_view text)
{
    std::array<std::string_view, kLines> lines;
    for (int i = 0; i < kLines; ++i) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines[i] = line;
        text.remove_prefix(end + 1);
    }
    // Anything after the eleventh line, even a blank line, rejects the file.
    if (!text.empty())
        return std::nullopt;
    return lines;
}

// Grid lines only, and the whole piece inside the five columns and four rows.
bool fitsTheBoard(PieceKind kind, int left, int top)
{
    const std::optional<int> column = cellOnLine(left);
    const std::optional<int> row = cellOnLine(top);
    // A piece two cells wide fits at column 4, as 4 + 2 - 1 = 5, but not at column 5.
    return column && row && *column + widthInCells(kind) - 1 <= kColumns && *row + heightInCells(kind) - 1 <= kRows;
}

}  // namespace

Position positionOf(const SavedPosition &saved)
{
    Position position;
    for (int i = 0; i < kPieceCount; ++i)
        position.pieces[i] = {cellIndexOf(saved.left[i]), cellIndexOf(saved.top[i])};
    return position;
}

std::string formatSavedGame(const SavedPosition &position)
{
    std::string text;
    for (int i = 0; i < kPieceCount; ++i)
        text += std::to_string(position.left[i]) + "," + std::to_string(position.top[i]) + "\r\n";
    text += std::to_string(position.steps) + "\r\n";
    return text;
}

std::optional<SavedPosition> parseSavedGame(std::string_view text)
{
    // MnuLoad_Click reads up to one byte beyond the limit, so an oversized file is noticed here
    // instead of being cut to fit.
    if (text.size() > kSavedGameMaxBytes)
        return std::nullopt;
    const auto lines = splitLines(text);
    if (!lines)
        return std::nullopt;

    SavedPosition position;
    for (int i = 0; i < kPieceCount; ++i) {
        const std::string_view line = (*lines)[i];
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos)
            return std::nullopt;
        const auto left = parseNumber(line.substr(0, comma));
        // A second comma stays in this part, and parseNumber rejects it.
        const auto top = parseNumber(line.substr(comma + 1));
        if (!left || !top || !fitsTheBoard(kindOf(i), *left, *top))
            return std::nullopt;
        position.left[i] = *left;
        position.top[i] = *top;
    }
    const auto steps = parseNumber((*lines)[kPieceCount]);
    // Judges the pieces together, so it has to wait until the loop has filled all ten.
    if (!steps || !isPlayable(positionOf(position)))
        return std::nullopt;
    position.steps = *steps;
    return position;
}

}  // namespace trabadillo
