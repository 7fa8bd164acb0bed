#ifndef KELO_UI_PUBLIC_VALIDATOR_REFUSEDKEYTIP_H
#define KELO_UI_PUBLIC_VALIDATOR_REFUSEDKEYTIP_H

#include "Public/GuiVariant.h"

#include <QString>

class QLineEdit;
class QWidget;

KELO_WIDGET_NS_BEGIN

// A validated field that refuses a key says why at the field, in the widget
// library's tool tip, and keeps saying it while it holds the focus: else the
// operator sees a key do nothing and cannot tell what the field takes. The
// text is `rangeText`, else the field's own tool tip (where the pages keep
// their range texts), else "<bottom>-<top>" of its number validator. The
// line edit of a spin box or a date and time edit tells the box's tool tip,
// else the box's range, at the box. It is taken when the key is refused, so
// a validator swapped later is the one named. Only a key or an input
// method's text of the operator's is told: a text the program sets that the
// field refuses (a device's value outside the range, filled at a visit)
// shows nothing. A field is wired once, whoever asks first: a later call
// with another text changes nothing.
void ExplainRefusedKeys(QLineEdit* edit, const QString& rangeText = QString());
// The text ExplainRefusedKeys shows for the field now; empty when it has
// none to show.
QString RefusedKeyText(const QLineEdit* edit, const QString& rangeText);
// Wires every line edit below `root`, those of its spin boxes and date and
// time edits among them.
void ExplainRefusedKeysBelow(QWidget* root);
// Wires each line edit, spin box and date and time edit of the application
// as it first takes a key or the focus, so no window needs to ask for it
// field by field.
// Once per application; GUI thread.
void ExplainRefusedKeysEverywhere();

KELO_WIDGET_NS_END

#endif
