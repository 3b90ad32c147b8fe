// The ten pieces: their shapes, start cells and colours, fixed by the piece's index.
#pragma once

#include <array>
#include <cstdint>

namespace trabadillo {

inline constexpr int kPieceCount = 10;

enum class PieceKind { Wide2x1, Square2x2, Tall1x2, Small1x1 };

struct CellOffset {
    int dc;
    int dr;
    bool operator==(const CellOffset &) const = default;
};

// A handful of cells (a piece covers at most four), held by value so that probing allocates
// nothing.
struct CellList {
    std::array<CellOffset, 4> cells{};
    int count = 0;
    void add(CellOffset cell) { cells[count++] = cell; }
    const CellOffset *begin() const { return cells.data(); }
    const CellOffset *end() const { return cells.data() + count; }
};

struct PieceDesign {
    PieceKind kind;
    int startColumn;
    int startRow;
    std::uint32_t backColor;  // &H00BBGGRR&
};

extern const std::array<PieceDesign, kPieceCount> kPieceCatalogue;

PieceKind kindOf(int piece);
int widthInCells(PieceKind kind);
int heightInCells(PieceKind kind);

// The cells a piece covers, relative to its top-left cell, row by row.
CellList coveredCells(PieceKind kind);

}  // namespace trabadillo
