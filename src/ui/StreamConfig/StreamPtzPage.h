#ifndef KELO_UI_STREAMCONFIG_STREAMPTZPAGE_H
#define KELO_UI_STREAMCONFIG_STREAMPTZPAGE_H

#include <QObject>

#include "StreamConfig/StreamRecordCopy.h"
#include "StreamConfig/StreamConfigPageRecords.h"
#include "StreamConfig/StreamPtzPageRules.h"

class CStreamConfig;

// The PTZ page of the camera settings view: the camera's decoder line,
// protocol and address on the device, and "Test", which puts the PTZ panel
// beside the live picture to try them.
class StreamPtzPage : public QObject {
    Q_OBJECT

public:
    explicit StreamPtzPage(CStreamConfig* view);

    const StreamRecordCopy<NET_DVR_DECODERCFG_V30>& Decoder() const { return m_decoder; }

    void GetStreamConfig_Ptz();
    void ShowStreamInfo_Ptz();
    bool SavePagePTZ();

public slots:
    void OnBtnSavePTZ();
    void OnBtnPTZTestClick();

private:
    CStreamConfig* m_view;
    NET_DVR_PTZCFG m_protocols{};
    StreamRecordCopy<NET_DVR_DECODERCFG_V30> m_decoder;
    StreamConfigPageRecords m_records;
};

#endif
