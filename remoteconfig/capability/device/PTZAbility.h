#ifndef YK_CONFIG_CAPABILITY_PTZABILITY_H
#define YK_CONFIG_CAPABILITY_PTZABILITY_H

// The PTZ capability of one channel (root PTZAbility): control kinds,
// patrols, presets, zoom-in, patterns, the park action and the timed tasks.
// Every class steps into its own element when the text has it there; a
// range makes its owner capable only when one of its limits is not 0. The
// camera image page reads parkAction, the picture and PTZ page and its
// timed-task dialog scheduleTask.
//
// The park action words the camera image page knows, kinds 0 to 7:
// "atuoScan" (spelt so), "frameScan", "randomScan", "patrol", "pattern",
// "preset", "panoramaScan", "verticalScan"; the timed task kinds 0 to 11:
// "close", "autoscan", "framescan", "randomscan", "patrol", "pattern",
// "preset", "panoramascan", "tiltscan", "periodreboot", "periodadjust",
// "auxoutput". Both lists are compared exactly.

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

class PTZControl : public CBaseCapability {
public:
    explicit PTZControl(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement controlType;
};

class Patrol : public CBaseCapability {
public:
    explicit Patrol(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxElement patrolNum;
    MinMaxElement presetNum;
    MinMaxElement dwellTime;
    MinMaxElement speed;
};

class Preset : public CBaseCapability {
public:
    explicit Preset(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxElement presetNum;
};

// Capable whenever its enabled element is there; enabled is set only by an
// opt of exactly "true" and never cleared.
class PTZZoomIn : public CBaseCapability {
public:
    explicit PTZZoomIn(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool enabled = false;
};

class Pattern : public CBaseCapability {
public:
    explicit Pattern(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement operateType;
    MinMaxElement patternID;
};

class ParkAction : public CBaseCapability {
public:
    explicit ParkAction(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxElement parkTime;
    OptElement actionType;
    MinMaxElement patrolID;
    MinMaxElement presetID;
    MinMaxElement patternID;
};

// The timed tasks (class and element spelt so); the number of periods a day
// never makes it capable on its own.
class SchduleTask : public CBaseCapability {
public:
    explicit SchduleTask(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement enable;
    unsigned int maxTimeNum = 0;
    MinMaxElement parkTime;
    OptElement actionType;
    MinMaxElement patrolID;
    MinMaxElement presetID;
    MinMaxElement patternID;
    MinMaxElement auxoutput;
};

// The document. Parse only adds: the request parses into the caller's
// document, whose owner empties it before each request.
class PTZAbility : public CBaseCapability {
public:
    explicit PTZAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    PTZControl ptzControl;
    Patrol patrol;
    Preset preset;
    PTZZoomIn ptzZoomIn;
    Pattern pattern;
    ParkAction parkAction;
    SchduleTask scheduleTask;
};

}  // namespace KELO_CORE_NS

#endif
