#ifndef YK_CONFIG_PAGES_NETWORK_CEMAILUSERSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CEMAILUSERSETTINGS_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

class QKeyEvent;

namespace YKConfig {

class Ui_DlgEmailUserSettings;

// The small dialog that edits one sender or receiver of the e-mail page:
// its display name and address. It never talks to the device; the page
// hands it a pair and takes the pair back when the dialog is accepted.
class CEmailUserSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CEmailUserSettings(QWidget* parent);
    ~CEmailUserSettings() override;

    // Shows the pair the caller put into m_struUser.
    void ShowUserInfo();

    Ui_DlgEmailUserSettings* Form() const { return m_ui.get(); }

    // Written by the caller before ShowUserInfo; holds the edit after an
    // accepted run and is left alone otherwise.
    NET_DVR_EMAIL_PARTY m_struUser{};

public slots:
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::unique_ptr<Ui_DlgEmailUserSettings> m_ui;
};

}  // namespace YKConfig

#endif
