#ifndef KELO_MODULE_PREVIEWEX_PRIVATE_REALSTREAM_CREALSTREAM_H
#define KELO_MODULE_PREVIEWEX_PRIVATE_REALSTREAM_CREALSTREAM_H

#include <atomic>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include "PreviewEx/Private/RealStream/CObservableCRealStream.h"
#include "PreviewEx/Private/RealStream/CRealStreamImpl.h"
#include "PreviewEx/Private/RealStream/RealStreamParam.h"
#include "Public/CBaseThread.h"
#include "Public/CNoncopyable.h"
#include "Public/CSafeMapPointer.h"
#include "Public/CSimpleErrorCode.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

// One connection to a camera, shared by every live-view object that asked
// for an equal request: it connects through the SDK, a stream media server
// or a device push, keeps the stream header, and hands each block to all of
// its joiners. Its watchdog thread (running while anyone is joined)
// connects, and reconnects once no data came for kReconnectSeconds; each
// attempt is told to the observers on that thread (1 connected, 2 failed).
//
// Locks: m_mutexTake (join, leave) before m_mutexData (joiner lists, header,
// delivery); m_mutexConnect alone. Data is delivered with m_mutexData held,
// so a leave waits for the block being delivered.
class CRealStream : public CObservableCRealStream, public CBaseThread, public CSimpleErrorCode, private CNoncopyable {
public:
    static constexpr int kMaxTaker = 65;
    static constexpr int kHeadSize = 40;
    static constexpr time_t kReconnectSeconds = 20;
    static constexpr unsigned kWatchdogPeriodMs = 40;

    explicit CRealStream(const RealStreamParam& param);
    ~CRealStream() override;

    bool StartTakeStream(bool& started, CRealStreamImpl* taker);
    void StopTakeStream(CRealStreamImpl* taker);
    bool IsTackStream(CRealStreamImpl* taker);

    bool MakeKeyFrame();
    bool GetVideoEffect(int& brightness, int& contrast, int& saturation, int& hue);
    bool SetVideoEffect(int brightness, int contrast, int saturation, int hue);

    bool Connect(uint64_t threadId);
    void Disconnect();

    const RealStreamParam& GetParam() const { return m_struParam; }
    int GetStreamHandle() const { return m_iStreamHandle.load(std::memory_order_acquire); }
    int GetTakeCount();
    // The kept header (all zero when none), copied under the data mutex.
    void GetHeader(unsigned char (&header)[kHeadSize]);

    // A block from the library's data thread.
    void InputData(int handle, unsigned int type, const unsigned char* data, unsigned int length);

    // The URL by which a stream media server is asked for the camera; it
    // carries the password, so it never goes to a log.
    static std::string MakeRtspURL(const RealStreamParam& param);

    // The type-2 streams waiting for the handle the device pushes, by login.
    static CSafeMapPointer<CRealStream>& PushRegistry();

    // The libraries' entry points.
    static void SdkDataCallBack(LONG handle, DWORD type, BYTE* buffer, DWORD size, void* user);
    static int SmsDataCallBack(int session, void* user, unsigned type, unsigned char* buffer, unsigned size);
    static int SmsMessageCallBack(int session, void* user, int message, void* param);
    static LONG PreviewResponseCallBack(LONG userId, LONG handle, DWORD response, void* user);

protected:
    bool InitInstance() override { return true; }
    void ExitInstance() override {}
    bool Run() override;

private:
    // Under m_mutexData.
    bool MakeKeyFrameLocked();
    bool ConnectLocked(int& subModule, unsigned int& code);
    bool HeadKnownLocked() const;
    static time_t Now();

    RealStreamParam m_struParam;
    std::atomic<int> m_iStreamHandle{-1};
    std::atomic<time_t> m_tLastData{-1};
    unsigned char m_byStreamHead[kHeadSize] = {};
    int m_iTakeCount = 0;
    std::vector<CRealStreamImpl*> m_vecTaker;
    std::vector<CRealStreamImpl*> m_vecNeedHead;
    std::mutex m_mutexTake;
    std::mutex m_mutexData;
    std::mutex m_mutexConnect;
};

}  // namespace Kelo7310

#endif
