#ifndef KELO_UI_STREAMCONFIG_STREAMSCHEDULEPAGE_H
#define KELO_UI_STREAMCONFIG_STREAMSCHEDULEPAGE_H

#include <memory>

#include <QObject>

#include "StreamConfig/StreamConfigPageSteps.h"
#include "StreamConfig/StreamConfigPageSteps.h"
#include <QStringList>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "StreamConfig/StreamRecordCopy.h"
#include "StreamConfig/StreamConfigPageRecords.h"
#include "StreamConfig/StreamScheduleRules.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"
#include "xrnetsdk/NetSdkChannelSettings.h"

namespace Kelo7310 {
class JpegCaptureAbility;
}

class CPushButton;
class CScheduleComBoBox;
class QCheckBox;
class QFrame;
class QLabel;
class QWidget;
class CStreamConfigSession;
class ScheduleWidget;

// The Schedule page of the camera settings view: whether and when the
// camera's device records, its advanced record options, the storage server
// the camera is assigned to, and scheduled snapshots where the device takes
// them; weeks are edited in the schedule editor with the client's
// templates, and saved to the camera and its copy targets in one go.
class StreamSchedulePage : public QObject {
    Q_OBJECT

public:
    // The form's widgets this page works on, and the window its messages
    // and dialogs stand on.
    struct Widgets {
        QWidget* window = nullptr;
        QLabel* label_98 = nullptr;
        QLabel* label_NVRName = nullptr;
        CPushButton* m_pBtnAdvanced = nullptr;
        QCheckBox* m_pChkBoxSnapshot = nullptr;
        CPushButton* m_pShapshotAdvBtn = nullptr;
        QFrame* m_pSnapshotFrame = nullptr;
        QLabel* m_pSnapshotLabel = nullptr;
        CScheduleComBoBox* m_pSnapshotScheCmb = nullptr;
        QLabel* m_pSnapshotScheLabel = nullptr;
        CPushButton* m_pbtnScheduleSave = nullptr;
        QCheckBox* m_pcheckBox_DVR = nullptr;
        CScheduleComBoBox* m_pcomboBox_RecordSchedule = nullptr;
    };

    StreamSchedulePage(CStreamConfigSession& session, const Widgets& widgets, QObject* parent);

    const StreamConfigPageSteps& Steps() const { return m_steps; }
    ~StreamSchedulePage() override;

    void GetStreamConfig_Schedule();
    void ShowStreamInfo_Schedule();
    void SetSnapshotCfgVisiable();
    bool IsSupportSnapshotSched() const;
    bool IsSupportSnapshotConfig() const;
    bool SavePageSchedule();
    bool IsSchedulePageChanged() const { return m_records.Changed(); }

    bool SaveRecordParam(const Kelo7310::CHandle<Kelo7310::CStream>& stream, NET_DVR_RECORD_V30& record);
    bool SaveScheduleHolidayParam(const Kelo7310::CHandle<Kelo7310::CStream>& stream, NET_DVR_HOLIDAY_RECORD& holiday);
    bool SaveSnapshotSched(const Kelo7310::CHandle<Kelo7310::CStream>& stream, NET_DVR_SCHED_CAPTURECFG& capture);
    bool SaveSnapshotCfg(const Kelo7310::CHandle<Kelo7310::CStream>& stream, NET_DVR_JPEG_CAPTURE_CFG& snapshot);

    const StreamRecordCopy<NET_DVR_RECORD_V30>& Record() const { return m_record; }
    const StreamRecordCopy<NET_DVR_HOLIDAY_RECORD>& Holiday() const { return m_holiday; }
    const StreamRecordCopy<NET_DVR_SCHED_CAPTURECFG>& Capture() const { return m_capture; }

public slots:
    void SetRecordState();
    // The record switch and its week as the user's record schedule right
    // allows.
    void SetDVRState();
    void OnSlotEnableSnapshotTemp();
    void OnShowRecordTemp();
    void OnShowSnapshotTemp();
    void OnBtnAdvRecordCfgClick();
    void OnBtnAdvSnapshotCfgClick();
    void OnBtnEditTemp();
    void OnBtnEditSnapshotTemp();
    void SaveTemplateLog() {}
    void OnBtnSaveSchedule();

private:
    int DeviceType() const;
    bool HolidaySettings() const;
    bool IpDevice() const;
    bool RecordRight() const;
    bool OtherButton() const;
    // The main stream of the channel's compression capability offers CABAC.
    bool CabacOffered() const;
    // The editor of a group as this page builds it, lookups and edits alike.
    void ShapeEditor(ScheduleWidget& editor, bool record) const;
    ScheduleWeek RecordWeekFor(const StreamScheduleRules::TypeTable& types) const;
    ScheduleWeek CaptureWeekFor(const StreamScheduleRules::TypeTable& types) const;
    void ShowRecordSummary();
    void ShowSnapshotSummary();
    void ShowStorageServer();
    StreamScheduleRules::SFacts Facts() const;
    // The target's device keeps holiday settings; false when its device
    // configuration cannot be read.
    bool TargetHolidaySettings(const Kelo7310::CHandle<Kelo7310::CStream>& target);
    // Writes the plan's records to one camera; true when all went through.
    // `saved` gathers the names of the records the camera took.
    bool WritePlan(const Kelo7310::CHandle<Kelo7310::CStream>& stream, const StreamScheduleRules::SWritePlan& plan,
                   bool copy, QStringList* saved = nullptr);

    Widgets m_w;
    CStreamConfigSession& m_session;
    StreamConfigPageSteps m_steps;
    StreamRecordCopy<NET_DVR_RECORD_V30> m_record;
    StreamRecordCopy<NET_DVR_STREAM_CABAC> m_cabac;
    StreamRecordCopy<NET_DVR_HOLIDAY_RECORD> m_holiday;
    StreamRecordCopy<NET_DVR_SCHED_CAPTURECFG> m_capture;
    StreamRecordCopy<NET_DVR_JPEG_CAPTURE_CFG> m_snapshot;
    StreamConfigPageRecords m_records;
    // The picture-capture capability, fetched by the page for the camera it
    // names; another camera's counts as none fetched yet.
    std::unique_ptr<Kelo7310::JpegCaptureAbility> m_jpegCaptureAbility;
    Kelo7310::CHandle<Kelo7310::CStream> m_abilityStream;
    bool m_holidayRow = false;
};

#endif
