#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CSUBSYSTEMCONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CSUBSYSTEMCONFIG_H

#include <map>
#include <memory>
#include <vector>

#include "AlarmHostAbility.h"
#include "CBackgroundReader.h"
#include "CRecordPage.h"
#include "RecordSlot.h"
#include "common/EnumLinkType.h"
#include "zonepages/CPaging.h"
#include "zonepages/SubsystemPageRules.h"

class QAction;
class QKeyEvent;
class QMenu;

namespace YKConfig {

class ConfigWithDevThread;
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
    // The reader of the start-up scan of the subsystems; null before one.
    ConfigWithDevThread* ScanReader() const { return m_scanReader.Thread(); }
    // The reader of the zone rows of the page shown last; null before one.
    ConfigWithDevThread* ZoneReader() const { return m_zoneReader.Thread(); }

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
    // The subsystem the selector picks is the point of the page's slots:
    // its record and, on a panel with linkages, its extended record.
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QPushButton* ApplyButton() override;
    QString ReadFailureNameOf(int configId) const override;
    QString SaveFailureNameOf(int configId) const override;
    void TellSaveFailed(int configId) override;
    bool AfterSend(bool changed) override;
    // Return, Enter and Select apply, as the button does while it is on.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ApplySubsystemConfig();
    void ApplySubsystemExConfig();
    bool SaveConfig();
    SPageRefusal CheckUIData();
    void SaveSubsystemLinkage();
    void setConfigControlEnable(bool enable);
    bool IsPublicSubsystem(int subsystem) const;
    bool IsPublicSubsystemFull() const;
    bool IsBeLinked(int subsystem) const;
    void doOnLinkage(EnumLinkType type, unsigned int count, unsigned char* mask, unsigned int length);
    void doShowPage();
    void UpdatePagingControl();
    // The start-up scan: every subsystem read in the background, in order,
    // until the public ones fill their record or one read fails.
    void ScanSubsystems();
    void OnSubsystemScanned(int state, int subsystem);
    bool ScanIsFull() const;
    void StopScan();
    // `read`: the scan learnt what it had to, so the selector comes alive.
    void EndScan(bool read);
    void OnZoneRead(int state, int zone);
    void OnZonesRead(ZUL_INT32 state);
    void doSetDefenceRow(int row, const NET_DVR_ALARMIN_PARAM& zone);
    void ShowSubsystem();
    void AddSubsystemLinkageAction();
    void RemoveSubsystemLinkageAction();
    void ConnectSelector(bool connect);
    // The subsystem the selector picks; -1 when none.
    int PickedSubsystem() const;
    // Whether one subsystem is picked, not all of them or none.
    bool OneSubsystemPicked() const;
    bool PickedIsStale() const;
    // After a refused send: the panel's values shown again.
    void ShowPanelsValues();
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
    CRecordSlot<SubsystemConfig>& m_subsystem;
    CRecordSlot<SubsystemExConfig>& m_subsystemEx;
    bool m_sendRefused = false;
    QMenu* m_pMenu = nullptr;
    QAction* m_pActionSubsystem = nullptr;
    QAction* m_pActionZone = nullptr;
    QAction* m_pActionKeyboard = nullptr;
    QAction* m_pActionKeyboardUser = nullptr;
    // Last: stopped and joined before anything its rows land in goes.
    CBackgroundReader m_scanReader;
    CBackgroundReader m_zoneReader;
};

}  // namespace YKConfig

#endif
