#ifndef KELO_UI_STREAMCONFIG_STREAMQUALITYPAGE_H
#define KELO_UI_STREAMCONFIG_STREAMQUALITYPAGE_H

#include <QObject>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "StreamConfig/StreamRecordCopy.h"
#include "StreamConfig/StreamConfigPageRecords.h"
#include "StreamConfig/StreamQualityRules.h"

class CStreamConfig;
class QComboBox;

// The Quality page of the camera settings view: the three streams'
// resolution and quality, the audio and camera rows, and the size a day's
// recording takes; saved to the camera and its copy targets in one go.
class StreamQualityPage : public QObject {
    Q_OBJECT

public:
    explicit StreamQualityPage(CStreamConfig* view);

    void GetStreamConfig_Quality();
    void ShowStreamInfo_Quality();
    bool SavePageQuality();
    void SaveCompression();
    void ShowRecordSizePerDay();
    void SetEventQualityVisiable(bool visible);

    const StreamRecordCopy<NET_DVR_COMPRESSIONCFG_V30>& Compression() const { return m_compression; }

    // Runs on the device SDK's thread: it only hands the status to the GUI
    // thread.
    static void SetAccessCameraInfoCallback(LONG handle, DWORD state, void* view);

public slots:
    void OnBtnSaveQuality();
    void OnBtnAdvVideoCfgClick();
    void OnSetAccessCameraInfo(long state);

private:
    StreamQualityRules::Records Working() const;
    StreamQualityRules::Records Device() const;
    void Store(const StreamQualityRules::Records& working, const StreamQualityRules::Records& device);
    bool SaveCompressionParam(const Kelo7310::CHandle<Kelo7310::CStream>& stream,
                              const StreamQualityRules::SWritePlan& plan);
    void CloseAccessSession();
    int DeviceType() const;
    QComboBox* ResolutionCombo(int stream) const;

    CStreamConfig* m_view;
    StreamRecordCopy<NET_DVR_COMPRESSIONCFG_V30> m_compression;
    StreamRecordCopy<NET_DVR_COMPRESSION_AUDIO> m_audio;
    StreamRecordCopy<NET_DVR_AUDIO_INPUT_PARAM> m_audioInput;
    StreamRecordCopy<NET_DVR_ACCESS_CAMERA_INFO> m_camera;
    StreamConfigPageRecords m_records;
    bool m_readFailureShown = false;
    // The camera the open access camera session writes.
    Kelo7310::CHandle<Kelo7310::CStream> m_accessStream;
};

#endif
