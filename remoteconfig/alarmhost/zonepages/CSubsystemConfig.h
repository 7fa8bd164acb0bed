#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CSUBSYSTEMCONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CSUBSYSTEMCONFIG_H

#include <map>
#include <memory>
#include <vector>

#include "AlarmHostAbility.h"
#include "CRecordPage.h"
#include "RecordSlot.h"
#include "common/EnumLinkType.h"
#include "zonepages/CPaging.h"
#include "zonepages/SubsystemPageRules.h"

class QAction;
class QKeyEvent;
class QMenu;

namespace YKConfig {

class Ui_SubsystemConfig;

// The alarm panel's subsystem page: one subsystem's delays and options,
// the zones that belong to it page by page, and its linkage of zones,
// linked subsystems, keyboards and keyboard users. Zones moved into a
// subsystem leave the others, so such a change has every subsystem and
// zone read from the panel again.
class CSubsystemConfig : public CRecordPage {
    Q_OBJECT

public:
    explicit CSubsystemConfig(QWidget* parent = nullptr);
    ~CSubsystemConfig() override;

    bool ShowWnd() override;
    Ui_SubsystemConfig* Form() const { return m_ui.get(); }
    QMenu* LinkageMenu() const { return m_pMenu; }

    bool InitUIControl();
    static void SetNeedRefresh(std::map<int, int>& flags, int value);

public slots:
    void OnSlotApply();
    void OnSubsystemNoChanged(int index);
    void OnDefenceAreaLinkage();
    void OnSusystemLinkage();
    void OnKeyBoardLinkage();
    void OnKeyBoardUserLinkage();
    void OnShowFirstPage();
    void OnShowPrevPage();
    void OnShowNextPage();
    void OnShowLastPage();
    void OnPublicSubsystemCkbStateChanged(int state);
    void OnLinkageButton();

protected:
    // The subsystem the selector picks is read as it is picked, into slots
    // of its own: the page names none the visit reads.
    void ShowForm() override {}
    SPageRefusal FormFromWidgets() override { return {}; }
    QPushButton* ApplyButton() override;
    // Return, Enter and Select apply, as the button does while it is on.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ApplySubsystemConfig();
    void ApplySubsystemExConfig();
    bool SaveConfig();
    bool CheckUIData();
    void SaveSubsystemLinkage();
    void setConfigControlEnable(bool enable);
    bool IsPublicSubsystem(int subsystem) const;
    bool IsPublicSubsystemFull() const;
    bool IsBeLinked(int subsystem) const;
    void doOnLinkage(EnumLinkType type, unsigned int count, unsigned char* mask, unsigned int length);
    void doShowPage();
    void UpdatePagingControl();
    void doSetDefenceRow(int row, const NET_DVR_ALARMIN_PARAM& zone);
    void ShowSubsystem();
    void AddSubsystemLinkageAction();
    void RemoveSubsystemLinkageAction();
    void ConnectSelector(bool connect);
    CRecordSlot<SubsystemConfig>& SubsystemSlot(int subsystem);
    CRecordSlot<SubsystemExConfig>& SubsystemExSlot(int subsystem);
    int RefreshFlag(const std::map<int, int>& flags, int key) const;
    class CAlarmDeviceAbilityHelper* Counts() const;

    std::unique_ptr<Ui_SubsystemConfig> m_ui;
    NET_DVR_ALARMSUBSYSTEMPARAM m_struSubsystem;
    NET_DVR_SUBSYSTEM_PARAM_EX m_struSubsystemEx;
    AlarmSubSystem m_subsystemAbility;
    CPaging<int> m_paging{16};
    int m_iCurrentPage = -1;
    int m_iSubsystemNo = -1;
    bool m_bExtended = false;
    bool m_bSelectorConnected = false;
    std::map<int, int> m_mapSubsystemRefresh;
    std::map<int, int> m_mapZoneRefresh;
    CPublicSubsystemRecord m_publicRecord;
    // The slots of the subsystems read so far: a subsystem whose read failed
    // is never sent, and a slot of another hub is as never read.
    std::map<int, std::unique_ptr<CRecordSlot<SubsystemConfig>>> m_subsystemSlots;
    std::map<int, std::unique_ptr<CRecordSlot<SubsystemExConfig>>> m_subsystemExSlots;
    QMenu* m_pMenu = nullptr;
    QAction* m_pActionSubsystem = nullptr;
    QAction* m_pActionZone = nullptr;
    QAction* m_pActionKeyboard = nullptr;
    QAction* m_pActionKeyboardUser = nullptr;
};

}  // namespace YKConfig

#endif
