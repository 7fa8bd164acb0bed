#ifndef KELO_UI_STREAMCONFIG_STREAMPTZPAGE_H
#define KELO_UI_STREAMCONFIG_STREAMPTZPAGE_H

#include <QObject>

#include "StreamConfig/StreamRecordCopy.h"
#include "StreamConfig/StreamConfigPageRecords.h"
#include "StreamConfig/StreamPtzPageRules.h"
#include "StreamConfig/StreamConfigPageSteps.h"

class CComboBox;
class CPTZControlWnd;
class CPushButton;
class QFrame;
class QLineEdit;
class QWidget;
class CStreamConfigSession;

// The PTZ page of the camera settings view: the camera's decoder line,
// protocol and address on the device, and "Test", which puts the PTZ panel
// beside the live picture to try them.
class StreamPtzPage : public QObject {
    Q_OBJECT

public:
    // The form's widgets this page works on, and the window its messages
    // and dialogs stand on.
    struct Widgets {
        QWidget* window = nullptr;
        // The PTZ panel "Test" puts beside the preview.
        CPTZControlWnd* ptzPanel = nullptr;
        QFrame* m_pFrameView = nullptr;
        CPushButton* m_pbtnPTZSave = nullptr;
        CPushButton* m_pbtnPTZTest = nullptr;
        CComboBox* m_pcomboBox_PTZ_Databits = nullptr;
        CComboBox* m_pcomboBox_PTZ_Flowcontrol = nullptr;
        CComboBox* m_pcomboBox_PTZ_Parity = nullptr;
        CComboBox* m_pcomboBox_PTZ_Protocol = nullptr;
        CComboBox* m_pcomboBox_PTZ_Stopbits = nullptr;
        CComboBox* m_pcomboBox_PTZ_bps = nullptr;
        QLineEdit* m_plineEdit_PTZ_Address = nullptr;
    };

    StreamPtzPage(CStreamConfigSession& session, const Widgets& widgets, QObject* parent);

    const StreamConfigPageSteps& Steps() const { return m_steps; }

    const StreamRecordCopy<NET_DVR_DECODERCFG_V30>& Decoder() const { return m_decoder; }

    void GetStreamConfig_Ptz();
    void ShowStreamInfo_Ptz();
    bool SavePagePTZ();

signals:
    // The panel wants the running preview bound (true) or let go.
    void PtzControlWanted(bool bind);

public slots:
    void OnBtnSavePTZ();
    void OnBtnPTZTestClick();

private:
    Widgets m_w;
    CStreamConfigSession& m_session;
    StreamConfigPageSteps m_steps;
    NET_DVR_PTZCFG m_protocols{};
    StreamRecordCopy<NET_DVR_DECODERCFG_V30> m_decoder;
    StreamConfigPageRecords m_records;
};

#endif
