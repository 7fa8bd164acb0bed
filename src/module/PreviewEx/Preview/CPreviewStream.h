#ifndef KELO_MODULE_PREVIEWEX_PREVIEW_CPREVIEWSTREAM_H
#define KELO_MODULE_PREVIEWEX_PREVIEW_CPREVIEWSTREAM_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "PreviewEx/CPTZCtrlImpl.h"
#include "PreviewEx/Preview/CBasePreview.h"
#include "Public/CHandle.h"

namespace Kelo7310 {

// A camera of a group in a play window. It follows the camera: offline
// leaves the shared stream (the last picture stays), online joins it again,
// deletion disables the object. Its login and channel also steer the
// camera's PTZ.
class CPreviewStream : public CBasePreview, public CPTZCtrlImpl {
public:
    CPreviewStream() = default;
    ~CPreviewStream() override;

    // Binds a camera (an empty handle for none); the same camera again
    // changes nothing.
    void SetParem(const CHandle<CStream>& stream);

    bool GetRealStreamParam(RealStreamParam& param) override;
    int GetUserID() const override;
    int GetChannelNo() const override;
    bool GetSnapshotParam(PreviewSnapshotParam& param) override;
    bool GetRecordParam(PreviewRecordParam& param) override;
    bool BeforPreview() override;

    void Update() override;

    // Read by the UI; bound through SetParem only.
    CHandle<CStream> m_hStream;

private:
    CStream* CurrentStream() const;
    void OnCameraState(int state);

    std::recursive_mutex m_mutexBind;
};

}  // namespace Kelo7310

#endif
