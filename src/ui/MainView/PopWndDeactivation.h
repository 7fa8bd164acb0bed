#ifndef KELO_UI_POPWNDDEACTIVATION_H
#define KELO_UI_POPWNDDEACTIVATION_H

class QEvent;
class QWidget;

// The live-view tool-bar pop-ups hide when they lose activation, unless the
// pointer is on the button that opened them (its own click toggles them),
// and tell their live-view page that none is open. True when the event was
// such a loss of activation.
bool HidePopWndOnDeactivation(QWidget* popup, QEvent* event);

#endif
