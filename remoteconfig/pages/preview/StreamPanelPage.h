#ifndef YK_CONFIG_PAGES_PREVIEW_STREAMPANELPAGE_H
#define YK_CONFIG_PAGES_PREVIEW_STREAMPANELPAGE_H

#include <functional>

class QWidget;

namespace YKConfig {

class CDevConfigUnify;
class CPageContext;
class Ui_CStreamConfigClass;

// What a panel of the picture page reads of the page: the page itself (the
// parent of its boxes and dialogs), its form, its context, and its hub and
// channel, which change between calls.
struct SStreamPanelPage {
    QWidget* widget = nullptr;
    Ui_CStreamConfigClass* form = nullptr;
    const CPageContext* context = nullptr;
    std::function<CDevConfigUnify*()> hub;
    std::function<int()> channel;
};

}  // namespace YKConfig

#endif
