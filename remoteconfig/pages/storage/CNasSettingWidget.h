#ifndef YK_CONFIG_PAGES_STORAGE_CNASSETTINGWIDGET_H
#define YK_CONFIG_PAGES_STORAGE_CNASSETTINGWIDGET_H

#include <memory>

#include "BasicCapability.h"
#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

namespace YKConfig {

class CRegExpValidator;
class Ui_NasSettingUI;

// The editor of one network disk's identification: the mount type and, for
// CIFS, the user name and password. It never talks to the device; the page
// hands it a record and takes the record back when the editor is accepted.
class CNasSettingWidget : public CBaseDialog {
    Q_OBJECT

public:
    explicit CNasSettingWidget(QWidget* parent);
    ~CNasSettingWidget() override;

    // Kept for the edits' limits; null is ignored.
    void SetBasicAbility(BasicCapability* ability);
    void SetParamInfo(tagNET_DVR_SINGLE_NET_DISK_INFO& record);
    void GetParamInfo(tagNET_DVR_SINGLE_NET_DISK_INFO& record);

    Ui_NasSettingUI* Form() const { return m_ui.get(); }

public slots:
    void OnTypeChanged(int index);

private:
    void EnableCredentials(int mountType);

    std::unique_ptr<Ui_NasSettingUI> m_ui;
    BasicCapability m_basicAbility;
    CRegExpValidator* m_pUserNameRule = nullptr;
    CRegExpValidator* m_pPasswordRule = nullptr;
};

}  // namespace YKConfig

#endif
