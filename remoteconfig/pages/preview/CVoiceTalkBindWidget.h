#ifndef YK_CONFIG_PAGES_PREVIEW_CVOICETALKBINDWIDGET_H
#define YK_CONFIG_PAGES_PREVIEW_CVOICETALKBINDWIDGET_H

#include <memory>

#include "CRecordPage.h"
#include "ChannelListRules.h"
#include "RecordSlot.h"

class QKeyEvent;

namespace YKConfig {

class Ui_CVoiceTalkBindConfigUI;

// The two-way audio page: whether the device records the voice talk with a
// camera, and with which analog camera. The binding is kept under the
// device's voice-talk channel; a device without analog cameras lists none
// and its binding is read only when Apply stores one. The form's Apply
// stays on while the binding is unread: it reads again and names a
// failure, and sends nothing until a read came back; the frame's hidden
// confirm is the kit's button.
class CVoiceTalkBindWidget : public CRecordPage {
    Q_OBJECT

public:
    // The argument is not used: the window's page stack adopts the page.
    explicit CVoiceTalkBindWidget(QWidget* parent);
    ~CVoiceTalkBindWidget() override;

    bool ShowWnd() override;
    // Reads the binding and the camera list and shows them.
    void ShowVoiceTalkBindInfo();
    void GetVoiceTalkBind();

public slots:
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QString SaveFailureName() const override;

private:
    void PointAtVoiceChannel();
    // A camera list read short by a failure: told with that read's error.
    void TellListUnread(const ChannelListRules::SUnread& unread);

    std::unique_ptr<Ui_CVoiceTalkBindConfigUI> ui;
    CRecordSlot<VoiceTalkBindConfig>& m_binding;
};

}  // namespace YKConfig

#endif
