#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CZONECONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CZONECONFIG_H

#include <map>
#include <memory>
#include <vector>

#include "CContextPage.h"
#include "XRNetSDK.h"
#include "zonepages/CPaging.h"

class QModelIndex;

namespace YKConfig {

class Ui_CZoneConfig;

// The alarm panel's zone page: the zones one row each, narrowed to a
// subsystem and cut into pages of 16, with each zone's settings dialog and
// the module number dialog of all zones. The page itself never writes, so
// it keeps no record of its own: the dialogs save, and one that saved a
// zone has its row drawn again.
class CZoneConfig : public CContextPage {
    Q_OBJECT

public:
    explicit CZoneConfig(QWidget* parent = nullptr);
    ~CZoneConfig() override;

    bool ShowWnd() override;
    Ui_CZoneConfig* Form() const { return m_ui.get(); }

public slots:
    void OnSubsystemNoChanged(int index);
    void OnDefenceSettings(int zone);
    void OnDefenceAreaDoubleClicked(const QModelIndex& index);
    void OnModuleNo();
    void OnUpdateRowByChannel(int zone);
    void OnShowFirstPage();
    void OnShowPrevPage();
    void OnShowNextPage();
    void OnShowLastPage();

private:
    void InitUIControl();
    // Local and extended zones, within the zone set.
    int TotalZones() const;
    void doShowPage();
    void doSetDefenceRow(int row, const NET_DVR_ALARMIN_PARAM& zone, int readZone);
    // Reads the zone and adds its row; a zone the panel does not give is
    // kept to be told once the list is drawn.
    void AddZoneRow(int zone);
    // One box for the zones of the list just drawn that could not be read.
    void TellUnreadZones();
    void UpdatePagingControl();
    void setPagingControlHidden(bool hidden);
    void setSubsystemControlHidden(bool hidden);
    void ShowZones(const std::vector<int>& zones);
    void ConnectSelector(bool connectIt);

    std::unique_ptr<Ui_CZoneConfig> m_ui;
    int m_iSubsystemNum = 0;
    int m_iLocalZones = 0;
    int m_iExtendedZones = 0;
    bool m_bManyZones = false;
    bool m_bModuleColumns = false;
    bool m_bSelectorShown = false;
    bool m_bSelectorConnected = false;
    CPaging<int> m_paging{16};
    int m_iCurrentPage = -1;
    std::map<int, int> m_mapZoneRow;
    std::vector<int> m_unreadZones;
};

}  // namespace YKConfig

#endif
