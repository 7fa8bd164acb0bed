#ifndef YK_CONFIG_CAPABILITY_EVENTABILITY_H
#define YK_CONFIG_CAPABILITY_EVENTABILITY_H

// The event capability document of a channel (root EventAbility): exception
// handling, alarm inputs and outputs, face, audio exception, defocus and
// scene change detection, and the smart detections (tracking, line
// crossing, field and VCA detection). The device window hides its event
// pages by these flags; the exception, linkage, channel event and VCA pages
// size their lists and schedules by them.

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

class ExceptionAlarm : public CBaseCapability {
public:
    explicit ExceptionAlarm(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement exceptionType;
    OptElement alarmHandleType;
};

// alarmTime: the arming periods a day of the schedule; -1 while the device
// has not said.
class AlarmIn : public CBaseCapability {
public:
    explicit AlarmIn(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    int alarmTime = -1;
    OptElement alarmHandleType;
};

class AlarmOut : public CBaseCapability {
public:
    explicit AlarmOut(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    int alarmTime = -1;
    OptElement pulseDuration;
};

class FaceDetection : public CBaseCapability {
public:
    explicit FaceDetection(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool detectFaceEnable = false;
    MinMaxElement detectFaceSensitive;
    OptElement alarmHandleType;
    unsigned int alarmTime = 0;
    bool triggerRecord = false;
};

// The audio exception criteria of VoiceDetection.
class Abnormal : public CBaseCapability {
public:
    explicit Abnormal(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxElement sensitivityLevel;
    OptElement audioMode;
    OptElement enable;
    MinMaxElement threshold;
};

// Audio exception detection.
class VoiceDetection : public CBaseCapability {
public:
    explicit VoiceDetection(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement enable;
    Abnormal abnormal;
    unsigned int alarmTime = 0;
    OptElement alarmHandleType;
};

// The device calls the element DefousDetection.
class DefocusDetection : public CBaseCapability {
public:
    explicit DefocusDetection(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement enable;
    OptElement alarmHandleType;
};

class SceneChangeDetection : public CBaseCapability {
public:
    explicit SceneChangeDetection(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement enable;
    MinMaxElement sensitiveLevel;
    unsigned int alarmTime = 0;
    OptElement alarmHandleType;
    bool sceneChangeDetectionRecord = false;
};

class Track : public CBaseCapability {
public:
    explicit Track(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement trackEnable;
    bool manualTrace = false;
};

// What one alert line of line crossing offers.
class AlertLine : public CBaseCapability {
public:
    explicit AlertLine(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    unsigned int id = 0;
    OptElement crossDirection;
    MinMaxElement sensitivityLevel;
};

// Line crossing. supportLogNotCfg: the device only logs line crossing and
// the pages treat it as not configurable.
class TraversingVirtualPlane : public CBaseCapability {
public:
    explicit TraversingVirtualPlane(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement enable;
    unsigned int alertlineNum = 0;
    AlertLine alertLine;
    unsigned int alarmTime = 0;
    OptElement alarmHandleType;
    unsigned int holidayTimeSlotNum = 0;
    bool supportLogNotCfg = false;
};

// One intrusion region of field detection (the device's spelling).
class Intrusiongion : public CBaseCapability {
public:
    explicit Intrusiongion(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    unsigned int id = 0;
    MinMaxElement regionNum;
    MinMaxElement duration;
    MinMaxElement sensitivityLevel;
    MinMaxElement rate;
};

class FieldDetection : public CBaseCapability {
public:
    explicit FieldDetection(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement enable;
    unsigned int intrusiongionNum = 0;
    Intrusiongion intrusiongion;
    unsigned int alarmTime = 0;
    OptElement alarmHandleType;
    unsigned int holidayTimeSlotNum = 0;
};

class VCADetection : public CBaseCapability {
public:
    explicit VCADetection(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement enable;
    unsigned int alarmTime = 0;
    OptElement alarmHandleType;
    bool preset = false;
    bool cruise = false;
    bool ptzTrack = false;
};

// The document. Parse only adds and clears no flag: the pages and the hub
// assign one built from an empty text before they fill a used one again.
class EventAbility : public CBaseCapability {
public:
    explicit EventAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    int channelNO = -1;
    ExceptionAlarm exceptionAlarm;
    AlarmIn alarmIn;
    AlarmOut alarmOut;
    FaceDetection faceDetection;
    TraversingVirtualPlane traversingVirtualPlane;
    FieldDetection fieldDetection;
    VoiceDetection voiceDetection;
    DefocusDetection defocusDetection;
    SceneChangeDetection sceneChangeDetection;
    Track track;
    VCADetection vcaDetection;
};

}  // namespace KELO_CORE_NS

#endif
