#ifndef YK_CONFIG_PAGES_PREVIEW_CPTZPADTABLE_H
#define YK_CONFIG_PAGES_PREVIEW_CPTZPADTABLE_H

#include <cstddef>

namespace YKConfig {

// The buttons of the PTZ control pad as data: each button's icon, its place
// in the direction pad or the lens grid, and the SDK's PTZ command it sends.
class CPtzPadTable {
public:
    // The pad's fifteen buttons, in the panel's member order.
    enum Button {
        Left,
        Right,
        Up,
        Down,
        UpLeft,
        UpRight,
        DownLeft,
        DownRight,
        Auto,
        ZoomIn,
        ZoomOut,
        FocusFar,
        FocusNear,
        IrisOpen,
        IrisClose,
        kButtonCount
    };
    enum Grid { Pad, Lens };

    struct SRow {
        Button button;
        // The button's object name.
        const char* name;
        const char* icon;
        Grid grid;
        int row;
        int column;
        unsigned command;
    };

    static const SRow* Rows();
    static std::size_t RowCount();
    // The row of a button; null for a value outside the enumeration.
    static const SRow* RowOf(int button);
    // The command of a button, 0 for none.
    static unsigned CommandOf(int button);
};

}  // namespace YKConfig

#endif
