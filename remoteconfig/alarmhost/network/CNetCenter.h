#ifndef YK_CONFIG_ALARMHOST_NETWORK_CNETCENTER_H
#define YK_CONFIG_ALARMHOST_NETWORK_CNETCENTER_H

#include <memory>

#include "CRecordPage.h"
#include "common/CShownItem.h"
#include "network/NetCenterRules.h"

namespace YKConfig {

class CRegExpValidator;
class Ui_NetCenter;

// The network alarm centres a panel reports to: each centre's address,
// port, protocol and account, one centre shown at a time. Apply sends the
// whole setting when any centre changed.
class CNetCenter : public CRecordPage {
    Q_OBJECT

public:
    explicit CNetCenter(QWidget* parent = nullptr);
    ~CNetCenter() override;

    Ui_NetCenter* Form() const { return m_ui.get(); }

public slots:
    void OnNetCenterChanged(int index);
    void OnSlotApply() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override { return NetCenterRules::SettingName(); }
    QString SaveFailureName() const override { return NetCenterRules::SettingName(); }
    QPushButton* ApplyButton() override;

private:
    void InitUIControl();
    SNetCentreForm FormOfWidgets() const;
    SPageRefusal CheckUIDate() const;
    SPageRefusal SaveInfo_NetCenterCfg(int centre);
    void ShowCentre(int centre);

    std::unique_ptr<Ui_NetCenter> m_ui;
    CRecordSlot<NetCenterConfig>& m_record;
    // The page's copy: centres left keep their edits here until Apply.
    NET_DVR_ALARMHOST_NETCFG m_copy{};
    SNetAccountRule m_account;
    CRegExpValidator* m_accountValidator = nullptr;
    CShownItem m_shown;
};

}  // namespace YKConfig

#endif
