#ifndef KELO_UI_ELECTRONICMAP_EMAPPAGERIGHTS_H
#define KELO_UI_ELECTRONICMAP_EMAPPAGERIGHTS_H

class QWidget;

// The e-map right, which every change of a map, hot spot or hot region
// needs: asked with the refusal shown over `parent`, or quietly where the
// change already happened on screen.
bool EMapMayEdit(QWidget* parent);
bool EMapMayEditQuietly();

#endif
