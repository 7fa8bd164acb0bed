#ifndef KELO_UI_ALARMEVENT_CALARMPREVIEW_H
#define KELO_UI_ALARMEVENT_CALARMPREVIEW_H

#include <memory>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "Public/Dialog/CBaseDialog.h"

class CAlarmModel;
class QCloseEvent;

namespace KeloUiForMac {
class Ui_CAlarmPreviewClass;
}

namespace Kelo7310 {
class CPreviewStream;
}

// The pop-up live view of an alarm's camera, a child of the alarm panel:
// the video, the alarm's address and type, and steps to the previous and
// next alarm of the list that has a camera. It names its alarm by ID only
// and follows the list's new rows. The user's preview right on the camera
// is checked before live view starts; a refusal is told once per alarm.
// GUI thread only; closing deletes it, which stops live view.
class CAlarmPreview : public CBaseDialog {
    Q_OBJECT

public:
    CAlarmPreview(unsigned int alarmId, CAlarmModel* model, QWidget* parent);
    ~CAlarmPreview() override;

    void SetAlarmId(unsigned int alarmId);
    unsigned int GetAlarmId() const { return m_uAlarmId; }
    // Closed and waiting for its deletion.
    bool IsClosed() const { return m_bClosed; }
    // Shows the camera's live video; the camera already shown is left alone.
    void SetStream(const Kelo7310::CHandle<Kelo7310::CStream>& camera);
    void SetPreviewInfo(const QString& address, const QString& type);

    // For the panel's tests and pictures.
    Kelo7310::CPreviewStream* GetPreview() const { return m_pPreview.get(); }
    KeloUiForMac::Ui_CAlarmPreviewClass* GetForm() const { return m_ui.get(); }

public slots:
    void OnUpdateState();
    void OnPreBtnClicked();
    void OnNextBtnClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Queues a start (200) or stop (201) record of the camera.
    void WritePreviewLog(int type, const Kelo7310::CHandle<Kelo7310::CStream>& camera);
    // Right 1 on the camera; the refusal is reported once per alarm.
    bool MayPreview(const Kelo7310::CHandle<Kelo7310::CStream>& camera);
    // Stops what runs, with its record, and binds nothing.
    void StopShown();
    static Kelo7310::CHandle<Kelo7310::CStream> FindCamera(unsigned int channelKey);

    std::unique_ptr<KeloUiForMac::Ui_CAlarmPreviewClass> m_ui;
    std::unique_ptr<Kelo7310::CPreviewStream> m_pPreview;
    unsigned int m_uAlarmId;
    CAlarmModel* m_pModel;
    unsigned int m_uRefusedAlarm = 0;
    bool m_bClosed = false;
};

#endif
