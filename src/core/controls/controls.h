// The properties of the main window's controls that the game reads and writes, as plain values
// that can be copied and compared. The views draw these values; no widget keeps a copy of its
// own.
#pragma once

#include <cstdint>
#include <string>

namespace trabadillo {

enum class DragMode { Manual, Automatic };

// Where a control stands in the window's client area, in twips.
struct Placement {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const Placement &) const = default;
};

struct CommandButton : Placement {
    std::string Caption;
    std::uint32_t BackColor = 0;  // &H00BBGGRR&, drawn by graphical-style buttons only
    bool Visible = true;
    bool Enabled = true;
    DragMode Drag = DragMode::Manual;
    bool operator==(const CommandButton &) const = default;
};

struct Label : Placement {
    std::string Caption;
    bool operator==(const Label &) const = default;
};

struct Image : Placement {
    bool Visible = true;
    bool operator==(const Image &) const = default;
};

struct Shape : Placement {
    bool Visible = true;
    bool operator==(const Shape &) const = default;
};

struct MenuItem {
    std::string Caption;
    bool Enabled = true;
    bool operator==(const MenuItem &) const = default;
};

}  // namespace trabadillo
