#include "NPlusOneAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

namespace {

bool ReadNPlusOneFlag(CBaseCapability& owner, CMarkupSTL& reader, const char* name, bool& member) {
    return ReadTrueText(owner, reader, name, member, TrueText::Assigns, CapableRule::OnPresence);
}

}  // namespace

WorkModeCfg::WorkModeCfg(const std::string& xml) { Parse(xml); }

void WorkModeCfg::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadIntegerOptions(*this, reader, "supportMode", supportMode, CapableRule::IfCapable);
    ReadNPlusOneFlag(*this, reader, "modeChangeReboot", modeChangeReboot);
}

AddOrDelDevice::AddOrDelDevice(const std::string& xml) { Parse(xml); }

void AddOrDelDevice::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadNPlusOneFlag(*this, reader, "supportIP", supportIP);
    ReadIntegerOptions(*this, reader, "addType", addType, CapableRule::IfCapable);
    ReadIntegerOptions(*this, reader, "delType", delType, CapableRule::IfCapable);
    ReadNPlusOneFlag(*this, reader, "supportBackupDisable", supportBackupDisable);
    ReadNPlusOneFlag(*this, reader, "supportPassword", supportPassword);
}

WorkingDeviceInfo::WorkingDeviceInfo(const std::string& xml) { Parse(xml); }

void WorkingDeviceInfo::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "linkStatus", linkStatus, CapableRule::IfCapable);
    ReadOptions(*this, reader, "workStatus", workStatus, CapableRule::IfCapable);
    ReadOptions(*this, reader, "backupStatus", backupStatus, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "syncProgress", syncProgress, CapableRule::OnPresence);
    ReadNPlusOneFlag(*this, reader, "supportSyncBeginTime", supportSyncBeginTime);
    ReadNPlusOneFlag(*this, reader, "supportSyncEndTime", supportSyncEndTime);
    ReadNPlusOneFlag(*this, reader, "supportSerialNumber", supportSerialNumber);
    ReadNPlusOneFlag(*this, reader, "supportSoftwareVersion", supportSoftwareVersion);
    ReadNPlusOneFlag(*this, reader, "supportDeviceType", supportDeviceType);
    ReadNPlusOneFlag(*this, reader, "supportGUID", supportGUID);
}

RedundantDeviceInfo::RedundantDeviceInfo(const std::string& xml) { Parse(xml); }

void RedundantDeviceInfo::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "workStatus", workStatus, CapableRule::IfCapable);
    ReadOptions(*this, reader, "backupStatus", backupStatus, CapableRule::IfCapable);
    ReadNPlusOneFlag(*this, reader, "supportBackupPort", supportBackupPort);
}

DeviceInfo::DeviceInfo(const std::string& xml) { Parse(xml); }

void DeviceInfo::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "nPlusOneType", nPlusOneType, CapableRule::IfCapable);
    ReadNPlusOneFlag(*this, reader, "supportIP", supportIP);
    ReadSubDocument(*this, reader, "WorkingDeviceInfo", workingDeviceInfo, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RedundantDeviceInfo", redundantDeviceInfo, CapableRule::IfCapable);
}

NPlusOneAbility::NPlusOneAbility(const std::string& xml) { Parse(xml); }

void NPlusOneAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "NPlusOneAbility");
    ReadSubDocument(*this, reader, "WorkModeCfg", workModeCfg, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "AddOrDelDevice", addOrDelDevice, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "DeviceInfo", deviceInfo, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
