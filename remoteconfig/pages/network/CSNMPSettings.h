#ifndef YK_CONFIG_PAGES_NETWORK_CSNMPSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CSNMPSETTINGS_H

#include <memory>

#include "CRecordPage.h"
#include "XRNetSDK.h"
#include "network/CSNMPSettingsRules.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace YKConfig {

class Ui_DlgSNMPSettings;

// The SNMP page: how management systems reach the device's agent, over
// v1/v2c with communities and a trap target or over v3 with a read-write
// and a read-only user. One record, read once per visit and saved by the
// page kit; until it is read nothing is written.
class CSNMPSettings : public CRecordPage {
    Q_OBJECT

public:
    explicit CSNMPSettings(QWidget* parent);
    ~CSNMPSettings() override;

    // Shows the record last read.
    void ShowSNMPInfo();
    void ShowAllState(int v1, int v2, int v3);

    Ui_DlgSNMPSettings* Form() const { return m_ui.get(); }

    // The record as last read or saved; untouched until a read succeeds.
    tagNET_DVR_SNMPCFG_V30 m_struSnmpCfg{};

public slots:
    void InitialControls(bool bSupportSNMP_V1, bool bSupportSNMP_V2, bool bSupportSNMP_V3);
    void OnSetAllState();
    void OnRWSecLevelChanged();
    void OnROSecLevelChanged();
    void OnChangeUserType(int);
    void OnSlotSettings() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;

private:
    // The widgets of one v3 user's panel.
    struct SUserWidgets {
        QLineEdit* userName;
        QComboBox* level;
        QRadioButton* md5;
        QRadioButton* sha;
        QLineEdit* authPassword;
        QLineEdit* authConfirm;
        QRadioButton* des;
        QRadioButton* aes;
        QLineEdit* privPassword;
        QLineEdit* privConfirm;
    };
    SUserWidgets ReadWriteWidgets() const;
    SUserWidgets ReadOnlyWidgets() const;
    void ShowUser(const SUserWidgets& widgets, const NET_DVR_SNMPV3_USER& user);
    void LevelChanged(const SUserWidgets& widgets);
    SSnmpUserInput UserInput(const SUserWidgets& widgets) const;
    SSnmpInput ReadForm() const;
    void ShowPanel(bool readWrite);

    std::unique_ptr<Ui_DlgSNMPSettings> m_ui;
    CRecordSlot<SNMPConfig>& m_snmp;
};

}  // namespace YKConfig

#endif
