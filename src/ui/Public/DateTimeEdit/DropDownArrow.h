#ifndef KELO_UI_PUBLIC_DATETIMEEDIT_DROPDOWNARROW_H
#define KELO_UI_PUBLIC_DATETIMEEDIT_DROPDOWNARROW_H

#include "Public/GuiVariant.h"

#include <QRect>

class QWidget;

namespace KELO_GUI_NS {

// The drop-down arrow of a date or time edit, in the edit's coordinates:
// the style's combo-box arrow, so the edits open their pop-ups where a combo
// box would.
QRect DropDownArrowRect(const QWidget* edit);
bool IsOnDropDownArrow(const QWidget* edit, const QPoint& pos);

}  // namespace KELO_GUI_NS

#endif
