#ifndef KELO_TESTS_SUPPORT_UI_WHOLELABEL_H
#define KELO_TESTS_SUPPORT_UI_WHOLELABEL_H

#include <QLabel>

namespace kelotest {

// Whether `label` shows its text whole as it is laid out now: a wrapped
// label has the height its lines need at its width, a label on one line
// the width its text needs.
inline bool ShowsItsTextWhole(const QLabel& label) {
    if (label.wordWrap()) {
        return label.height() >= label.heightForWidth(label.width());
    }
    return label.sizeHint().width() <= label.width();
}

}  // namespace kelotest

#endif
