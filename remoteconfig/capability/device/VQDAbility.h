#ifndef YK_CONFIG_CAPABILITY_VQDABILITY_H
#define YK_CONFIG_CAPABILITY_VQDABILITY_H

// The video quality diagnosis capability of a channel (root VQDAbility):
// the loop diagnosis with its diagnose types, and whether the device offers
// a manual diagnosis (the device window hides that page otherwise).

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The level range of each diagnose type, in the order of the result bits 1,
// 2, 4 ... 128 with which a manual diagnosis reports what it found.
class DiagnoseType : public CBaseCapability {
public:
    explicit DiagnoseType(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxElement blurLevel;
    MinMaxElement lumaLevel;
    MinMaxElement chromaLevel;
    MinMaxElement snowLevel;
    MinMaxElement streakLevel;
    MinMaxElement freezeLevel;
    MinMaxElement signalLoseLevel;
    MinMaxElement ptzLevel;
};

class VQDLoopDiagnose : public CBaseCapability {
public:
    explicit VQDLoopDiagnose(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    DiagnoseType diagnoseType;
    OptElement alarmHandleType;
    MinMaxElement sensitivity;
};

// Capable only when the device says "true", exactly.
class VQDManualDiagnose : public CBaseCapability {
public:
    explicit VQDManualDiagnose(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool enabled = false;
};

// The document. Parse only adds; the request parses into the caller's
// document, whose owner empties it first.
class VQDAbility : public CBaseCapability {
public:
    explicit VQDAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    VQDLoopDiagnose loopDiagnose;
    VQDManualDiagnose manualDiagnose;
};

}  // namespace KELO_CORE_NS

#endif
