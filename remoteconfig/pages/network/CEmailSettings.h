#ifndef YK_CONFIG_PAGES_NETWORK_CEMAILSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CEMAILSETTINGS_H

#include <cstdint>
#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"
#include "network/CEmailSettingsRules.h"

class QKeyEvent;

namespace YKConfig {

class CWidgetTimer;
class EmailConfig;
class Ui_DlgEmailSettings;

// The page of the mail a device sends by itself: the SMTP server, its
// login, the sender and receivers, the attachment, and a mail test that the
// device runs with the settings on the page and that puts the device's
// settings back afterwards. The window reads the record (config id 4) into
// m_struEmailCfg, sets the device type and the recorder flag, then calls
// ShowEmailInfo; until a read succeeded nothing of the page is written.
class CEmailSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    CEmailSettings(EmailConfig* accessor, QWidget* parent);
    ~CEmailSettings() override;

    // Shows the record: sender, receivers and the server settings.
    void ShowEmailInfo();
    int ShownCount() const { return m_iShown; }

    Ui_DlgEmailSettings* Form() const { return m_ui.get(); }

    // Filled by the window before ShowEmailInfo.
    NET_DVR_EMAILCFG_V30 m_struEmailCfg{};
    int m_iDeviceType = 0;
    bool m_bQR4712 = false;

signals:
    void EmailTestStopSig();

public slots:
    void ChangeAuthenticationState();
    void ChangeIntervalState();
    void ClickedAccountTable();
    void ModifyAccount();
    void TestEmail();
    void EmailTestOnTimer();
    void SlotSettings();
    void CleanAccount();
    void EmailTestResult();
    void EmailTestStop();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The poll timer of the mail test, a child of the page; null when it
    // cannot be made.
    virtual CWidgetTimer* CreateTestTimer();

private:
    CEmailSettingsRules::SForm ReadForm() const;
    bool Refuse(const CEmailSettingsRules::SRefusal& refusal);
    void ShowAccountRow(int row);
    int CurrentAccountRow() const;
    void UpdateAccountButtons();
    // Ends the device's test and puts the record of the test's start back.
    void EndTest();
    // The record of the test's start back on the device; a failure is kept
    // to be told after the test's own result.
    void Restore();
    void ShowError(uint64_t error);
    void ShowRestoreFailure();

    EmailConfig* m_pEmailConfig = nullptr;
    int32_t m_lTestHandle = -1;
    CWidgetTimer* m_pTestTimer = nullptr;
    NET_DVR_EMAILCFG_V30 m_struBackupCfg{};
    std::unique_ptr<Ui_DlgEmailSettings> m_ui;
    int m_iTestResult = 1;
    uint64_t m_testError = 0;     // why the test failed, as the last error had it
    uint64_t m_restoreError = 0;  // why the restore failed; 0 when it did not
    bool m_bRestoreFailed = false;
    bool m_bLoaded = false;
    int m_iShown = 0;
};

}  // namespace YKConfig

#endif
