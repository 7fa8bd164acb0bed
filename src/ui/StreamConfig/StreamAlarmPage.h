#ifndef KELO_UI_STREAMCONFIG_STREAMALARMPAGE_H
#define KELO_UI_STREAMCONFIG_STREAMALARMPAGE_H

#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "StreamConfig/StreamRecordCopy.h"
#include "StreamConfig/StreamAlarmPageRules.h"
#include "StreamConfig/StreamConfigPageRecords.h"
#include "StreamConfig/StreamConfigPageSteps.h"
#include "XRNetSDK.h"

class CSlider;
class CStreamPreviewWnd;
class CStreamConfigSession;
class CTableView;
class QCheckBox;
class QComboBox;
class QLabel;
class QAbstractButton;
class ScheduleWidget;

// One detector page of the camera settings view (motion, tampering or video
// loss): the detector's part of the channel's picture block and its holiday
// arming, shown on the page's boxes and lists, its area drawn on the
// preview, its arming week chosen in the schedule editor and saved by the
// page's own button.
class StreamAlarmPage : public QObject {
    Q_OBJECT

public:
    using Rules = StreamAlarmPageRules;

    // The form's widgets of the detector, the preview its area is drawn
    // on, and the window its messages and dialogs stand on.
    struct Widgets {
        QWidget* window = nullptr;
        CStreamPreviewWnd* preview = nullptr;
        // The drawing tools' sensitivity, shared by the detectors.
        CSlider* sensitivity = nullptr;
        QCheckBox* enable = nullptr;
        QComboBox* schedule = nullptr;
        std::vector<QWidget*> labels;  // "Arm Schedule:", "Actions", "Trigger Recording"
        QCheckBox* monitor = nullptr;
        QCheckBox* audio = nullptr;
        QCheckBox* center = nullptr;
        QCheckBox* alarmOut = nullptr;
        QCheckBox* email = nullptr;
        QCheckBox* ftp = nullptr;
        CTableView* outputs = nullptr;
        CTableView* records = nullptr;
        QAbstractButton* save = nullptr;
    };

    StreamAlarmPage(CStreamConfigSession& session, const Widgets& widgets, Rules::Kind kind, QObject* parent);

    const StreamConfigPageSteps& Steps() const { return m_steps; }

    Rules::Kind Kind() const { return m_kind; }
    const StreamRecordCopy<NET_DVR_MOTION_V30>& MotionRecord() const { return m_motion; }
    const StreamRecordCopy<NET_DVR_HIDEALARM_V30>& TamperRecord() const { return m_tamper; }
    const StreamRecordCopy<NET_DVR_VILOST_V30>& VideoLossRecord() const { return m_videoLoss; }
    const StreamRecordCopy<NET_DVR_HOLIDAY_HANDLE>& Holiday() const { return m_holiday; }

    void GetStreamConfig();
    void ShowStreamInfo();
    bool SavePage();
    // Puts the detector's area and sensitivity on the preview and the
    // slider (motion cells or the tamper rectangle).
    void ShowDrawArea();

signals:
    // The drawing tools under the preview follow the detector's switch.
    void DrawToolsChanged();

public slots:
    void OnBtnSave();
    void OnShowTemp();
    void OnCheckStateChanged();
    void SetAlarmOutState();
    // Opens the editor on the group's templates; nothing is taken from it.
    void OnBtnEditTemp();

private:
    bool RecordRead() const;
    bool EnabledInRecord() const;
    NET_DVR_HANDLEEXCEPTION_V30& WorkingHandling();
    NET_DVR_SCHEDTIME (&WorkingWeek())[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];
    int ReadRecord(int login, int channel);
    int WriteRecord(int login, int channel);
    void CommitRecord();

    int DeviceType() const;
    bool HolidaySettings() const;
    // Whether the editor offers the holiday row: a holiday of the device is
    // enabled.
    bool HolidayRow() const;
    std::unique_ptr<ScheduleWidget> MakeEditor(int options, bool holidayRow) const;
    ScheduleWeek EditorWeek(bool holidayRow) const;
    void SetScheduleText(const QString& text);
    bool FtpOffered() const;
    void FillOutputs();
    void FillRecords();

    Widgets m_w;
    CStreamConfigSession& m_session;
    StreamConfigPageSteps m_steps;
    Rules::Kind m_kind;
    StreamRecordCopy<NET_DVR_MOTION_V30> m_motion;
    StreamRecordCopy<NET_DVR_HIDEALARM_V30> m_tamper;
    StreamRecordCopy<NET_DVR_VILOST_V30> m_videoLoss;
    StreamRecordCopy<NET_DVR_HOLIDAY_HANDLE> m_holiday;
    StreamConfigPageRecords m_records;
};

#endif
