#ifndef YK_CONFIG_PAGES_IMAGE_CZEROCHANNELPAGE_H
#define YK_CONFIG_PAGES_IMAGE_CZEROCHANNELPAGE_H

#include <QCoreApplication>

#include "CPageContext.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"
#include "Zul.h"

class QCheckBox;
class QPushButton;
class QWidget;

namespace YKConfig {

class CComboBox;

// The device window's zero channel page: the zero channel's coding (config
// id 31) and its split screen (config id 32), whose order the zero order
// dialog edits. The coding settings stay usable when only the split screen
// could not be read; a record that could not be read is never written. It
// works over the widgets of the window's form; the save results stay the
// window's.
class CZeroChannelPage {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CDeviceConfig)

public:
    struct SWidgets {
        QWidget* page = nullptr;
        QCheckBox* coding = nullptr;
        CComboBox* bitRate = nullptr;
        CComboBox* frameRate = nullptr;
        CComboBox* mode = nullptr;
        CComboBox* dwell = nullptr;
        QPushButton* order = nullptr;
    };
    // The messages and the dialog are the window's.
    CZeroChannelPage(QWidget* window, const SWidgets& widgets);

    void SetPageContext(const CPageContext& context) { m_context = context; }
    // TRUE when both records could be read.
    ZUL_BOOL Read();
    void Show(tagNET_DVR_ZEROCHANCFG& zero, NET_DVR_PREVIEWCFG_V30& preview);
    void CodingChanged();
    // The channel order dialog over the split screen's working copy.
    void EditOrder();
    // The widgets into the hub's working copies of what was read.
    void Store();
    // Sends what was read and changed: 1 when every send succeeded.
    int Send();

    bool CodingRead() const { return m_zero.WasRead(); }

private:
    QWidget* m_window;
    SWidgets m_widgets;
    CPageContext m_context;
    // The records as the last visit read them: one unread is neither stored
    // nor sent.
    CRecordSlot<ZeroChannelConfig> m_zero{nullptr, -1};
    CRecordSlot<ZeroChannelPreviewPara> m_preview{nullptr, -1};
};

}  // namespace YKConfig

#endif
