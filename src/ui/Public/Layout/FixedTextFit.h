#ifndef KELO_UI_PUBLIC_LAYOUT_FIXEDTEXTFIT_H
#define KELO_UI_PUBLIC_LAYOUT_FIXEDTEXTFIT_H

#include "Public/GuiVariant.h"

class QWidget;

KELO_WIDGET_NS_BEGIN

// Widens every label and button under `root` whose form fixes or caps its
// width below what its text needs in its own font, to that width: the
// forms size their field labels for a small font, and at the program's
// they would cut them. A wider width is kept, the layouts take the rest.
// Called once the form is set up and its texts are translated; returns how
// many widgets grew.
int FitFixedTextsToFont(QWidget* root);

KELO_WIDGET_NS_END

#endif
