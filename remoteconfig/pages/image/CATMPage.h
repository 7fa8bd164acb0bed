#ifndef YK_CONFIG_PAGES_IMAGE_CATMPAGE_H
#define YK_CONFIG_PAGES_IMAGE_CATMPAGE_H

#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QString>

#include "CRecordPage.h"
#include "XRNetSDK.h"
#include "Zul.h"

class QPushButton;

namespace YKConfig {

class Ui_ATMPage;

// The ATM page of a recorder: the ATM frame format, its input mode and
// protocol type from the device's protocol lists (read only, and never
// guessed: without them the stored type stays), and the packet,
// transaction and trigger dialogs over the record's working copy. One
// record, read and sent by the page kit; a successful send asks the reboot
// question. Its texts keep the device window's translation context, where
// the page was first built.
class CATMPage : public CRecordPage {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CDeviceConfig)

public:
    explicit CATMPage(QWidget* parent);
    ~CATMPage() override;

    Ui_ATMPage* Form() const { return m_ui.get(); }

    bool ShowWnd() override;
    // The record into the widgets; the mode and type follow it.
    void Show(tagNET_DVR_ATM_FRAMEFORMAT_V30& frame);
    void EnableChanged();
    void InputModeChanged(int mode);
    void SetType(int mode);
    void TypeChanged(const QString& type);
    void EditPacket();
    void EditTransaction();
    void EditTrigger();
    // The widgets into the hub's working copy, once the checks passed.
    void Store();
    // Sends the record when it was read and changed: the send's outcome,
    // none when nothing was sent.
    std::optional<int> Send();

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureTextOf(int configId) const override;
    QString SaveFailureName() const override;
    QPushButton* ApplyButton() override;
    bool AfterSend(bool changed) override;

private:
    // The page's record as the hub holds it, zero-filled first.
    NET_DVR_ATM_FRAMEFORMAT_V30 HubFrame();
    // The form's texts, in the translation context the window's form gave
    // them.
    void TranslateForm();

    std::unique_ptr<Ui_ATMPage> m_ui;
    // The frame format as the last visit read it: unread, the page edits
    // and sends nothing of it.
    CRecordSlot<ATMConfig>& m_frame;
    // The protocol lists' failure is told once a visit, however often the
    // input mode refills the type box.
    bool m_protocolTold = false;
};

}  // namespace YKConfig

#endif
