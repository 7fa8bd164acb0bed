#ifndef KELO_UI_STREAMCONFIG_STREAMCONNECTIONPAGE_H
#define KELO_UI_STREAMCONFIG_STREAMCONNECTIONPAGE_H

#include <QObject>

#include "StreamConfig/StreamConnectionRules.h"

class CStreamConfig;
class CStreamConfigSession;

// The Connection page of the camera settings view: how the client opens
// the camera's stream. The settings live in the camera object, so the page
// reads no device and a save tells every observer of the camera at once.
class StreamConnectionPage : public QObject {
    Q_OBJECT

public:
    explicit StreamConnectionPage(CStreamConfig* view);

    const StreamConnectionRules::Settings& Working() const { return m_working; }

    void InitConnectProtocal();
    void GetStreamConfig_Connection();
    void ShowStreamInfo_Connection();
    bool SavePageConnection();

public slots:
    void OnBtnSaveConnection();
    void CurrentSMSChanged(int);

private:
    int DeviceType() const;
    CStreamConfig* m_view;
    CStreamConfigSession& m_session;
    StreamConnectionRules::Settings m_working;
    StreamConnectionRules::Settings m_device;
};

#endif
