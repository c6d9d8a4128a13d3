// The keys of the on-screen keyboard and where they lie: four rows of eleven cells in two layers,
// under a bar with Left and Right. Places are those of the keyboard at rest, fully slid in.
#pragma once

#include <string>

#include "platform/keys.h"
#include "toolkit/painter.h"

namespace toolkit {

enum class Layer { letters, symbols };
enum class ShiftState { off, once, locked };

struct KeyCap {
    enum class Role { none, character, backspace, enter, space, shift, layer, arrow };
    /// When Shift is pressed along with it.
    enum class Shift { never, always, by_state };

    Role role = Role::none;
    platform::Key code = platform::Key::none;
    Shift shift = Shift::never;
    /// What a long press types.
    platform::Key digit = platform::Key::none;

    bool shifted(ShiftState state) const {
        return shift == Shift::always || (shift == Shift::by_state && state != ShiftState::off);
    }
    /// What it types.
    std::string text(ShiftState state) const;
};

struct Cell {
    int row = 0;
    int column = 0;
};

struct KeyGrid {
    static constexpr int rows = 4;
    static constexpr int columns = 11;
    static constexpr int bar_row = -1;
    static constexpr int bottom_row = rows - 1;
    static constexpr int first_space_column = 2;

    /// Without the bar.
    Rect area;
    /// 0 for no bar.
    double bar_height = 0;
    Layer layer = Layer::letters;

    double top() const { return area.top - bar_height; }
    /// Of a point that is not above the keyboard. The cell may lie outside the grid.
    Cell cell_at(Vec2 point) const;
    /// One with no role where there is none.
    KeyCap key(Cell cell) const;
    /// Any cell of the space bar gives the whole of it.
    Rect bounds(Cell cell) const;

private:
    Vec2 cell_size() const { return area.size() / Vec2{columns, rows}; }
    /// The second row of letters stands half a cell to the right.
    double indent(int row) const { return layer == Layer::letters && row == 1 ? 0.5 : 0; }
};

}  // namespace toolkit
