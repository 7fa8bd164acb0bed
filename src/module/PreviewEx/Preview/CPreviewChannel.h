#ifndef KELO_MODULE_PREVIEWEX_PREVIEW_CPREVIEWCHANNEL_H
#define KELO_MODULE_PREVIEWEX_PREVIEW_CPREVIEWCHANNEL_H

#include "PreviewEx/Preview/CBasePreview.h"

namespace Kelo7310 {

// A bare device channel by login and number (the camera settings preview):
// main stream straight from the device, no snapshots, no recording.
class CPreviewChannel : public CBasePreview {
public:
    CPreviewChannel() = default;
    ~CPreviewChannel() override;

    // False while previewing or for a negative login.
    bool SetParams(int userId, unsigned int channelNo, bool zeroChannel);

    bool GetRealStreamParam(RealStreamParam& param) override;
    int GetUserID() const override;
    int GetChannelNo() const override;
    bool GetSnapshotParam(PreviewSnapshotParam&) override { return false; }
    bool GetRecordParam(PreviewRecordParam&) override { return false; }

private:
    int m_iUserID = -1;
    unsigned int m_dwChannelNo = 0;
    bool m_bZeroChannel = false;
    mutable std::mutex m_mutexParams;
};

}  // namespace Kelo7310

#endif
