#ifndef KELO_UI_STREAMCONFIG_STREAMCONNECTIONPAGE_H
#define KELO_UI_STREAMCONFIG_STREAMCONNECTIONPAGE_H

#include <QObject>

#include "StreamConfig/StreamConnectionRules.h"
#include "StreamConfig/StreamConfigPageSteps.h"

class CComboBox;
class CPushButton;
class QCheckBox;
class QWidget;
class CStreamConfigSession;

// The Connection page of the camera settings view: how the client opens
// the camera's stream. The settings live in the camera object, so the page
// reads no device and a save tells every observer of the camera at once.
class StreamConnectionPage : public QObject {
    Q_OBJECT

public:
    // The form's widgets this page works on, and the window its messages
    // and dialogs stand on.
    struct Widgets {
        QWidget* window = nullptr;
        CComboBox* m_pSMSCBox = nullptr;
        CPushButton* m_pbtnConnectionSave = nullptr;
        QCheckBox* m_pcheckBox_Connection_UseSMS = nullptr;
        CComboBox* m_pcomboBox_Connection_Protocal = nullptr;
        CComboBox* m_pcomboBox_Connection_Stream = nullptr;
    };

    StreamConnectionPage(CStreamConfigSession& session, const Widgets& widgets, QObject* parent);

    const StreamConfigPageSteps& Steps() const { return m_steps; }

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
    Widgets m_w;
    CStreamConfigSession& m_session;
    StreamConfigPageSteps m_steps;
    StreamConnectionRules::Settings m_working;
    StreamConnectionRules::Settings m_device;
};

#endif
