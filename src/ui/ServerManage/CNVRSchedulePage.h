#ifndef KELO_UI_CNVRSCHEDULEPAGE_H
#define KELO_UI_CNVRSCHEDULEPAGE_H

#include <QCoreApplication>
#include <QString>

#include "Public/CNVRRecordCopy.h"
#include "XRNetSDK.h"

class CNVRConfigSession;
class QWidget;

namespace KeloUiForMac {
class Ui_NVRWndConfig;
}
namespace Kelo7310 {
class CDeviceAbilityMgr;
class CUserMgr;
}  // namespace Kelo7310

// The record schedule page: one weekly schedule per channel (1 to 64), read
// all at the first visit, shown by the name of the template it matches,
// edited in the weekly editor and copied to other channels. Save writes
// every channel that was read and is still in use.
class CNVRSchedulePage {
    Q_DECLARE_TR_FUNCTIONS(CNVRConfig)

public:
    CNVRSchedulePage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session, QWidget* window,
                     Kelo7310::CUserMgr& users, Kelo7310::CDeviceAbilityMgr& abilities);

    void Visit();
    void Read();
    void Show();
    // Shows the template name of the channel the combo names.
    void ShowChannel();
    void EditChannel();
    void CopyChannel();
    void Save();

private:
    // The record of a channel number; null outside 1 to 64.
    CNVRRecordCopy<NET_DVR_RECORD_V30>* RecordOf(int channel);
    // Whether the editor takes four segments a day, as the server's type asks.
    bool IsIPDevice() const;
    // Takes the current channel from the channel combo (1 when it has no
    // entry) and returns its record.
    CNVRRecordCopy<NET_DVR_RECORD_V30>* TakeChannel();
    void ShowName(const QString& name);

    KeloUiForMac::Ui_NVRWndConfig& m_ui;
    CNVRConfigSession& m_session;
    QWidget* m_window;
    Kelo7310::CUserMgr& m_users;
    Kelo7310::CDeviceAbilityMgr& m_abilities;
};

#endif
