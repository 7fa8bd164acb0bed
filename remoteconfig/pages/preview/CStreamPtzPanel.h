#ifndef YK_CONFIG_PAGES_PREVIEW_CSTREAMPTZPANEL_H
#define YK_CONFIG_PAGES_PREVIEW_CSTREAMPTZPANEL_H

#include <vector>

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>

#include "PTZAbility.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"
#include "preview/StreamPanelPage.h"

namespace YKConfig {

class CDevConfigUnify;

// The RS-485 sub-page of the picture page: the serial line and protocol of
// the channel's PTZ decoder, the channels the next save copies it to, and
// the scheduled tasks. Its texts stay the picture page's.
class CStreamPtzPanel {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CStreamConfig)

public:
    using SPage = SStreamPanelPage;

    explicit CStreamPtzPanel(SPage page);
    CStreamPtzPanel(const CStreamPtzPanel&) = delete;
    CStreamPtzPanel& operator=(const CStreamPtzPanel&) = delete;

    // The line's default choices and address range, before any capability.
    void InitialControls();
    // Whether the protocol box reports its changes.
    void ConnectProtocol(bool on);
    // Fills the sub-page from the channel's records; true when it told a
    // failed read.
    bool ShowStreamInfo_Ptz();
    void PTZControlChanged(const QString& protocol);
    void OnBtnSavePTZ();
    void OnBtnScheduleTask();

    // The copy-to choice serves the next save only.
    void ForgetCopy();
    void ClearCopyTargets() { m_vecCopyToChannels.clear(); }
    void ChooseCopyTargets(std::vector<int> channels);

    const NET_DVR_TIME_TASK& TimeTask() const { return m_struTimeTask; }

private:
    CDevConfigUnify* Hub() const { return m_page.hub(); }
    int Channel() const { return m_page.channel(); }
    void Fill485ControlWithAbilitySet();
    void SavePagePTZ();
    // The channel's scheduled tasks into the panel's copy; false, the copy
    // as it was, when they could not be read.
    bool ReadTimeTask();

    SPage m_page;
    PTZAbility m_struPTZAbility;
    NET_DVR_TIME_TASK m_struTimeTask{};
    std::vector<int> m_vecCopyToChannels;
    bool m_bPTZCopyPending = false;
    // The channel's decoder record as the last fill read it: an unread
    // record is never written over the camera's preset tables.
    CRecordSlot<PTZConfig> m_ptz{nullptr, -1};
    QMetaObject::Connection m_protocol;
};

}  // namespace YKConfig

#endif
