#ifndef YK_CONFIG_PAGES_NETWORK_CEMAILSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CEMAILSETTINGS_H

#include <cstdint>
#include <memory>

#include "CRecordPage.h"
#include "XRNetSDK.h"
#include "network/CEmailSettingsRules.h"

namespace YKConfig {

class CWidgetTimer;
class EmailConfig;
class Ui_DlgEmailSettings;

// The page of the mail a device sends by itself: the SMTP server, its
// login, the sender and receivers, the attachment, and a mail test that the
// device runs with the settings on the page and that puts the device's
// settings back afterwards. One record, read once per visit and saved by the
// page kit; the window sets the device type and the recorder flag before
// the visit. Until a read succeeded nothing of the page is written.
class CEmailSettings : public CRecordPage {
    Q_OBJECT

public:
    // The page reaches the hub's mail accessor through its slot; the one
    // the page table hands in is not needed.
    CEmailSettings(EmailConfig* accessor, QWidget* parent);
    ~CEmailSettings() override;

    // Shows the record: sender, receivers and the server settings.
    void ShowEmailInfo();
    int ShownCount() const { return m_iShown; }

    Ui_DlgEmailSettings* Form() const { return m_ui.get(); }

    // The record as last read, edited in the account table, or saved;
    // untouched until a read succeeds.
    NET_DVR_EMAILCFG_V30 m_struEmailCfg{};
    // Set by the window before the visit.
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
    void SlotSettings() { Save(); }
    void CleanAccount();
    void EmailTestResult();
    void EmailTestStop();

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    // The poll timer of the mail test, a child of the page; null when it
    // cannot be made.
    virtual CWidgetTimer* CreateTestTimer();

private:
    CEmailSettingsRules::SForm ReadForm() const;
    QWidget* FieldOf(const CEmailSettingsRules::SRefusal& refusal) const;
    void ShowAccountRow(int row);
    int CurrentAccountRow() const;
    void UpdateAccountButtons();
    // Ends the device's test and puts the record of the test's start back.
    void EndTest();
    // The record of the test's start back on the device; a failure is kept
    // to be told after the test's own result.
    void Restore();
    void ShowError(const SSlotResult& error);
    void ShowRestoreFailure();

    int32_t m_lTestHandle = -1;
    CWidgetTimer* m_pTestTimer = nullptr;
    NET_DVR_EMAILCFG_V30 m_struBackupCfg{};
    // The fields as the last show left them.
    CEmailSettingsRules::SForm m_shown;
    std::unique_ptr<Ui_DlgEmailSettings> m_ui;
    int m_iTestResult = 1;
    SSlotResult m_testError;     // why the test failed, as the last error had it
    SSlotResult m_restoreError;  // why the restore failed
    bool m_bRestoreFailed = false;
    int m_iShown = 0;
    CRecordSlot<EmailConfig>& m_email;
};

}  // namespace YKConfig

#endif
