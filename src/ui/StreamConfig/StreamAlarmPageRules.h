#ifndef KELO_UI_STREAMCONFIG_STREAMALARMPAGERULES_H
#define KELO_UI_STREAMCONFIG_STREAMALARMPAGERULES_H

#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <QVector>

#include <cstdint>
#include <vector>

#include "InfoMgr/DataProcess/COperationLogDataProcess.h"
#include "Public/DeviceWeekConvert.h"
#include "Public/Schedule/ScheduleData.h"
#include "StreamConfig/StreamConfigDeviceRecords.h"
#include "XRNetSDK.h"

// The camera settings view's motion, tampering and video loss pages without
// widgets: how the three detector records of a channel's picture block meet
// the pages' boxes, lists, drawing and schedule editor, and what each page
// differs in, as one table.
class StreamAlarmPageRules {
    Q_DECLARE_TR_FUNCTIONS(StreamAlarmPageRules)

public:
    enum Kind { Motion = 0, Tamper = 1, VideoLoss = 2 };
    static constexpr int kKinds = 3;

    // A storage server: no monitor warning box.
    static constexpr int kStorageServerType = 2301;
    static constexpr int kGridColumns = 22;
    static constexpr int kAnalogOutputs = 32;
    static constexpr int kIpOutputs = 64;
    static constexpr int kOutputFlags = 96;
    static constexpr int kRecordFlags = 64;
    static constexpr int kIpChannels = 64;
    // Segments a day an IP camera's editor takes; others take eight.
    static constexpr int kIpDeviceSegments = 4;
    static constexpr int kTemplatesPerGroup = 11;
    static constexpr int kPreviewWidth = 352;
    // The user role, where a list row keeps its flag index.
    static constexpr int kFlagRole = 32;

    // Handling bits.
    static constexpr uint32_t kMonitor = 0x1;
    static constexpr uint32_t kAudio = 0x2;
    static constexpr uint32_t kCenter = 0x4;
    static constexpr uint32_t kAlarmOut = 0x8;
    static constexpr uint32_t kEmail = 0x10;
    static constexpr uint32_t kFtp = 0x200;

    // What one page is, against the other two.
    struct SKindRow {
        Kind kind;
        int page;
        int editorOptions;  // showing, choosing and the default week
        int editTemplateOptions;
        int segmentType;
        DWORD holidayRead;
        DWORD holidayWrite;
        Kelo7310::tagOperationLog::LogType logType;
        const char* name;  // in messages and in the log
        bool ftpBox;
        bool recordList;
        bool area;  // cells or a rectangle drawn on the preview
        bool sensitivity;
        // A storage server has no monitor box: whether the bit is then
        // written as read rather than cleared.
        bool monitorAsReadOnStorageServer;
        int sliderMin;
        int sliderMax;
    };
    static const SKindRow& RowOf(Kind kind);
    static QString NameText(Kind kind);
    static QString SavedText();
    static QString FailedText(Kind kind);
    static QString CustomText();
    static QString ReadFailedText();
    static QString SensitivityText(int value);
    static Kelo7310::DeviceWeekConvert::TypeTable SegmentTypes(Kind kind);

    // The action boxes, by handling bit.
    struct SActions {
        bool monitor = false;
        bool audio = false;
        bool center = false;
        bool alarmOut = false;
        bool email = false;
        bool ftp = false;
    };
    static SActions ActionsOf(uint32_t handling);
    // The word from the boxes: the bits the page has a box for come from
    // the boxes, every other bit keeps what the device had set. `ftpOffered`
    // tells whether the motion page shows its FTP box.
    static uint32_t HandlingOf(Kind kind, int deviceType, bool ftpOffered, const SActions& boxes, uint32_t read);

    // The rows of the alarm-output list: the analog outputs the device has
    // ("A->n"), then its IP outputs by table entry, each with the flag it
    // stands for.
    struct SRow {
        QString text;
        int flag = 0;
    };
    static std::vector<SRow> OutputRows(const StreamConfigDeviceRecords::AlarmOutputs& outputs,
                                        const NET_DVR_IPPARACFG_V40& ip, int deviceType);
    static bool FlagSet(const BYTE (&flags)[kOutputFlags], int flag);
    // All clear, then the flag of each checked row.
    static void StoreOutputFlags(const std::vector<int>& checkedFlags, BYTE (&flags)[kOutputFlags]);

    // The record list: the analog cameras, then the IP channels that carry a
    // device, each with its channel number minus one; one no int holds (a
    // start near either end of int) is listed past the record's channels.
    static std::vector<SRow> RecordRows(int analogChannels, const NET_DVR_IPPARACFG_V40& ip);
    // A row past the record's channels is never checked.
    static bool RecordSet(const BYTE (&flags)[kRecordFlags], int index);
    static void StoreRecordFlags(const std::vector<int>& checkedIndexes, BYTE (&flags)[kRecordFlags]);

    // The motion grid of a preview with `rows` rows (18 PAL, 15 NTSC), row by
    // row; only a byte of 1 is a set cell. Storing touches only the grid's
    // bytes of the area.
    static QVector<bool> CellsOf(const NET_DVR_MOTION_V30& motion, int rows);
    static void StoreCells(const QVector<bool>& cells, int rows, NET_DVR_MOTION_V30& motion);

    // 255 is the slider's -1.
    static int SliderOfSensitivity(BYTE sensitivity);
    static BYTE SensitivityOfSlider(int value);

    // The tamper rectangle on the preview (device coordinates halved), and
    // back.
    static QRect RectOf(const NET_DVR_HIDEALARM_V30& tamper);
    static void StoreRect(const QRect& rect, NET_DVR_HIDEALARM_V30& tamper);
    static QRect WholeArea(int previewHeight);
    // A rectangle of the preview's list that holds no area.
    static QRect FreeRect() { return QRect(QPoint(0, 0), QPoint(0, 0)); }
    // The slider of a tamper record: its enable value, 1 when off.
    static int TamperSlider(const NET_DVR_HIDEALARM_V30& tamper);

    // The editor's week of a stored week, with the holiday row when given.
    static ScheduleWeek ShowWeek(Kind kind,
                                 const NET_DVR_SCHEDTIME (&week)[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30],
                                 const NET_DVR_HOLIDAY_HANDLE* holiday);
    // The editor's week into the stored week; the holiday day only when the
    // editor had a holiday row, so a handle it did not offer stays as read.
    static void StoreWeek(const ScheduleWeek& edited,
                          NET_DVR_SCHEDTIME (&week)[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30],
                          NET_DVR_HOLIDAY_HANDLE* holiday);
    // The week a detection just switched on starts from: all day.
    static void SetDefaultWeek(NET_DVR_SCHEDTIME (&week)[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30]);
    // The editor entry of a template match (-1 none, shown as "Custom").
    static int TemplateSlot(int match) { return match % kTemplatesPerGroup; }
    static int MaxSegments(bool ipDevice) {
        return ipDevice ? kIpDeviceSegments : Kelo7310::DeviceWeekConvert::kSegments;
    }

    // Where the handling and the week lie in each record.
    static NET_DVR_HANDLEEXCEPTION_V30& Handling(NET_DVR_MOTION_V30& r) { return r.struMotionHandleType; }
    static NET_DVR_HANDLEEXCEPTION_V30& Handling(NET_DVR_HIDEALARM_V30& r) { return r.strHideAlarmHandleType; }
    static NET_DVR_HANDLEEXCEPTION_V30& Handling(NET_DVR_VILOST_V30& r) { return r.strVILostHandleType; }
};

#endif
