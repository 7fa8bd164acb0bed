#ifndef YK_CONFIG_ALARMHOST_NETWORK_CDIALPARAMS_H
#define YK_CONFIG_ALARMHOST_NETWORK_CDIALPARAMS_H

#include <map>
#include <memory>

#include "CRecordPage.h"
#include "common/CShownItem.h"
#include "network/DialParamsRules.h"

namespace YKConfig {

class CRegExpValidator;
class Ui_DialParams;

// The panel's telephone reporting: the periodic test report and, one at a
// time, each telephone centre's name, number, redial, delay, protocol,
// transmission mode and receiver. Apply always sends the whole setting.
class CDialParams : public CRecordPage {
    Q_OBJECT

public:
    explicit CDialParams(QWidget* parent = nullptr);
    ~CDialParams() override;

    // False without a dial capability: the panel is then not asked, and
    // nothing is ever sent.
    bool ShowWnd() override;
    Ui_DialParams* Form() const { return m_ui.get(); }

public slots:
    void OnReportValidChanged(int index);
    void OnNetCenterChanged(int index);
    void OnSlotApply() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override { return DialParamsRules::SettingName(); }
    QString SaveFailureName() const override { return DialParamsRules::SettingName(); }
    // The panel takes the shown setting even when the hub's copy did not
    // change.
    bool SendsUnchanged() const override { return true; }
    QPushButton* ApplyButton() override;

private:
    void InitUI();
    SDialReportForm ReportOfWidgets() const;
    SPhoneCentreForm CentreOfWidgets() const;
    // The report fields, then the shown centre's.
    SPageRefusal CheckLegal() const;
    SPageRefusal CheckCenterLegal() const;
    SPageRefusal SavePhoneCenterInfo(int centre);
    void ShowPhoneCenterInfo(int centre);
    bool DelayShown() const;

    std::unique_ptr<Ui_DialParams> m_ui;
    CRecordSlot<DialCenterConfig>& m_record;
    NET_DVR_ALARMHOSTDIALCFG m_copy{};
    // The centres as edited, by index; written into the copy at Apply.
    std::map<int, PhoneCentreBytes> m_centres;
    SDialRules m_rules;
    int m_count = 0;
    bool m_offered = false;
    CRegExpValidator* m_numberValidator = nullptr;
    CRegExpValidator* m_receiverValidator = nullptr;
    CShownItem m_shown;
};

}  // namespace YKConfig

#endif
