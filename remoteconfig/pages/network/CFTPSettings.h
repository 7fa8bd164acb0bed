#ifndef YK_CONFIG_PAGES_NETWORK_CFTPSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CFTPSETTINGS_H

#include <memory>

#include <QStringList>

#include "CRecordPage.h"
#include "NetAppAbility.h"
#include "XRNetSDK.h"
#include "network/CFTPSettingsRules.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace YKConfig {

class Ui_DlgFTPSettings;

// The FTP page: where the device uploads its pictures, on the main server
// and, on devices that have one, a second server, with the directories it
// builds there. The main server is the page's record, read once per visit
// and saved by the page kit; the second server is read only where the
// device has one, and sent only after the main server was.
class CFTPSettings : public CRecordPage {
    Q_OBJECT

public:
    explicit CFTPSettings(QWidget* parent);
    ~CFTPSettings() override;

    bool ShowWnd() override;

    void SetAbility(bool ftp, bool sftp, const QStringList& topTokens, const QStringList& subTokens);
    void ShowAllState(bool on);
    void ShowSecondState(bool on);
    void SetSecondShow(bool show);
    // Selects the item whose data is `value`; none has it: no selection.
    void SetComboxByUserData(QComboBox* combo, int value);
    bool IsFTPPathValid(QLineEdit* edit);

    Ui_DlgFTPSettings* Form() const { return m_ui.get(); }
    bool SecondSupported() const { return m_bSecondSupported; }
    // Whether the second server's record came from the device: until it
    // did, the page never writes it.
    bool SecondRead() const { return m_second.WasRead(); }

    // The servers as last read or saved; untouched until a read succeeds.
    tagNET_DVR_FTPCFG_V40 m_struFtpCfg{};
    tagNET_DVR_FTPCFG_V40 m_struSecondFtpCfg{};

public slots:
    void SetAllState();
    void OnSetSecondState();
    void SlotSettings() { Save(); }
    void OnSetAnonyState();
    void OnSlotCurrentIndexChanged(int);
    void OnSlotSecondIndexChanged(int iIndex);
    void OnDirIndexChanged(int);
    void OnShowCBoxTip(int);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    // The second server's name in "Get <name> failed." and "Save <name>
    // failed.", told apart from the main server's.
    QString SecondServerName() const;
    bool AfterSend(bool changed) override;

private:
    // The widgets of one server, so one set of steps serves both.
    struct SServerWidgets {
        QCheckBox* enable;
        QComboBox* mode;
        QLineEdit* server;
        QLineEdit* port;
        QComboBox* protocol;
        QLineEdit* userName;
        QLineEdit* password;
        QComboBox* root;
        QComboBox* top;
        QComboBox* sub;
        QLineEdit* topCustom;
        QLineEdit* subCustom;
    };
    SServerWidgets MainWidgets() const;
    SServerWidgets SecondWidgets() const;
    void ShowServer(const SServerWidgets& widgets, const NET_DVR_FTPCFG_V40& record);
    void LevelChanged(const SServerWidgets& widgets, int level);
    SFtpServerInput InputOf(const SServerWidgets& widgets) const;
    SPageRefusal Refuse(const SServerWidgets& widgets, const SFtpRefusal& refusal) const;
    void FillCombo(QComboBox* combo, const std::vector<SFtpItem>& items);
    void ReadSecondServer();

    std::unique_ptr<Ui_DlgFTPSettings> m_ui;
    NetAppAbility m_netAbility;
    bool m_bSecondSupported = false;
    bool m_bAnonyOffered = false;
    bool m_bFtp = false;
    bool m_bSftp = false;
    QStringList m_topTokens;
    QStringList m_subTokens;
    CRecordSlot<FTPV40Config>& m_main;
    // Not one of the kit's slots: it is read only where the device has a
    // second server, and a failure there leaves the main server saved.
    CRecordSlot<SecondFTPV40Config> m_second{nullptr, -1};
    // Each server's widgets as the last show left them.
    SFtpServerInput m_shownMain;
    SFtpServerInput m_shownSecond;
};

}  // namespace YKConfig

#endif
