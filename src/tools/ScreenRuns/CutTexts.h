#ifndef KELO_TOOLS_SCREENRUNS_CUTTEXTS_H
#define KELO_TOOLS_SCREENRUNS_CUTTEXTS_H

#include <QSize>
#include <QString>

#include <string>
#include <vector>

class QWidget;

// A text the operator cannot read whole: it needs more room than its
// widget gives it in the widget's own font (or it was elided to fit).
struct SCutText {
    QString widget;  // object names from the window down, "/"-joined
    QString text;
    int needed;  // pixels the text and its decoration need
    int room;    // pixels the widget gives it
    // A button the window does not show whole without scrolling: needed is
    // its width, room the width the window shows of it (0 when it is cut
    // top or bottom).
    bool outOfView = false;
    // A control the operator cannot bring into view however the window
    // scrolls: why, with its size and the most of it that can be shown
    // (needed and room are then its width and the width it can show).
    QString unreachable = QString();
    // A text or field lower than its font: needed and room are heights.
    bool tooLow = false;
    // A widget whose layout was given less than its least size, which
    // squeezes what it lays out: its size and the least its layout needs.
    bool shrunk = false;
    QSize size = QSize();
    QSize least = QSize();
};

// Every visible label, button, check box, group box title, tab, item-view
// cell, header section, combo box value, and line, spin, date or time edit
// under `root` whose text does not fit its room (a cell also when its view
// draws it elided, however much room it measures; an edit's text as it
// draws it, password dots and an input mask's blanks included), every
// single-line label, button, combo box and line edit (a spin box's or date
// edit's included) lower than the text its font draws, every widget whose
// layout has less room than its least size (so that it squeezes what it
// holds), and every visible push button that acts on its window and lies,
// wholly or in part, outside what the window shows without scrolling (a
// row's button in an item view scrolls with its rows and does not count),
// in widget order. Only what is shown counts: hidden widgets, collapsed
// tree rows and cells scrolled out of the view are skipped.
std::vector<SCutText> FindCutTexts(const QWidget* root);

// Every enabled, shown input control under `root` (button, check box,
// radio button, combo box, line, spin or date and time edit, slider, list,
// tree or table view) that no scrolling brings into view: it has no width
// or no height, it lies wholly or in part outside `root` or a parent that
// does not scroll, or a scroll area holding it cannot scroll far enough to
// show it whole (one larger than the area: every part of it in turn). A
// control's own parts (a combo's line, a view's cells) go with it.
std::vector<SCutText> FindUnreachableControls(const QWidget* root);

// Whether the widget draws its text elided and names it whole in its
// tooltip, so that the operator can read it there: what it draws holds an
// ellipsis standing for a part of its tooltip's text. A label or button
// that does so is not counted cut by FindCutTexts while it lies whole in
// view (a parent that clips it hides what the tooltip cannot mend).
bool ShownElidedWithWholeTooltip(const QWidget& widget);

// One line per cut text: "<widget>: \"<text>\" needs N px, has M", or
// "<widget>: \"<text>\" needs N px high, has M" for a text lower than its
// font, or "<widget>: \"<title>\" shrunk, needs WxH px, has WxH" for a
// squeezed layout, or
// "<widget>: \"<text>\" out of view, N px wide, M shown" for a button, or
// "<widget>: \"<text>\" unreachable, <why>" for a control out of reach.
QString DescribeCutTexts(const std::vector<SCutText>& cuts);
// The same lines one by one, for a check that names the first it finds.
std::vector<std::string> DescribeEachCutText(const std::vector<SCutText>& cuts);

// The picture tools note every window they grab; SaveScreenPicture writes
// the cut texts and controls out of reach of what was noted beside the
// picture. A window is noted with the shown windows its widgets own that
// stand over it (text boxes over a preview, a box it runs), which the
// picture shows with it; each window is noted once a picture.
void NoteCutTexts(const QWidget* window);
std::vector<SCutText> TakeNotedCutTexts();

#endif
