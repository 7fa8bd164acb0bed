#ifndef KELO_UI_CNVRGENERALPAGE_H
#define KELO_UI_CNVRGENERALPAGE_H

#include <QCoreApplication>
#include <QString>

#include "XRNetSDK.h"

class CNVRConfigSession;
class QWidget;

namespace KeloUiForMac {
class Ui_NVRWndConfig;
}

// The status and general pages of a storage server's configuration window:
// the device record, read with the channel record when the window opens,
// shown read-only on the status page and edited (name, number, overwrite)
// on the general page.
class CNVRGeneralPage {
    Q_DECLARE_TR_FUNCTIONS(CNVRConfig)

public:
    CNVRGeneralPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session);

    // Reads the device and channel records; false when the device record
    // could not be read, in either of its two forms.
    bool ReadFirst();
    // 0 on success; a server without the newer record answers the older one.
    int ReadDeviceRecord(NET_DVR_DEVICECFG_V40& record) const;
    int WriteDeviceRecord(NET_DVR_DEVICECFG_V40& record) const;

    void ShowStatus();
    void ShowGeneral();
    void Visit();
    // The device number's field and its message when it is out of range,
    // else null.
    QWidget* RefusedField(QString* message) const;
    void Collect();
    void Save();

private:
    KeloUiForMac::Ui_NVRWndConfig& m_ui;
    CNVRConfigSession& m_session;
};

#endif
