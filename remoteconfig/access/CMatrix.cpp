#include "CMatrix.h"

#include <cstring>
#include <memory>
#include <vector>

#include "Public/DeviceVersionText.h"
#include "RecordAnswer.h"

namespace YKConfig {

namespace {

template <class Record>
void ZeroRecord(Record& record) {
    std::memset(&record, 0, sizeof(record));
}

template <class Record>
bool SameRecord(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// The SDK takes a writable file name; it only reads it.
std::vector<char> SdkFileName(const std::string& path) {
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    return name;
}

}  // namespace

CMatrix::CMatrix() { InitStru(); }

// The members go in reverse order: the log thread is stopped and joined
// before the upgrade and the lock go.
CMatrix::~CMatrix() = default;

void CMatrix::Init(int loginId) {
    if (loginId >= 0) {
        m_lUserID = loginId;
        m_bInit = true;
        m_deviceUpgrade.m_lUserID = loginId;
        InitStru();
        return;
    }
    m_deviceUpgrade.m_lUserID = m_lUserID;
    if (m_bInit) {
        InitStru();
    }
}

void CMatrix::InitStru() {
    m_bFetchDevice = m_bFetchNet = m_bFetchNat = m_bFetchAlarm = m_bFetchUser = m_bFetchAbility = true;
    m_bFirstSubsys = true;
    ZeroRecord(m_struSubsys);
    ZeroRecord(m_struAbility);
    ZeroRecord(m_struDevice);
    ZeroRecord(m_struNet);
    ZeroRecord(m_struNat);
    ZeroRecord(m_struAlarm);
    ZeroRecord(m_struUser);
}

bool CMatrix::SetUserID(int loginId) {
    if (loginId < 0) {
        return false;
    }
    m_lUserID = loginId;
    m_deviceUpgrade.m_lUserID = loginId;
    return true;
}

void CMatrix::Unbind() {
    ZUL_AutoLock lock(m_mutex);
    m_lUserID = -1;
    m_deviceUpgrade.m_lUserID = -1;
    m_bInit = false;
    InitStru();
}

// ---- cached reads ----

template <class Record>
bool CMatrix::ReadCached(bool& fetch, DWORD command, Record& cached, Record& out) {
    ZUL_AutoLock lock(m_mutex);
    if (m_lUserID < 0) {
        return false;
    }
    if (fetch) {
        // Read aside: a failed read may leave rubbish in the buffer, and the
        // copy is what the version texts and the next write compare with.
        // The aside starts empty: a device that answers part of the record
        // must not have the rest taken from the copy a write sends back.
        auto read = std::make_unique<Record>();
        ZeroRecord(*read);
        read->dwSize = sizeof(Record);
        DWORD returned = 0;
        if (!NET_DVR_GetDVRConfig(m_lUserID, command, NET_DVR_MATRIX_CHANNEL, read.get(), sizeof(Record), &returned)) {
            return false;
        }
        if (!RecordAnswer::Take(*read, returned)) {
            RecordAnswer::RecordShort(returned, RecordAnswer::StatedSize(*read), sizeof(Record));
            return false;
        }
        std::memcpy(&cached, read.get(), sizeof(Record));
        fetch = false;
    }
    std::memcpy(&out, &cached, sizeof(Record));
    return true;
}

bool CMatrix::GetMatrixInfo(NET_DVR_DEVICECFG_V40& info) {
    return ReadCached(m_bFetchDevice, NET_DVR_GET_DEVICECFG_V40, m_struDevice, info);
}

bool CMatrix::GetMatrixNetInfo(NET_DVR_NETCFG_V30& info) {
    return ReadCached(m_bFetchNet, NET_DVR_GET_NETCFG_V30, m_struNet, info);
}

bool CMatrix::GetMatrixNatInfo(tagNET_DVR_NATASSOCIATECFG& info) {
    return ReadCached(m_bFetchNat, NET_DVR_GET_NATASSOCIATECFG, m_struNat, info);
}

void CMatrix::RefetchNatInfo() {
    ZUL_AutoLock lock(m_mutex);
    m_bFetchNat = true;
}

bool CMatrix::GetMatrixAlarm(tagNET_DVR_VIDEOPLATFORMALARMCFG& info) {
    return ReadCached(m_bFetchAlarm, NET_DVR_GET_VIDEOPLATFORMALARMCFG, m_struAlarm, info);
}

bool CMatrix::GetMatrixUserInfo(NET_DVR_USER_V30& info) {
    return ReadCached(m_bFetchUser, NET_DVR_GET_USERCFG_V30, m_struUser, info);
}

bool CMatrix::GetAllSubsysInfo(tagNET_DVR_ALLSUBSYSTEMINFO_V40& info) {
    ZUL_AutoLock lock(m_mutex);
    if (m_lUserID < 0) {
        return false;
    }
    if (m_bFirstSubsys) {
        m_struSubsys.dwSize = sizeof(m_struSubsys);
        if (!NET_DVR_MatrixGetSubSystemInfo_V40(m_lUserID, &m_struSubsys)) {
            return false;
        }
        m_bFirstSubsys = false;
    }
    if (m_struSubsys.dwSize != 0) {
        std::memcpy(&info, &m_struSubsys, sizeof(info));
    }
    return true;
}

bool CMatrix::GetMatrixBility(tagNET_DVR_VIDEOPLATFORM_ABILITY_V40& info) {
    ZUL_AutoLock lock(m_mutex);
    if (m_lUserID < 0) {
        return false;
    }
    if (m_bFetchAbility) {
        auto read = std::make_unique<tagNET_DVR_VIDEOPLATFORM_ABILITY_V40>(m_struAbility);
        read->dwSize = sizeof(m_struAbility);
        if (!NET_DVR_GetDeviceAbility(m_lUserID, VIDEOPLATFORM_ABILITY_V40, nullptr, 0,
                                      reinterpret_cast<char*>(read.get()), sizeof(m_struAbility))) {
            return false;
        }
        std::memcpy(&m_struAbility, read.get(), sizeof(m_struAbility));
        m_bFetchAbility = false;
    }
    std::memcpy(&info, &m_struAbility, sizeof(info));
    return true;
}

// ---- writes ----

template <class Record>
bool CMatrix::WriteCached(DWORD command, Record& cached, const Record& in) {
    ZUL_AutoLock lock(m_mutex);
    if (m_lUserID < 0) {
        return false;
    }
    if (SameRecord(in, cached)) {
        return true;
    }
    if (!NET_DVR_SetDVRConfig(m_lUserID, command, NET_DVR_MATRIX_CHANNEL, const_cast<Record*>(&in), sizeof(Record))) {
        return false;
    }
    std::memcpy(&cached, &in, sizeof(Record));
    return true;
}

bool CMatrix::SetMatrixInfo(const NET_DVR_DEVICECFG_V40& info) {
    return WriteCached(NET_DVR_SET_DEVICECFG_V40, m_struDevice, info);
}

bool CMatrix::SetMatrixNetInfo(const NET_DVR_NETCFG_V30& info) {
    return WriteCached(NET_DVR_SET_NETCFG_V30, m_struNet, info);
}

bool CMatrix::SetMatrixNatInfo(const tagNET_DVR_NATASSOCIATECFG& info) {
    return WriteCached(NET_DVR_SET_NATASSOCIATECFG, m_struNat, info);
}

bool CMatrix::SetMatrixAlarm(const tagNET_DVR_VIDEOPLATFORMALARMCFG& info) {
    return WriteCached(NET_DVR_SET_VIDEOPLATFORMALARMCFG, m_struAlarm, info);
}

bool CMatrix::SetMatrixUser(const NET_DVR_USER_V30& info) {
    return WriteCached(NET_DVR_SET_USERCFG_V30, m_struUser, info);
}

bool CMatrix::SetAllSubsysInfo(const tagNET_DVR_ALLSUBSYSTEMINFO_V40& info) {
    ZUL_AutoLock lock(m_mutex);
    if (m_lUserID < 0) {
        return false;
    }
    if (SameRecord(info, m_struSubsys)) {
        return true;
    }
    tagNET_DVR_ALLSUBSYSTEMINFO_V40& sent = const_cast<tagNET_DVR_ALLSUBSYSTEMINFO_V40&>(info);
    if (!NET_DVR_MatrixSetSubSystemInfo_V40(m_lUserID, &sent)) {
        AbsOperationConfig::RecordSdkError();
        return false;
    }
    std::memcpy(&m_struSubsys, &info, sizeof(info));
    return true;
}

// ---- counts and texts ----

int CMatrix::GetSubsysNum() const {
    const tagNET_DVR_VIDEOPLATFORM_ABILITY_V40& a = m_struAbility;
    return a.byDecoderSubSystems + a.byEncoderSubSystems + a.byInputSubSystems + a.byCodecSubSystems +
           a.byAlarmSubSystems + a.byScreenSubSystems + a.byOutputSubSystems + a.bySpliceSubSystems +
           a.byBackupSubSystems;
}

int CMatrix::GetSubsysNum(int type) const {
    int count = 0;
    for (const NET_DVR_SUBSYSTEMINFO_V40& entry : m_struSubsys.struSubSystemInfo) {
        if (entry.bySubSystemType == type) {
            ++count;
        }
    }
    return count;
}

QString CMatrix::GetSoftVer() const {
    return QString::fromStdString(
        ConvertDeviceSoftwareVersionToStr(m_struDevice.dwSoftwareVersion, m_struDevice.dwSoftwareBuildDate));
}

// Both forms, as for the software; the build year printed the same way.
QString CMatrix::GetDspVer() const {
    return QString::fromStdString(
        ConvertDeviceSoftwareVersionToStr(m_struDevice.dwDSPSoftwareVersion, m_struDevice.dwDSPSoftwareBuildDate));
}

QString CMatrix::GetPanelVer() const { return QString("%1").arg(m_struDevice.dwPanelVersion); }

QString CMatrix::GetHardwareVer() const {
    return QString("0x%1").arg(QString::number(m_struDevice.dwHardwareVersion, 16));
}

// ---- device actions ----

bool CMatrix::ResetMatrix() {
    ZUL_AutoLock lock(m_mutex);
    return m_lUserID >= 0 && NET_DVR_RestoreConfig(m_lUserID);
}

bool CMatrix::RebootMatrix() {
    ZUL_AutoLock lock(m_mutex);
    return m_lUserID >= 0 && NET_DVR_RebootDVR(m_lUserID);
}

bool CMatrix::ImportConfigFile(std::string path) {
    if (m_lUserID < 0) {
        return false;
    }
    std::vector<char> name = SdkFileName(path);
    return NET_DVR_SetConfigFile(m_lUserID, name.data()) != FALSE;
}

bool CMatrix::ExportConfigFile(std::string path) {
    if (m_lUserID < 0) {
        return false;
    }
    std::vector<char> name = SdkFileName(path);
    if (NET_DVR_GetConfigFile(m_lUserID, name.data())) {
        return true;
    }
    AbsOperationConfig::RecordSdkError();
    return false;
}

}  // namespace YKConfig
