#ifndef YK_CONFIG_PAGES_SYSTEM_CREMOTECONTROLSET_H
#define YK_CONFIG_PAGES_SYSTEM_CREMOTECONTROLSET_H

#include <memory>

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

class CDevConfigUnify;
class Ui_CRemoteControlSet;

// The one-key commands of a device's wireless remote controls: arm (after a
// delay) or disarm, and the learning of a remote control or of a wireless
// door detector. Each Apply sends its command at once through the hub; the
// dialog keeps no settings and stays open.
class CRemoteControlSet : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CRemoteControlSet(QWidget* parent);
    ~CRemoteControlSet() override;

    void InitControls();
    // The hub the commands go through; without it neither Apply acts.
    void SetInfo(void* hub);

public slots:
    void OnOneKeyArm();
    void OnOneKeyStudy();
    void OnDelayTimeChanged(int index);
    void OnChangeStudyMode(int index);
    void OnChangeArmType(int index);

private:
    // The device's error text after the command that failed.
    void ShowError(const QString& failed);

    std::unique_ptr<Ui_CRemoteControlSet> m_ui;
    CDevConfigUnify* m_pConfigUnify = nullptr;
};

}  // namespace YKConfig

#endif
