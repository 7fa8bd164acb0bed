#ifndef KELO_MODULE_PLAYBACK_PRIVATE_REMOTESTREAM_CREMOTESTREAM_H
#define KELO_MODULE_PLAYBACK_PRIVATE_REMOTESTREAM_CREMOTESTREAM_H

#include <ctime>
#include <memory>

#include "Playback/CPlaybackFile.h"
#include "Playback/Private/RemoteStream/CObservableRemoteStream.h"
#include "Playback/Private/RemoteStream/NVRParamEx.h"
#include "Public/CBaseErrorCode.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

// The source of a remote playback or download: the span of one found
// record, from the device, from a storage server by the device's address,
// or from network storage through a locally mounted share. The data goes
// to the owner's callback on the library's thread. No lock: the owner calls
// it from one thread at a time and stops it before destroying it.
class CRemoteStream : public CObservableRemoteStream, public CBaseErrorCode {
public:
    using DataCallBack = void (*)(int playHandle, unsigned dataType, unsigned char* buffer, unsigned length,
                                  void* user);

    CRemoteStream() = default;
    ~CRemoteStream() override;
    CRemoteStream(const CRemoteStream&) = delete;
    CRemoteStream& operator=(const CRemoteStream&) = delete;

    void SetCallBack(DataCallBack callback, void* user);
    bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int loginID, unsigned channel);
    bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int storageServerLoginID, unsigned deviceChannel,
                     const NVRParamEx& param);
    void Stop();
    // Percent sent; 100 at the end; 200 when unreadable; 0 when closed.
    int GetStreamPos() const;
    bool SetStreamSpeed(unsigned limit);

    bool IsOpen() const { return m_iPlayHandle >= 0; }
    // The library's handle of the open stream, -1 when closed.
    int GetPlayHandle() const { return m_iPlayHandle; }
    bool IsViaShare() const { return m_bViaShare; }

    // The six time fields of the network SDK; a negative time gives zeros.
    static NET_DVR_TIME SdkTime(time_t t);
    // The storage-server playback condition.
    static NET_DVR_PLAYCOND_PCNVR MakeNvrCondition(const NVRParamEx& param, unsigned channel, time_t begin, time_t end);

private:
    bool StartFromDevice(const CPlaybackFile& file, int loginID, unsigned channel, const char* failureLine);
    void StartFlow();
    static void ShareCallBack(int handle, unsigned dataType, unsigned char* buffer, unsigned length, void* user);
    static void SdkCallBack(LONG handle, DWORD dataType, BYTE* buffer, DWORD length, void* user);

    int m_iPlayHandle = -1;
    std::shared_ptr<CPlaybackFile> m_pCurFile;
    DataCallBack m_fnCallBack = nullptr;
    void* m_pUser = nullptr;
    bool m_bViaShare = false;
};

}  // namespace Kelo7310

#endif
