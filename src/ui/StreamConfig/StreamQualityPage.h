#ifndef KELO_UI_STREAMCONFIG_STREAMQUALITYPAGE_H
#define KELO_UI_STREAMCONFIG_STREAMQUALITYPAGE_H

#include <QObject>

#include "StreamConfig/StreamConfigPageSteps.h"
#include "StreamConfig/StreamConfigPageSteps.h"
#include <QStringList>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "StreamConfig/StreamRecordCopy.h"
#include "StreamConfig/StreamConfigPageRecords.h"
#include "StreamConfig/StreamQualityRules.h"

class CComboBox;
class CPushButton;
class CRankButton;
class QCheckBox;
class QFrame;
class QLabel;
class QWidget;
class CStreamConfigSession;
class QComboBox;

// The Quality page of the camera settings view: the three streams'
// resolution and quality, the audio and camera rows, and the size a day's
// recording takes; saved to the camera and its copy targets in one go.
class StreamQualityPage : public QObject {
    Q_OBJECT

public:
    // The form's widgets this page works on, and the window its messages
    // and dialogs stand on.
    struct Widgets {
        QWidget* window = nullptr;
        QFrame* frame_17 = nullptr;
        QLabel* label_15 = nullptr;
        QLabel* label_17 = nullptr;
        QLabel* label_2 = nullptr;
        QLabel* m_labelCameraInfo = nullptr;
        QLabel* m_label_Eventstream = nullptr;
        QLabel* m_label_Mainstream = nullptr;
        QLabel* m_label_Substream = nullptr;
        CPushButton* m_pBtnAdvEventStreamCfg = nullptr;
        CPushButton* m_pBtnAdvMainStreamCfg = nullptr;
        CPushButton* m_pBtnAdvSubStreamCfg = nullptr;
        QCheckBox* m_pEventCheckBox = nullptr;
        QLabel* m_pQualityInfoLabel = nullptr;
        CRankButton* m_pRankBtnEvent = nullptr;
        CRankButton* m_pRankBtnMain = nullptr;
        CRankButton* m_pRankBtnSub = nullptr;
        CPushButton* m_pbtnQalitySave = nullptr;
        CComboBox* m_pcomboBox_AudioEncType = nullptr;
        CComboBox* m_pcomboBox_AudioInputType = nullptr;
        CComboBox* m_pcomboBox_Eventstream = nullptr;
        CComboBox* m_pcomboBox_InterfaceType = nullptr;
        CComboBox* m_pcomboBox_Mainstream = nullptr;
        CComboBox* m_pcomboBox_Substream = nullptr;
        QLabel* m_plabelCamInfo = nullptr;
        QLabel* m_plabelCamInfo_4 = nullptr;
        QLabel* m_plabelInterfaceType = nullptr;
        QLabel* m_plabel_AudioEncType = nullptr;
        QLabel* m_plabel_AudioInputType = nullptr;
    };

    StreamQualityPage(CStreamConfigSession& session, const Widgets& widgets, QObject* parent);

    const StreamConfigPageSteps& Steps() const { return m_steps; }

    void GetStreamConfig_Quality();
    void ShowStreamInfo_Quality();
    bool SavePageQuality();
    void SaveCompression();
    void ShowRecordSizePerDay();
    void SetEventQualityVisiable(bool visible);

    const StreamRecordCopy<NET_DVR_COMPRESSIONCFG_V30>& Compression() const { return m_compression; }

    // Runs on the device SDK's thread: it only hands the status to the GUI
    // thread.
    static void SetAccessCameraInfoCallback(LONG handle, DWORD state, void* page);

signals:
    // The device's progress on the camera's interface, from the SDK's
    // thread.
    void AccessCameraStateArrived(long state);

public slots:
    void OnBtnSaveQuality();
    void OnBtnAdvVideoCfgClick();
    void OnSetAccessCameraInfo(long state);

private:
    StreamQualityRules::Records Working() const;
    StreamQualityRules::Records Device() const;
    void Store(const StreamQualityRules::Records& working, const StreamQualityRules::Records& device);
    // `saved` gathers the names of the records the camera took.
    bool SaveCompressionParam(const Kelo7310::CHandle<Kelo7310::CStream>& stream,
                              const StreamQualityRules::SWritePlan& plan, QStringList* saved = nullptr);
    void CloseAccessSession();
    int DeviceType() const;
    QComboBox* ResolutionCombo(int stream) const;

    Widgets m_w;
    CStreamConfigSession& m_session;
    StreamConfigPageSteps m_steps;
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
