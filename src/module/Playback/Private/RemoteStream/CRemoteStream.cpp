/*
 * Opens one recorded span as a stream and hands its data to the owner's callback. A StartByTime
 * call first stops the previous stream, then gets a handle from the device, the storage server or
 * a mounted share. Handles of the network SDK go through StartFlow, while the share library takes
 * its callback in the opening call. m_iPlayHandle tells whether a stream is open, and m_bViaShare
 * tells which library owns that handle, so Stop and GetStreamPos choose their calls by it. The
 * file is kept while the stream is open because Stop needs its share path.
 */
#include "Playback/Private/RemoteStream/CRemoteStream.h"

#include <algorithm>
#include <cstring>

#include "Log/logmodule.h"
#include "Playback/CNASContinuousFile.h"
#include "Playback/Private/NetworkDriveMapper/CNetworkDriveMapper.h"
#include "Public/NetSdkConvention.h"
#include "QuilfileSDK.h"

namespace Kelo7310 {

namespace {

// Preferred block size of a share stream, in KiB.
constexpr int kShareBlockKB = 16;

// The share library has its own time struct, so the local time is converted once by the network
// SDK helper and copied field by field.
QUIL_FILE_TIME QuilTime(time_t t) {
    QUIL_FILE_TIME out{};
    const NET_DVR_TIME sdk = NetSdkTimeFromLocal(t);
    out.dwYear = sdk.dwYear;
    out.dwMonth = sdk.dwMonth;
    out.dwDay = sdk.dwDay;
    out.dwHour = sdk.dwHour;
    out.dwMinute = sdk.dwMinute;
    out.dwSecond = sdk.dwSecond;
    return out;
}

}  // namespace

// Only the file reference is dropped here. An open stream is not stopped, and its library still
// holds this object's address as callback data, so the owner must have called Stop before.
CRemoteStream::~CRemoteStream() { m_pCurFile.reset(); }

// Set this before starting a stream, since the callbacks read both fields without a lock. Stop
// leaves them in place, so they serve later streams too.
void CRemoteStream::SetCallBack(DataCallBack callback, void* user) {
    m_fnCallBack = callback;
    m_pUser = user;
}

NET_DVR_TIME CRemoteStream::SdkTime(time_t t) {
    if (t < 0) {
        return NET_DVR_TIME{};
    }
    return NetSdkTimeFromLocal(t);
}

NET_DVR_PLAYCOND_PCNVR CRemoteStream::MakeNvrCondition(const NVRParamEx& param, unsigned channel, time_t begin,
                                                       time_t end) {
    NET_DVR_PLAYCOND_PCNVR cond;
    // Zeroing the whole struct first leaves the unset fields zero and pads the texts copied below.
    std::memset(&cond, 0, sizeof(cond));
    cond.dwSize = sizeof(cond);
    // The copy is bounded by the smaller of text and field: a shorter address is followed by
    // zeros, a longer one is cut. The serial number is handled the same way.
    std::memcpy(cond.sDeviceIP, param.strDeviceIP.data(), std::min(param.strDeviceIP.size(), sizeof(cond.sDeviceIP)));
    cond.wDevicePort = param.wDevicePort;
    std::memcpy(cond.sSerialNumber, param.strDeviceSerial.data(),
                std::min(param.strDeviceSerial.size(), sizeof(cond.sSerialNumber)));
    cond.dwChannel = channel;
    cond.struStartTime = SdkTime(begin);
    cond.struStopTime = SdkTime(end);
    return cond;
}

void CRemoteStream::SdkCallBack(LONG handle, DWORD dataType, BYTE* buffer, DWORD length, void* user) {
    auto* self = static_cast<CRemoteStream*>(user);
    // The library's user pointer is this object; the owner's own pointer is passed on in its
    // place. Without a callback the data is dropped.
    if (self->m_fnCallBack != nullptr) {
        self->m_fnCallBack(static_cast<int>(handle), dataType, buffer, length, self->m_pUser);
    }
}

void CRemoteStream::ShareCallBack(int handle, unsigned dataType, unsigned char* buffer, unsigned length, void* user) {
    auto* self = static_cast<CRemoteStream*>(user);
    // Share data needs both a callback and a non-null user pointer to be delivered.
    if (self->m_fnCallBack != nullptr && self->m_pUser != nullptr) {
        self->m_fnCallBack(handle, dataType, buffer, length, self->m_pUser);
    }
}

void CRemoteStream::StartFlow() {
    // The callback is registered before the start command, so the first data already finds its
    // receiver.
    NET_DVR_SetPlayDataCallBack(m_iPlayHandle, &CRemoteStream::SdkCallBack, this);
    NET_DVR_PlayBackControl(m_iPlayHandle, NET_DVR_PLAYSTART, 0, nullptr);
}

// Shared by the plain device case and by the fallback for an unmapped share. On failure the handle
// stays negative, so the stream counts as closed, and failureLine tells the two cases apart in the
// log.
bool CRemoteStream::StartFromDevice(const CPlaybackFile& file, int loginID, unsigned channel, const char* failureLine) {
    NET_DVR_TIME begin = SdkTime(file.GetStreamBegTime());
    NET_DVR_TIME end = SdkTime(file.GetStreamEndTime());
    m_iPlayHandle = NET_DVR_PlayBackByTime(loginID, static_cast<LONG>(channel), &begin, &end, 0);
    if (m_iPlayHandle < 0) {
        KeepNetSdkError(*this, CErrorMgr::EMM_PLAYBACK, failureLine);
        return false;
    }
    StartFlow();
    m_bViaShare = false;
    return true;
}

bool CRemoteStream::StartByTime(const std::shared_ptr<CPlaybackFile>& file, int loginID, unsigned channel) {
    // The old stream ends even if the new one cannot start, and a null file therefore just leaves
    // the stream closed.
    Stop();
    if (!file) {
        return false;
    }
    const int kind = file->GetFileType();
    // Kind 4 is read through a share and is the only kind for which the cast to CNASContinuousFile
    // is made. Kinds 0 to 3 and 5 go to the device; others, such as 6 or -1, return false without
    // setting an error code.
    if (kind == 4) {
        const auto& nas = static_cast<const CNASContinuousFile&>(*file);
        const std::string folder = driveMapper.CreateNetworkDrive(nas.GetNetPath());
        // An empty folder means the mapping failed, and the same span is then requested from the
        // device.
        if (!folder.empty()) {
            // Set before the opening call, which already receives the callback; the failure branch
            // takes it back.
            m_bViaShare = true;
            QUIL_FILE_SOURCE source{};
            source.szLocalPath = folder.c_str();
            const QUIL_FILE_TIME begin = QuilTime(file->GetStreamBegTime());
            const QUIL_FILE_TIME end = QuilTime(file->GetStreamEndTime());
            m_iPlayHandle = QUIL_FILE_GetStreamByTimeEx(&source, &begin, &end, nas.GetDiskNo(), kShareBlockKB,
                                                        &CRemoteStream::ShareCallBack, this);
            if (m_iPlayHandle < 0) {
                // The error is read before any other call of this library could replace it.
                const int error = QUIL_FILE_GetLastError();
                SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_FILESDK, static_cast<unsigned>(error));
                KELO_LOG(ERR, "[tq][CRemoteStream::StartByTime]QUIL_FILE_GetStreamByTimeEx failure, error code: [%d]",
                         error);
                // The share was counted for this stream, which never opened.
                driveMapper.DeleteNetworkDrive(nas.GetNetPath());
                m_bViaShare = false;
                return false;
            }
        } else {
            // The stream then belongs to the network SDK although the file is of kind 4, so Stop
            // must neither use the share library nor release a mapping.
            m_bViaShare = false;
            KELO_LOG(INF,
                     "[wbn][CRemoteStream::StartByTime]NAS mapping failed, call NET_DVR_PlayBackByTime to get stream "
                     "from device! Device iUserID = %d, uChannelNo = %u!",
                     loginID, channel);
            if (!StartFromDevice(*file, loginID, channel,
                                 "[tq][CRemoteStream::StartByTime]failed to NAS mapping, and NET_DVR_PlayBackByTime "
                                 "failure")) {
                return false;
            }
        }
    } else if (kind >= 0 && kind <= 5) {
        if (!StartFromDevice(*file, loginID, channel,
                             "[tq][CRemoteStream::StartByTime]NET_DVR_PlayBackByTime failure")) {
            return false;
        }
    } else {
        return false;
    }
    // Reached only with an open stream. Keeping the file lets Stop release the same share path
    // that was mapped here.
    m_pCurFile = file;
    return true;
}

bool CRemoteStream::StartByTime(const std::shared_ptr<CPlaybackFile>& file, int storageServerLoginID,
                                unsigned deviceChannel, const NVRParamEx& param) {
    Stop();
    if (!file) {
        return false;
    }
    // The storage server finds the recording by the device's address, port, serial number and
    // channel, so the login here is the server's and not the device's.
    NET_DVR_PLAYCOND_PCNVR cond =
        MakeNvrCondition(param, deviceChannel, file->GetStreamBegTime(), file->GetStreamEndTime());
    m_iPlayHandle = NET_DVR_PlayBackByTime_PCNVR(storageServerLoginID, &cond);
    if (m_iPlayHandle < 0) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_NETSDK, NET_DVR_GetLastError());
        return false;
    }
    StartFlow();
    m_bViaShare = false;
    m_pCurFile = file;
    return true;
}

// May be called repeatedly: once the handle is -1 it returns at once. Handle 0 counts as open.
void CRemoteStream::Stop() {
    if (m_iPlayHandle < 0) {
        return;
    }
    if (m_bViaShare) {
        // The stream is stopped before its drive is released, because it reads from that drive.
        QUIL_FILE_Stop(m_iPlayHandle);
        if (m_pCurFile && m_pCurFile->GetFileType() == 4) {
            driveMapper.DeleteNetworkDrive(static_cast<const CNASContinuousFile&>(*m_pCurFile).GetNetPath());
        }
    } else {
        NET_DVR_StopPlayBack(m_iPlayHandle);
    }
    m_iPlayHandle = -1;
    m_bViaShare = false;
    // Dropped last, as the share path above is taken from it.
    m_pCurFile.reset();
}

int CRemoteStream::GetStreamPos() const {
    if (m_iPlayHandle < 0) {
        return 0;
    }
    if (m_bViaShare) {
        return QUIL_FILE_GetPos(m_iPlayHandle);
    }
    DWORD position = 0;
    if (!NET_DVR_PlayBackControl_V40(m_iPlayHandle, NET_DVR_PLAYGETPOS, nullptr, 0, &position, nullptr)) {
        KELO_LOG(ERR, "[tq]NET_DVR_PlayBackControl_V40 error, return 200, error code: [%d]",
                 static_cast<int>(NET_DVR_GetLastError()));
        // 200 lies outside the percent range, so a caller can tell a failed query from a position;
        // a closed stream gives 0 instead.
        return 200;
    }
    return static_cast<int>(position);
}

bool CRemoteStream::SetStreamSpeed(unsigned limit) {
    if (m_iPlayHandle < 0) {
        // No library call was made, so there is no library error to keep; a client error with code
        // 0 is stored.
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, 0);
        return false;
    }
    // The control call takes the rate by address and size, hence the local copy.
    DWORD value = limit;
    if (!NET_DVR_PlayBackControl_V40(m_iPlayHandle, NET_DVR_PLAYSETRATE, &value, sizeof(value), nullptr, nullptr)) {
        KeepNetSdkError(*this, CErrorMgr::EMM_PLAYBACK, "[tq][CRemoteStream::SetStreamSpeed]failed to set the speed");
        return false;
    }
    return true;
}

}  // namespace Kelo7310
