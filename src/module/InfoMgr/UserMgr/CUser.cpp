#include "InfoMgr/UserMgr/CUser.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Log/logmodule.h"
#include "Public/CError.h"
#include "Public/CPasswordHash.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

namespace {

using UserPermisType = tagPermissionData::PermissionType;
using UserPermisCode = tagPermissionData;

constexpr std::array<UserPermisType, 18> enumOperatorPermis = {
    UserPermisCode::Preview,
    UserPermisCode::PTZControl,
    UserPermisCode::Snapshot,
    UserPermisCode::Record,
    UserPermisCode::CameraConfiguration,
    UserPermisCode::PlaybackRemoteFile,
    UserPermisCode::DownloadRemoteFile,
    UserPermisCode::RemoteRecord,
    UserPermisCode::VoiceTalk,
    UserPermisCode::SynchronizeTime,
    UserPermisCode::BackupLocalSnapshotFile,
    UserPermisCode::BackupLocalRecordFile,
    UserPermisCode::DeviceParameterConfiguration,
    UserPermisCode::Broadcast,
    UserPermisCode::SendEmail,
    UserPermisCode::Reserved201,
    UserPermisCode::Reserved202,
    UserPermisCode::SetRecordSchedule,
};
constexpr std::array<UserPermisType, 10> enumAdminOnlyPermis = {
    UserPermisCode::DeviceManagement,
    UserPermisCode::GroupManagement,
    UserPermisCode::StreamMediaServerManagement,
    UserPermisCode::NVRManagement,
    UserPermisCode::Reserved304,
    UserPermisCode::CloseSoftware,
    UserPermisCode::LocalParametersSettings,
    UserPermisCode::EmapParameterConfiguration,
    UserPermisCode::Reserved403,
    UserPermisCode::ImportExportConfiguration,
};
constexpr std::array<UserPermisType, 2> enumSuperAdminOnlyPermis = {UserPermisCode::OperatorAllLogs,
                                                                    UserPermisCode::OperatorAllUsers};

// Each level's list is the one below it with that level's own rights after
// it, so the order the permission editor shows stays the same at every level.
template <std::size_t A, std::size_t B>
constexpr std::array<UserPermisType, A + B> UserJoinPermis(const std::array<UserPermisType, A>& first,
                                                           const std::array<UserPermisType, B>& second) {
    std::array<UserPermisType, A + B> joined{};
    for (std::size_t i = 0; i < A; ++i) joined[i] = first[i];
    for (std::size_t i = 0; i < B; ++i) joined[A + i] = second[i];
    return joined;
}

constexpr auto enumAdminPermis = UserJoinPermis(enumOperatorPermis, enumAdminOnlyPermis);
constexpr auto enumSuperAdminPermis = UserJoinPermis(enumAdminPermis, enumSuperAdminOnlyPermis);
// A new administrator or super user is given everything the level may hold.
constexpr const auto& enumAdminDefaultPermis = enumAdminPermis;
constexpr const auto& enumSuperAdminDefaultPermis = enumSuperAdminPermis;
static_assert(enumAdminPermis.size() == 28 && enumSuperAdminPermis.size() == 30, "rights per level");

template <std::size_t N>
std::vector<UserPermisType> UserPermisList(const std::array<UserPermisType, N>& list) {
    return std::vector<UserPermisType>(list.begin(), list.end());
}

[[noreturn]] void UserThrowUnknownLevel() { throw CError(2, "用户类型未知"); }

bool UserIsGlobalPermission(UserPermisType type) {
    const int code = static_cast<int>(type);
    return (code >= 200 && code <= 203) || (code >= 300 && code <= 304) || (code >= 400 && code <= 404) ||
           code == 500 || code == 501;
}

// One row of the right on the target by the right's binding; nothing for a
// code without rows. False only when a row could not be written (a right
// already held counts as written).
bool UserInsertOne(unsigned int userLSH, UserPermisType type, unsigned int target) {
    if (tagPermissionData::IsCameraPermission(type)) {
        return CPermissionDataProcess::InsertPermisWithStreamLSH(userLSH, type, target);
    }
    if (tagPermissionData::IsDevicePermission(type)) {
        return CPermissionDataProcess::InsertPermisWithDeviceLSH(userLSH, type, target) ||
               CPermissionDataProcess::HasPermisWithDeviceLSH(userLSH, type, target);
    }
    if (UserIsGlobalPermission(type)) {
        return CPermissionDataProcess::InsertPermis(userLSH, type) || CPermissionDataProcess::HasPermis(userLSH, type);
    }
    return true;
}

// Grants every type on every camera and device, in one transaction.
void SetPermises(const std::vector<UserPermisType>& types, unsigned int userLSH) {
    if (types.empty()) {
        return;
    }
    std::vector<unsigned int> streamKeys;
    std::vector<CHandle<CGroup>> groups;
    CSingleton<CGroupMgr>::Instance()->GetAllGroups(groups);
    for (const CHandle<CGroup>& group : groups) {
        std::vector<CHandle<CStream>> streams;
        group->GetAllStreams(streams);
        for (const CHandle<CStream>& stream : streams) {
            streamKeys.push_back(stream->GetLSH());
        }
    }
    std::vector<unsigned int> deviceKeys;
    std::vector<CHandle<CDevice>> devices;
    CSingleton<CDeviceMgr>::Instance()->GetAllDevices(devices);
    for (const CHandle<CDevice>& device : devices) {
        deviceKeys.push_back(device->GetLSH());
    }

    CDBTransaction transaction;
    for (const UserPermisType type : types) {
        if (tagPermissionData::IsCameraPermission(type)) {
            for (const unsigned int key : streamKeys) {
                UserInsertOne(userLSH, type, key);
            }
        } else if (tagPermissionData::IsDevicePermission(type)) {
            for (const unsigned int key : deviceKeys) {
                UserInsertOne(userLSH, type, key);
            }
        } else {
            UserInsertOne(userLSH, type, CUser::s_uNoneParam);
        }
    }
    transaction.Commit();
}

}  // namespace

CUser::CUser(const tagUserData& data) : m_data(data) {}

std::string CUser::GetName() const { return FieldText(m_data.Name); }

bool CUser::Save(const tagUserData& before) {
    if (CUserDataProcess::Update(m_data)) {
        return true;
    }
    // Memory keeps what the table keeps, so a refused change is not shown
    // as made.
    m_data = before;
    return false;
}

bool CUser::SetName(const std::string& name) {
    const std::string cut = name.substr(0, sizeof(m_data.Name) - 1);
    if (cut.empty() || cut == GetName() || CSingleton<CUserMgr>::Instance()->FindUserByName(cut) != nullptr) {
        return false;
    }
    const tagUserData before = m_data;
    CopyFieldText(m_data.Name, cut);
    return Save(before);
}

bool CUser::SetPassword(const std::string& password) {
    if (password.empty() || CheckPassword(password)) {
        return false;
    }
    // The table hashes a record's password that is not the stored hash, and
    // hands the new hash back into the record.
    const tagUserData before = m_data;
    CopyFieldText(m_data.Password, password);
    return Save(before);
}

bool CUser::SetUserLevel(UserLevel level) {
    if (m_data.Type == tagUserData::SuperAdmin || level == tagUserData::SuperAdmin) {
        return false;
    }
    if (level != tagUserData::Admin && level != tagUserData::Operator) {
        // A level no check knows would make every later check of this user throw.
        return false;
    }
    if (level == m_data.Type) {
        return true;
    }
    const tagUserData before = m_data;
    m_data.Type = level;
    if (!Save(before)) {
        return false;
    }
    if (level == tagUserData::Operator) {
        for (const PermissionType type : enumAdminOnlyPermis) {
            CPermissionDataProcess::DeletePermis(m_data.LSH, type);
        }
    }
    return true;
}

void CUser::SetLastLoginTime(long now, bool countLogin) {
    if (now < m_data.LastLoginTime) {
        KELO_LOG(ERR,
                 "[tq][CUser::SetLastLoginTime]Login time error, current time is earlier than the last login time! "
                 "[%d] [%d]",
                 static_cast<int>(now), static_cast<int>(m_data.LastLoginTime));
        return;
    }
    m_data.LastLoginTime = now;
    if (countLogin) {
        ++m_data.LoginTimes;
    }
    CUserDataProcess::Update(m_data);
}

bool CUser::CheckPassword(const std::string& password) const {
    return CUserDataProcess::CheckPassword(FieldText(m_data.Password), password);
}

void CUser::RehashIfClear() {
    if (!CPasswordHash::IsHash(FieldText(m_data.Password))) {
        CUserDataProcess::Update(m_data);
    }
}

bool CUser::VerifyPermis(PermissionType type, unsigned int target) const {
    if (m_data.Type == tagUserData::SuperAdmin) {
        return true;
    }
    if (!HasDefaultPermises(m_data.Type, type)) {
        return false;
    }
    if (tagPermissionData::IsCameraPermission(type)) {
        return CPermissionDataProcess::HasPermisWithStreamLSH(m_data.LSH, type, target);
    }
    if (tagPermissionData::IsDevicePermission(type)) {
        return CPermissionDataProcess::HasPermisWithDeviceLSH(m_data.LSH, type, target);
    }
    if (UserIsGlobalPermission(type)) {
        return CPermissionDataProcess::HasPermis(m_data.LSH, type);
    }
    return false;
}

void CUser::GetAssignedPermises(std::vector<tagPermissionWrap>& rights) const {
    rights.clear();
    if (m_data.Type == tagUserData::SuperAdmin) {
        return;
    }
    CPermissionDataProcess::SelectByUserLSH(rights, m_data.LSH);
}

int CUser::SetAssignedPermises(const std::vector<tagPermissionWrap>& rights) {
    CDBTransaction transaction;
    bool written = CPermissionDataProcess::Delete(m_data.LSH);
    for (const tagPermissionWrap& wrap : rights) {
        if (m_data.Type == tagUserData::SuperAdmin || !HasDefaultPermises(m_data.Type, wrap.PermissionType)) {
            continue;
        }
        if (wrap.Targets.empty()) {
            written = UserInsertOne(m_data.LSH, wrap.PermissionType, s_uNoneParam) && written;
        }
        for (const unsigned int target : wrap.Targets) {
            written = UserInsertOne(m_data.LSH, wrap.PermissionType, target) && written;
        }
    }
    // Half a list would leave the user with rights nobody chose.
    if (!written) {
        transaction.Rollback();
        return 1;
    }
    return transaction.Commit() ? 0 : 2;
}

void CUser::DelAllPermises() { CPermissionDataProcess::Delete(m_data.LSH); }

bool CUser::SetPermis(PermissionType type, unsigned int target) {
    if (m_data.Type == tagUserData::SuperAdmin || !HasDefaultPermises(m_data.Type, type)) {
        return false;
    }
    UserInsertOne(m_data.LSH, type, target);
    return true;
}

bool CUser::DelPermis(PermissionType type, unsigned int target) {
    if (m_data.Type == tagUserData::SuperAdmin || !HasDefaultPermises(m_data.Type, type)) {
        return false;
    }
    if (tagPermissionData::IsCameraPermission(type)) {
        CPermissionDataProcess::DeletePermisWithStreamLSH(m_data.LSH, type, target);
    } else if (tagPermissionData::IsDevicePermission(type)) {
        CPermissionDataProcess::DeletePermisWithDeviceLSH(m_data.LSH, type, target);
    } else if (UserIsGlobalPermission(type)) {
        CPermissionDataProcess::DeletePermis(m_data.LSH, type);
    }
    return true;
}

void CUser::SetAllPermises() { SetPermises(DefaultPermisTypes(m_data.Type), m_data.LSH); }

void CUser::SetDefaultPermises() {
    DelAllPermises();
    SetPermises(DefaultGivenPermisTypes(m_data.Type), m_data.LSH);
}

std::vector<CUser::PermissionType> CUser::DefaultPermisTypes(UserLevel level) {
    switch (level) {
        case tagUserData::SuperAdmin:
            return UserPermisList(enumSuperAdminPermis);
        case tagUserData::Admin:
            return UserPermisList(enumAdminPermis);
        case tagUserData::Operator:
            return UserPermisList(enumOperatorPermis);
    }
    UserThrowUnknownLevel();
}

// An operator is given nothing; the two other levels get all they may hold.
std::vector<CUser::PermissionType> CUser::DefaultGivenPermisTypes(UserLevel level) {
    switch (level) {
        case tagUserData::SuperAdmin:
            return UserPermisList(enumSuperAdminDefaultPermis);
        case tagUserData::Admin:
            return UserPermisList(enumAdminDefaultPermis);
        case tagUserData::Operator:
            return {};
    }
    UserThrowUnknownLevel();
}

bool CUser::HasDefaultPermises(UserLevel level, PermissionType type) {
    std::vector<PermissionType> types;
    if (level == tagUserData::Admin) {
        types = UserPermisList(enumAdminPermis);
    } else if (level == tagUserData::Operator) {
        types = UserPermisList(enumOperatorPermis);
    } else {
        UserThrowUnknownLevel();
    }
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace Kelo7310
