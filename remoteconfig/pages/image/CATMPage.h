#ifndef YK_CONFIG_PAGES_IMAGE_CATMPAGE_H
#define YK_CONFIG_PAGES_IMAGE_CATMPAGE_H

#include <optional>

#include <QCoreApplication>
#include <QString>

#include "CPageContext.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"
#include "Zul.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace YKConfig {

class CComboBox;

// The device window's ATM page: the ATM frame format (config id 29), its
// input mode and protocol type from the device's protocol lists (config id
// 30), and the packet, transaction and trigger dialogs over the record's
// working copy. A record that could not be read is never written. It works
// over the widgets of the window's form; the save results and the reboot
// flag stay the window's.
class CATMPage {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CDeviceConfig)

public:
    struct SWidgets {
        QWidget* page = nullptr;
        QComboBox* number = nullptr;
        QCheckBox* enable = nullptr;
        QComboBox* inputMode = nullptr;
        QComboBox* type = nullptr;
        QLineEdit* address = nullptr;
        QLineEdit* port = nullptr;
        QPushButton* packet = nullptr;
        QPushButton* transaction = nullptr;
        QPushButton* channel = nullptr;
    };
    // The messages and the dialogs are the window's.
    CATMPage(QWidget* window, const SWidgets& widgets);

    void SetPageContext(const CPageContext& context) { m_context = context; }
    ZUL_BOOL Read();
    void Show(tagNET_DVR_ATM_FRAMEFORMAT_V30& frame);
    void EnableChanged();
    void InputModeChanged(int mode);
    void SetType(int mode);
    void TypeChanged(const QString& type);
    void EditPacket();
    void EditTransaction();
    void EditTrigger();
    // False, with the refusal shown at its field, when the address or the
    // port the mode needs is wrong.
    bool CheckForm();
    // The widgets into the hub's working copy.
    void Store();
    // Sends the record when it was read and changed: the send's outcome,
    // none when nothing was sent.
    std::optional<int> Send();

    bool RecordRead() const { return m_frame.WasRead(); }

private:
    // The page's record as the hub holds it, zero-filled first.
    NET_DVR_ATM_FRAMEFORMAT_V30 HubFrame();

    QWidget* m_window;
    SWidgets m_widgets;
    CPageContext m_context;
    // The frame format as the last visit read it: unread, the page edits
    // and sends nothing of it.
    CRecordSlot<ATMConfig> m_frame{nullptr, -1};
    // The protocol lists' failure is told once a visit, however often the
    // input mode refills the type box.
    bool m_protocolTold = false;
};

}  // namespace YKConfig

#endif
