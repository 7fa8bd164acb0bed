/*
 * Binds a preview to a camera's stream through a handle that can be emptied while it is in use.
 * SetParem chooses the camera and enables the preview; the parameter getters then walk from stream
 * to channel to device each time they are asked, so a rejoin sees current values. A
 * CHandleException on the way means the camera is gone and becomes an ordinary failure. Update
 * serves the base class's parts first and then follows the camera's own states.
 */
#include "PreviewEx/Preview/CPreviewStream.h"

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/Group/CObservableStream.h"
#include "InfoMgr/SMSMgr/CSMS.h"
#include "Public/CGeneralHandleException.h"

namespace Kelo7310 {

CPreviewStream::~CPreviewStream() {
    // The stop needs this class's overrides, which the base destructor can no longer reach. The
    // camera is unregistered last, after the parts.
    StopPreview();
    DetachParts();
    std::lock_guard<std::recursive_mutex> lock(m_mutexBind);
    UnregisterWith(m_hStream.GetObservable());
}

// One answer for both an empty handle and one emptied meanwhile, so callers have just nullptr to
// test. Later steps through the stream can still throw and need their own try.
CStream* CPreviewStream::CurrentStream() const {
    try {
        return m_hStream.Empty() ? nullptr : m_hStream.CurrentLink();
    } catch (const CHandleException&) {
        // Emptied between the look and the use: the camera is gone.
        return nullptr;
    }
}

void CPreviewStream::SetParem(const CHandle<CStream>& stream) {
    std::lock_guard<std::recursive_mutex> lock(m_mutexBind);
    CStream* next = nullptr;
    try {
        next = stream.Empty() ? nullptr : stream.CurrentLink();
    } catch (const CHandleException&) {
        next = nullptr;
    }
    // Choosing the same camera again leaves a running preview alone. Two empty handles also
    // compare equal, so clearing an unbound object changes nothing.
    if (next == CurrentStream()) {
        return;
    }
    // Stops while m_hStream still names the old camera, because GetRecordParam reads the clip's
    // numbers from it.
    Disable();
    UnregisterWith(m_hStream.GetObservable());
    m_hStream = next != nullptr ? stream : CHandle<CStream>();
    RegisterWith(m_hStream.GetObservable());
    // Also reached with an empty handle; StartPreview is then refused by BeforPreview with
    // ErrorChannelUnavailable.
    SetEnable(true);
}

bool CPreviewStream::BeforPreview() {
    CStream* stream = CurrentStream();
    if (stream != nullptr) {
        try {
            const CHandle<CChannel> channel = stream->GetChannelHandle();
            if (!channel.Empty() && channel->IsEnabled()) {
                return true;
            }
        } catch (const CHandleException&) {
        }
    }
    // Shared end for no stream, an empty or disabled channel, and a handle emptied during the
    // check.
    return Fail(CErrorMgr::EMS_CLIENT, ErrorChannelUnavailable);
}

// On false, param may be partly filled and must not be used.
bool CPreviewStream::GetRealStreamParam(RealStreamParam& param) {
    CStream* stream = CurrentStream();
    if (stream == nullptr) {
        return false;
    }
    try {
        const CHandle<CChannel> channel = stream->GetChannelHandle();
        const tagStreamData data = stream->GetStreamData();
        const tagDeviceData device = channel->GetHostDeviceData();
        param.iUserID = channel->GetHostDeviceUserID();
        param.iChannel = channel->GetChannelNo();
        param.strDevIP = channel->GetHostDeviceIPAddr();
        param.wDevPort = device.Port;
        param.bZeroChannel = channel->GetChannelType() == CChannel::Zero;
        param.iStreamType = static_cast<int>(data.StreamType);
        const CHandle<CSMS> sms = stream->GetSMSHandle();
        // Without a stream media server the device is reached directly with the stream's own
        // protocol; with one, the server's data is added and the link mode is fixed at 0.
        if (sms.Empty()) {
            param.iConnectType = RealStreamParam::ConnectSDK;
            param.iLinkMode = static_cast<int>(data.Protocol);
        } else {
            param.iConnectType = RealStreamParam::ConnectSMS;
            param.iLinkMode = 0;
            param.struSMS = sms->GetSMSData();
            // For the stream media server's URL only.
            param.strUserName = device.UserName;
            param.strPassword = device.UserPwd;
        }
        return true;
    } catch (const CHandleException&) {
        return false;
    }
}

int CPreviewStream::GetUserID() const {
    CStream* stream = CurrentStream();
    try {
        return stream != nullptr ? static_cast<int>(stream->GetChannelHandle()->GetHostDeviceUserID()) : -1;
    } catch (const CHandleException&) {
        return -1;
    }
}

int CPreviewStream::GetChannelNo() const {
    CStream* stream = CurrentStream();
    try {
        return stream != nullptr ? stream->GetChannelHandle()->GetChannelNo() : -1;
    } catch (const CHandleException&) {
        return -1;
    }
}

bool CPreviewStream::GetSnapshotParam(PreviewSnapshotParam& param) {
    CStream* stream = CurrentStream();
    if (stream == nullptr) {
        return false;
    }
    try {
        const CHandle<CChannel> channel = stream->GetChannelHandle();
        param.iUserID = static_cast<int>(channel->GetHostDeviceUserID());
        param.iChannelNo = channel->GetChannelNo();
        param.iChannelLSH = static_cast<int>(channel->GetLSH());
        param.iStreamLSH = static_cast<int>(stream->GetLSH());
        param.strStreamName = stream->GetName();
        param.strGroupName = stream->GetHostGroupData().Name;
        return true;
    } catch (const CHandleException&) {
        // Clears fields set before the exception, so no mix of real and default values is left.
        param = PreviewSnapshotParam();
        return false;
    }
}

bool CPreviewStream::GetRecordParam(PreviewRecordParam& param) {
    CStream* stream = CurrentStream();
    if (stream == nullptr) {
        return false;
    }
    try {
        const CHandle<CChannel> channel = stream->GetChannelHandle();
        param.strDevIP = channel->GetHostDeviceIPAddr();
        param.wDevPort = channel->GetHostDeviceData().Port;
        param.iChannelNo = channel->GetChannelNo();
        param.iStreamLSH = static_cast<int>(stream->GetLSH());
        param.iSMSLSH = stream->GetStreamData().SMSLSH;
        param.iChannelLSH = static_cast<int>(channel->GetLSH());
        return true;
    } catch (const CHandleException&) {
        // OnRecordFileClosed uses param without checking the result, so it must get plain defaults
        // here rather than half a camera.
        param = PreviewRecordParam();
        return false;
    }
}

void CPreviewStream::Update() {
    // The camera notifies through the same Update, so its state is looked at only when none of the
    // three parts is notifying on this thread.
    if (UpdateParts()) {
        return;
    }
    CStream* stream = CurrentStream();
    if (stream != nullptr) {
        OnCameraState(stream->GetState());
    }
}

// Deletion ends the preview and disables it. A disabled camera just leaves the stream, so the
// object still counts as previewing and StateEnable can rejoin it.
void CPreviewStream::OnCameraState(int state) {
    switch (state) {
        case CObservableStream::StatePreDelete:
            Disable();
            break;
        case CObservableStream::StateDisable:
            LeaveKeepingPicture();
            break;
        case CObservableStream::StateEnable:
            // False means the camera gave no stream parameters, so the preview is ended.
            if (!Rejoin()) {
                Disable();
            }
            break;
        default:
            break;
    }
}

}  // namespace Kelo7310
