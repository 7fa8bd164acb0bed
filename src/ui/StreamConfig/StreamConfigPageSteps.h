#ifndef KELO_UI_STREAMCONFIG_STREAMCONFIGPAGESTEPS_H
#define KELO_UI_STREAMCONFIG_STREAMCONFIGPAGESTEPS_H

#include <functional>

class QWidget;
class StreamConfigPageRecords;

// What the camera settings view drives of one page: its read, show, take
// and save, and the records the change check compares and restores. A page
// without records never asks. Each page states its own; the view, which
// makes the pages, takes them.
struct StreamConfigPageSteps {
    std::function<void()> read;
    std::function<void()> show;
    std::function<void()> take;
    std::function<void()> save;
    StreamConfigPageRecords* records = nullptr;
    // A page that compares its own way (beyond its records' bytes).
    std::function<bool()> changed;
    // The page's Save, offered only while one of its records was read
    // whole.
    QWidget* saveButton = nullptr;
};

#endif
