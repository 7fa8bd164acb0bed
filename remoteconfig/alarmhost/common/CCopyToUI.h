#ifndef YK_CONFIG_ALARMHOST_COMMON_CCOPYTOUI_H
#define YK_CONFIG_ALARMHOST_COMMON_CCOPYTOUI_H

#include <QString>

#include <memory>

#include "Public/Dialog/CBaseDialog.h"
#include "common/EnumCopyToType.h"

namespace YKConfig {

class CAlarmDeviceAbilityHelper;
class CDevConfigUnify;
class Ui_LinkCopyUI;

// The check list of the points a sensor's, zone's or trigger's settings are
// copied to, run modally by their settings dialogs. Apply copies at once:
// sensors on the GUI thread, zones and triggers on a worker while a
// progress dialog with Stop runs; the failures are listed at the end.
class CCopyToUI : public CBaseDialog {
    Q_OBJECT

public:
    CCopyToUI(CDevConfigUnify* hub, QWidget* parent);
    ~CCopyToUI() override;

    // What is copied and from which point (0-based); builds the list. Once,
    // before the dialog runs.
    void SetCopyParams(EnumCopyToType type, int source);

signals:
    // A target the worker copied, told on the worker's thread.
    void CopyTo(int iChannel);

public slots:
    void OnSlotApply();

private:
    void SetWndStytle();
    void InitUIControl();
    void CopySensors(const std::vector<int>& targets);
    void CopyOnWorker(const std::vector<int>& targets);

    std::unique_ptr<Ui_LinkCopyUI> m_ui;
    EnumCopyToType m_eCopyType = static_cast<EnumCopyToType>(0);
    int m_iSource = -1;
    CAlarmDeviceAbilityHelper* m_pAbilityHelper = nullptr;  // the hub's
    CDevConfigUnify* m_pHub = nullptr;                      // not owned
    QString m_strTypeText;
};

}  // namespace YKConfig

#endif
