#ifndef KELO_UI_ELEMENTITEM_H
#define KELO_UI_ELEMENTITEM_H

#include <string>

// One cell of a window division: a play window (empty name) or a
// stretchable spacer ("QSpacerItem"), at its top-left grid cell with its
// spans. `id` is the number of the play window placed in it.
struct ElementItem {
    std::string name;
    int id = 0;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
};

#endif
