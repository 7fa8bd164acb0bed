#ifndef KELO_UI_PUBLIC_TIMELINE_CUPDATEEVENT_H
#define KELO_UI_PUBLIC_TIMELINE_CUPDATEEVENT_H

#include "Public/GuiVariant.h"

#include <QEvent>

namespace KELO_GUI_NS {

// Posted to a chart view to have it repaint its series. Posting rather than
// painting at once lets several changes in one pass of the event loop share
// the work; the views repaint on any custom event.
class CUpdateEvent : public QEvent {
public:
    // The content or the window changed.
    static constexpr int kContentType = QEvent::User;  // 1000
    // Only the time under the mouse changed.
    static constexpr int kMouseTextType = 3000;

    explicit CUpdateEvent(int type = kContentType) : QEvent(static_cast<QEvent::Type>(type)) {}
};

}  // namespace KELO_GUI_NS

#endif
