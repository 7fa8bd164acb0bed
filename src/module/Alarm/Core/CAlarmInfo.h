#ifndef KELO_MODULE_ALARM_CORE_CALARMINFO_H
#define KELO_MODULE_ALARM_CORE_CALARMINFO_H

#include <memory>
#include <string>

namespace Kelo7310 {

// The alarm types; each has one record class, and the numbers are also the
// log type of the local alarm log. 11 is not used.
struct AlarmType {
    enum Type {
        Semaphore = 0,
        HDDFull = 1,
        SignalLoss = 2,
        MotionDetection = 3,
        HDDNotFormatted = 4,
        HDDReadAndWriteFailed = 5,
        MaskAlarm = 6,
        VideoStandardNotMatch = 7,
        IllegalAccess = 8,
        VidoSignalExcepted = 9,
        RecordExcepted = 10,
        RaidExcepted = 12,
        ResolutionNotMatch = 13,
        VcaTraversePlane = 901,
        VcaIntrusion = 904,
        UploadFaceSnap = 1001,
        Defocus = 1101,
        SceneChange = 1102,
        AudioException = 1201,
        AudioMutation = 1202,
    };
};

// One alarm of one device or storage server, optionally of one channel, as
// the alarm core passes it around. Records come from per-class pools and are
// shared as std::shared_ptr<CAlarmInfo> whose deleter is the class's static
// Destruct; they are never changed after construction, so any thread may
// read them without a lock.
class CAlarmInfo {
public:
    // What the device key names; the alarm log files the key by it.
    enum Source {
        Device = 0,
        NVR = 1,
        Decoder = 2,
    };

    static constexpr unsigned int kNoChannel = 0xFFFFFFFFu;

    // Records go back to their pool through Destruct, never through delete.
    virtual ~CAlarmInfo() = default;

    virtual AlarmType::Type GetAlarmType() const = 0;
    virtual unsigned int GetDeviceLSH() const { return m_nDeviceLSH; }
    // kNoChannel for device records and for alarm inputs linked to no channel.
    virtual unsigned int GetChannelLSH() const { return kNoChannel; }
    // Seconds since 1970 UTC at which the client made the first record of the
    // alarm; a duplicate keeps it.
    virtual long GetAlarmTime() const { return m_tAlarmTime; }
    // The type's display name, owned by the core string table for the life of
    // the process; empty for the newer types until the application sets them.
    virtual const char* GetContent() const = 0;
    // A copy from the same pool, released with CAlarmInfo::Destruct. Throws
    // std::bad_alloc.
    virtual CAlarmInfo* Duplicate() const = 0;

    Source GetSource() const { return m_eSource; }
    const std::string& GetDetail() const { return m_strDetail; }

    // Releases a record of any class through the class of its type; false for
    // null or a type without a class (then nothing is released).
    static bool Destruct(CAlarmInfo* alarm);

    // The display name of a type, "" for a value without a class.
    static const char* ContentOf(AlarmType::Type type);
    // Replaces the display name of a type in the core string table, cut to
    // 256 bytes; for the application's start-up, before the core runs.
    static void SetContent(AlarmType::Type type, const char* text);

protected:
    CAlarmInfo(Source source, unsigned int deviceLSH, long alarmTime, const std::string& detail)
        : m_eSource(source), m_nDeviceLSH(deviceLSH), m_tAlarmTime(alarmTime), m_strDetail(detail) {}
    CAlarmInfo(const CAlarmInfo&) = default;
    CAlarmInfo& operator=(const CAlarmInfo&) = delete;

    // The client's clock in whole seconds, the time of a new record.
    static long Now();

    Source m_eSource;
    unsigned int m_nDeviceLSH;
    long m_tAlarmTime;
    std::string m_strDetail;
};

// Shares a record just made by its class's Construct, with that class's
// Destruct as the deleter.
template <class T>
std::shared_ptr<CAlarmInfo> ShareAlarm(T* record) {
    return std::shared_ptr<CAlarmInfo>(record, &T::Destruct);
}

}  // namespace Kelo7310

#endif
