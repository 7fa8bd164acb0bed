#ifndef YK_CONFIG_FRAME_CONFIGWINDOWLAYOUT_H
#define YK_CONFIG_FRAME_CONFIGWINDOWLAYOUT_H

class QStackedWidget;

namespace YKConfig {

class CBaseDialog;
class CConfigTreeView;

// The form every configuration window shares: its page tree on the left and
// the area its pages stack in beside it, put into the window's content.
struct SConfigWindowLayout {
    CConfigTreeView* tree = nullptr;
    QStackedWidget* pages = nullptr;
};
SConfigWindowLayout BuildConfigWindowLayout(CBaseDialog* window);

}  // namespace YKConfig

#endif
