#ifndef YK_CONFIG_PAGES_RECORD_CEVENTSCHEDULECONFIG_H
#define YK_CONFIG_PAGES_RECORD_CEVENTSCHEDULECONFIG_H

#include <vector>

#include "CBaseDlgWithChannel.h"

namespace YKConfig {

// The record and snapshot schedule page of one channel.
// The channel page host makes it once and hands it the hub, the channels a
// copy may reach and the channel to show.
class CEventScheduleConfig : public CBaseDlgWithChannel {
    Q_OBJECT

public:
    CEventScheduleConfig(int channel, QWidget* parent);

    bool ShowWnd() override;
    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    void SetChannelNo(int channel) override;
    void SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                            int firstIpChannel) override;
    void ReInit() override;

    // The channel shown, -1 before the first.
    int GetChannelNo() const { return m_iChannelNo; }
    const std::vector<int>& AnalogChannels() const { return m_vecAnalogChannels; }
    const std::vector<int>& IPChannels() const { return m_vecIPChannels; }
    int StartIPChannel() const { return m_iStartIPChannel; }

private:
    int m_iChannelNo = -1;
    std::vector<int> m_vecAnalogChannels;
    std::vector<int> m_vecIPChannels;
    int m_iStartIPChannel = 0;
};

}  // namespace YKConfig

#endif
