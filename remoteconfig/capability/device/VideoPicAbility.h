#ifndef YK_CONFIG_CAPABILITY_VIDEOPICABILITY_H
#define YK_CONFIG_CAPABILITY_VIDEOPICABILITY_H

// The video picture capability of one channel (root VideoPicAbility): the
// on-screen display, motion, video loss and tamper detection, privacy masks,
// the input effects, the logo overlay and the picture position. The OSD,
// privacy, picture and channel event pages of the library and the program's
// camera settings view read it; each fetches its own copy per channel.
//
// Both builds compile these classes. The program's camera settings view
// reads the older form of the detections: its motion detection lists the
// alarm outputs and record channels it triggers and has no expert areas,
// grid sensitivity or motion display; its video loss and tamper detections
// list their alarm outputs. The members are the union of both forms; only
// what Parse looks up differs.

#include "CBaseCapability.h"
#include "EnabledFlagElement.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <string>
#include <type_traits>

namespace KELO_CORE_NS {

inline constexpr char kRootVideoFormatP[] = "VideoFormatP";
inline constexpr char kRootVideoFormatN[] = "VideoFormatN";
inline constexpr char kRootAutoSwitch[] = "AutoSwitch";
inline constexpr char kRootScheduleSwitch[] = "ScheduleSwitch";
inline constexpr char kRootPAL[] = "PAL";
inline constexpr char kRootNTSC[] = "NTSC";
inline constexpr char kRootHideArea[] = "HideArea";
inline constexpr char kRootPrivacyMaskArea[] = "PrivacyMaskArea";
inline constexpr char kRootChannelName[] = "ChannelName";
inline constexpr char kRootWeek[] = "Week";

// The rows and columns of the motion grid in one video format.
template <const char* Root>
class VideoFormat : public CBaseCapability {
public:
    explicit VideoFormat(const std::string& xml = std::string()) { Parse(xml); }
    void Parse(const std::string& xml);

    unsigned int rowGranularity = 0;
    unsigned int columnGranularity = 0;
};
using VideoFormatP = VideoFormat<kRootVideoFormatP>;
using VideoFormatN = VideoFormat<kRootVideoFormatN>;

class Grid : public CBaseCapability {
public:
    explicit Grid(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    VideoFormatP videoFormatP;
    VideoFormatN videoFormatN;
};

// The begin and end times offered for the day period of scheduled
// day/night switching (root TimeSchedule).
class Time : public CBaseCapability {
public:
    explicit Time(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement beginTime;
    OptElement endTime;
};

// Limits of an expert area without day/night switching.
class Off : public CBaseCapability {
public:
    explicit Off(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxElement objectAreaProportion;
    MinMaxElement sensitivityLevel;
};

namespace VideoPicDetail {
struct NoTimeSchedule {};
// Scheduled switching adds the times of its day period, read last.
struct WithTimeSchedule {
    Time timeSchedule;
};
}  // namespace VideoPicDetail

// The day and night limits of an expert area under automatic or scheduled
// switching.
template <const char* Root, bool kScheduled>
class DayNightSwitch
    : public CBaseCapability,
      public std::conditional_t<kScheduled, VideoPicDetail::WithTimeSchedule, VideoPicDetail::NoTimeSchedule> {
public:
    explicit DayNightSwitch(const std::string& xml = std::string()) { Parse(xml); }
    void Parse(const std::string& xml);

    OptElement supportType;
    MinMaxElement dayObjectAreaProportion;
    MinMaxElement daySensitivityLevel;
    MinMaxElement nightObjectAreaProportion;
    MinMaxElement nightSensitivityLevel;
};
using AutoSwitch = DayNightSwitch<kRootAutoSwitch, false>;
using ScheduleSwitch = DayNightSwitch<kRootScheduleSwitch, true>;

// The expert areas of motion detection and their day/night settings.
class Area : public CBaseCapability {
public:
    explicit Area(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxElement areaNo;
    OptElement switchDayNightSet;
    Off off;
    AutoSwitch autoSwitch;
    ScheduleSwitch scheduleSwitch;
};

// The sensitivity of the grid (normal) mode (root NormalSensitivity).
class NormalSensitivityLevel : public CBaseCapability {
public:
    explicit NormalSensitivityLevel(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxElement level;
    unsigned int step = 0;
    bool offStatus = false;
};

class MotionDetection : public CBaseCapability {
public:
    explicit MotionDetection(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement regionType;
    Grid grid;
    Area area;  // library only
    MinMaxElement sensitivityLevel;
    NormalSensitivityLevel normalSensitivity;  // library only
    unsigned int alarmTime = 0;
    OptElement alarmHandleType;
    OptElement displayMotion;   // library only
    OptElement trigAlarmOut;    // program only
    OptElement trigRecordChan;  // program only
};

class VILostDetection : public CBaseCapability {
public:
    explicit VILostDetection(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    unsigned int alarmTime = 0;
    OptElement alarmHandleType;
    OptElement trigAlarmOut;  // program only
};

// The coordinate limits of an area in a picture of one video format.
template <const char* Root>
class AreaLimits : public CBaseCapability {
public:
    explicit AreaLimits(const std::string& xml = std::string()) { Parse(xml); }
    void Parse(const std::string& xml);

    MinMaxElement areaX;
    MinMaxElement areaY;
};
using PAL = AreaLimits<kRootPAL>;
using NTSC = AreaLimits<kRootNTSC>;

// A tamper or privacy mask area: its number and its limits in both formats.
template <const char* Root>
class PictureArea : public CBaseCapability {
public:
    explicit PictureArea(const std::string& xml = std::string()) { Parse(xml); }
    void Parse(const std::string& xml);

    unsigned int id = 0;
    PAL pal;
    NTSC ntsc;
};
using HideArea = PictureArea<kRootHideArea>;
using PrivacyMaskArea = PictureArea<kRootPrivacyMaskArea>;

class HideDetection : public CBaseCapability {
public:
    explicit HideDetection(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    unsigned int hideAreaNum = 0;
    HideArea hideArea;
    OptElement sensitivity;
    unsigned int alarmTime = 0;
    OptElement alarmHandleType;
    OptElement trigAlarmOut;  // program only
};

// Whether the OSD shows the channel name and the week day.
using ChannelName = EnabledFlagElement<kRootChannelName>;
using Week = EnabledFlagElement<kRootWeek>;

// The on-screen display. Nothing is read without the root OSD. The date
// formats are kept as the codes "0" to "8" of their patterns; a second Parse
// appends its codes to those already held.
class OSD : public CBaseCapability {
public:
    explicit OSD(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    ChannelName channelName;
    Week week;
    OptElement osdType;
    OptElement osdAttrib;
    OptElement osdHourType;
    OptElement fontSize;
};

class PrivacyMask : public CBaseCapability {
public:
    explicit PrivacyMask(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    unsigned int privacyMaskAreaNum = 0;
    PrivacyMaskArea privacyMaskArea;
};

// The adjustable picture parameters. The contrast limits are filled but
// never count for the element: a device that lists contrast alone offers no
// effect settings.
class VideoInputEffect : public CBaseCapability {
public:
    explicit VideoInputEffect(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement mode;
    MinMaxElement bright;
    MinMaxElement contrast;
    MinMaxElement saturation;
    MinMaxElement hue;
    MinMaxElement sharpness;
    MinMaxElement denoising;
    bool notSupport = false;
};

class LogoOverlay : public CBaseCapability {
public:
    explicit LogoOverlay(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement logoFormat;
    MinMaxElement logoWidth;
    MinMaxElement logoHeight;
};

class PicAdjust : public CBaseCapability {
public:
    explicit PicAdjust(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxElement leftAdjustParam;
    MinMaxElement rightAdjustParam;
    MinMaxElement upAdjustParam;
    MinMaxElement downAdjustParam;
};

// The document. Parse only adds; the request empties the caller's document
// before it parses the device's answer.
class VideoPicAbility : public CBaseCapability {
public:
    explicit VideoPicAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    unsigned int channelNO = 0;
    OSD osd;
    MotionDetection motionDetection;
    VILostDetection viLostDetection;
    HideDetection hideDetection;
    PrivacyMask privacyMask;
    VideoInputEffect videoInputEffect;
    LogoOverlay logoOverlay;
    PicAdjust picAdjust;
};

}  // namespace KELO_CORE_NS

#endif
