#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CZONECONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CZONECONFIG_H

#include <map>
#include <memory>
#include <vector>

#include "CRecordPage.h"
#include "XRNetSDK.h"
#include "zonepages/CPaging.h"

class QModelIndex;

namespace YKConfig {

class Ui_CZoneConfig;

// The alarm panel's zone page: the zones one row each, narrowed to a
// subsystem and cut into pages of 16, with each zone's settings dialog and
// the module number dialog of all zones. The page itself never writes; a
// dialog that saved a zone has its row drawn again.
class CZoneConfig : public CRecordPage {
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

protected:
    // The zones are read as the list shown asks for them, and the dialogs
    // save them: the page keeps no record of its own and saves nothing.
    void ShowForm() override {}
    SPageRefusal FormFromWidgets() override { return {}; }
    QPushButton* ApplyButton() override { return nullptr; }

private:
    void InitUIControl();
    // Local and extended zones, within the zone set.
    int TotalZones() const;
    void doShowPage();
    void doSetDefenceRow(int row, const NET_DVR_ALARMIN_PARAM& zone, int readZone);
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
};

}  // namespace YKConfig

#endif
