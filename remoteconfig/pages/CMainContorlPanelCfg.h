#ifndef YK_CONFIG_PAGES_CMAINCONTORLPANELCFG_H
#define YK_CONFIG_PAGES_CMAINCONTORLPANELCFG_H

#include "Window/CMainWindow.h"

namespace YKConfig {

// The window of a matrix's main control panel (window kind 7). The window
// dispatch never opens it; hosts reach it through the factory alone.
class CMainContorlPanelCfg : public CMainWindow {
    Q_OBJECT

public:
    explicit CMainContorlPanelCfg(QWidget* parent);
};

}  // namespace YKConfig

#endif
