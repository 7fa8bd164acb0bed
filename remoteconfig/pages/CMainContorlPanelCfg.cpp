#include "CMainContorlPanelCfg.h"

namespace YKConfig {

CMainContorlPanelCfg::CMainContorlPanelCfg(QWidget* parent) : CMainWindow(parent) {}

}  // namespace YKConfig
