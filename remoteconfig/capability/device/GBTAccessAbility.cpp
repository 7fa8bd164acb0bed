#include "GBTAccessAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

GBTAccessCfg::GBTAccessCfg(const std::string& xml) { Parse(xml); }

void GBTAccessCfg::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "GBT28181AccessCfg");
    ReadOptions(*this, reader, "enable", enable, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "localSipPort", localSipPort, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "serverIDLen", serverIDLen, CapableRule::Never);
    ReadMinMaxAttributes(*this, reader, "serverDomainLen", serverDomainLen, CapableRule::OnPresence);
    ReadOptions(*this, reader, "addressType", addressType, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "serverSipPort", serverSipPort, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "sipUserNameLen", sipUserNameLen, CapableRule::Never);
    ReadMinMaxAttributes(*this, reader, "sipAuthenticateIDLen", sipAuthenticateIDLen, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "SipAuthenticatePasswdLen", sipAuthenticatePasswdLen, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "registerValid", registerValid, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "heartbeatInterval", heartbeatInterval, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "maxHeartbeatTimeOut", maxHeartbeatTimeOut, CapableRule::OnPresence);
    ReadOptions(*this, reader, "streamType", streamType, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "cameraNoCompressionIDLen", cameraNoCompressionIDLen, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "alarmInputCompressionIDLen", alarmInputCompressionIDLen, CapableRule::Never);
}

GBTAccessAbility::GBTAccessAbility(const std::string& xml) { Parse(xml); }

void GBTAccessAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "GBT28181AccessAbility");
    ReadSubDocument(*this, reader, "GBT28181AccessCfg", gbtAccessCfg, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
