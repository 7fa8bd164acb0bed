#ifndef KELO_UI_PUBLIC_LAYOUT_FIXEDTEXTFIT_H
#define KELO_UI_PUBLIC_LAYOUT_FIXEDTEXTFIT_H

#include "Public/GuiVariant.h"

class QWidget;

KELO_WIDGET_NS_BEGIN

// Widens every label, button, combo box and date or time edit under `root`
// whose form fixes or caps its width below what its text (a combo box's
// widest value) needs in its own font, to that width: the forms size their
// fields for a small font, and at the program's they would cut them. A wider width is kept, the layouts take the rest.
// Called once the form is set up and its texts are translated; returns how
// many widgets grew.
int FitFixedTextsToFont(QWidget* root);

// Gives every push button under `root` that a layout sizes at least the
// width its text needs: the layout gives a button its hint, which a style
// sheet may make narrower than the margins the button still draws its text
// within, though nothing caps its width. Buttons placed by coordinates keep
// their widths. Returns how many buttons grew.
int FitLaidOutButtonsToTheirTexts(QWidget* root);

// Raises the minimum width of every label, button, combo box and date or
// time edit under `root` whose form gives it a minimum below what its text
// needs (a layout then squeezes it to that minimum), of laid-out date and
// time edits whose own least width is below their text, and of laid-out
// push buttons whose hint is below their text, to that width. Returns how many widgets grew.
int FitTextMinimumsToFont(QWidget* root);

// For a dialog whose size its design fixes, so that its combo boxes may be
// narrower than their values: every combo box under `root` opens a list
// wide enough for its values and names its current value whole in its
// tooltip, now and as the value changes. Call it once the boxes are
// filled. Returns how many boxes it went through.
int ShowCombosWhole(QWidget* root);

KELO_WIDGET_NS_END

#endif
