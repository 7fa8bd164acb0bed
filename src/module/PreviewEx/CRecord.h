#ifndef KELO_MODULE_PREVIEWEX_CRECORD_H
#define KELO_MODULE_PREVIEWEX_CRECORD_H

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "PreviewEx/CObservableRecord.h"
#include "PreviewEx/RecordParam.h"
#include "Public/CSimpleErrorCode.h"
#include "Zul.h"

namespace Kelo7310 {

// Writes the live stream of one camera to local record files while the
// operator records. The files themselves (names, sizes, rotation, deleting
// when the disk is full) belong to the storage library; this starts and
// stops a recording, feeds it, and turns the library's messages into
// notifications.
class CRecord : public CObservableRecord, public CSimpleErrorCode {
public:
    static constexpr unsigned kRecordKeySize = 1074;

    CRecord();
    // Does not stop a recording: the owner stops it first.
    ~CRecord() override;
    CRecord(const CRecord&) = delete;
    CRecord& operator=(const CRecord&) = delete;

    // Stops a running recording first (notifying 2), then starts one under
    // the key of the camera and notifies 1. A header whose first byte is 0
    // is not written: the caller writes the stream's header before the next
    // block (see IsHeaderWritten).
    bool StartRecord(const RecordParam& param, const unsigned char* header, unsigned int length);
    void StopRecord();

    // Both only while recording; called on the stream's data thread.
    void InputHeader(const unsigned char* data, unsigned int length);
    void InputData(const unsigned char* data, unsigned int length, int dataType);

    bool IsRecording() const { return m_bRecording.load(std::memory_order_acquire); }
    // Whether the current recording has its 40-byte stream header.
    bool IsHeaderWritten() const { return m_bHeaderWritten.load(std::memory_order_acquire); }
    // The record file closed last (set before notification 3).
    std::string GetCloseFilePath() const;
    std::string GetRecordKey() const;

    // Runs on the storage library's thread after notification 3, once the
    // notification lock is free again: what follows a closed file may take
    // long (a thumbnail waits for a decoded picture), and a start or stop on
    // the GUI thread notifies under that lock. Setting another handler (or
    // none) waits for one that is running.
    void SetClosedFileHandler(std::function<void(const std::string&)> handler);

    void DiskFullCallBack();
    void CloseFileCallBack(const std::string& path);
    void CreateFileCallBack() {}

    // The storage library's message callback; user is the recorder that
    // started the recording.
    static int RecordMsgCallBack(int msgType, void* data, int length, void* user);

    // The key of a camera: "address_port_channel_stream_server", with every
    // ':' of the address as '#' (it names folders and files).
    static std::string MakeRecordKey(const RecordParam& param);

private:
    // Under m_mutex; true when a recording was stopped.
    bool StopLocked();

    char m_szRecordKey[kRecordKeySize];
    std::atomic<bool> m_bRecording{false};
    std::atomic<bool> m_bHeaderWritten{false};
    std::string m_strCloseFilePath;
    mutable std::mutex m_pathMutex;
    std::function<void(const std::string&)> m_closedFileHandler;
    std::mutex m_handlerMutex;
    // Around every storage call and flag change.
    mutable ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
