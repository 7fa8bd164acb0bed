#include "Users/CUserPerModel.h"

#include <QHeaderView>
#include <QTreeView>

#include <algorithm>

#include "ResourceModel/CModelManager.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "Public/CSingleton.h"
#include "ResourceModel/CGroupModel.h"
#include "BusinessRelated/UserLevelToString.h"

using Kelo7310::tagPermissionData;
using Kelo7310::tagPermissionWrap;
using Kelo7310::tagUserData;

namespace {

const unsigned int kPerModelNoTarget = 0xFFFFFFFFu;

}  // namespace

CUserPerModel::CUserPerModel(QTreeView* view, bool checkable) : QStandardItemModel(view), m_bCheckable(checkable) {
    setColumnCount(1);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    if (view != nullptr && view->header() != nullptr) {
        view->header()->setSectionsClickable(checkable);
    }
}

std::vector<unsigned int> CUserPerModel::AllStreamKeys() {
    auto* groups = qobject_cast<CGroupModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel));
    return groups != nullptr ? groups->GetAllStreamsLsh() : std::vector<unsigned int>();
}

std::vector<unsigned int> CUserPerModel::AllDeviceKeys() {
    std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> devices;
    Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetAllDevices(devices);
    std::vector<unsigned int> keys;
    for (auto& device : devices) {
        if (!device.Empty()) {
            keys.push_back(device->GetLSH());
        }
    }
    return keys;
}

void CUserPerModel::RemoveAllRows(QStandardItemModel* model) {
    if (model->rowCount() > 0) {
        model->removeRows(0, model->rowCount());
    }
}

QStandardItem* CUserPerModel::NewRow(const QString& name, bool checkable) {
    auto* item = new QStandardItem(name);
    item->setEditable(false);
    item->setCheckable(checkable);
    item->setToolTip(name);
    return item;
}

void CUserPerModel::ReLoad(Kelo7310::CUser* user) {
    RemoveAllRows(this);
    if (user == nullptr) {
        m_vecPermission.clear();
        return;
    }
    const std::vector<PermissionType> types = Kelo7310::CUser::DefaultPermisTypes(user->GetUserLevel());
    m_vecPermission.clear();
    user->GetAssignedPermises(m_vecPermission);
    for (const PermissionType type : types) {
        const QString name = PermissionTypeToString(type);
        if (name.isEmpty()) {
            continue;
        }
        QStandardItem* item = NewRow(name, m_bCheckable);
        // Set before the row is in the model: a load is no change.
        item->setCheckState(HasPerType(type, kPerModelNoTarget) ? Qt::Checked : Qt::Unchecked);
        appendRow(item);
    }
}

void CUserPerModel::ReLoad(Kelo7310::CUser*, UserLevel level) {
    ReLoadDefaults(level, level == tagUserData::SuperAdmin || level == tagUserData::Admin, m_bCheckable);
}

void CUserPerModel::ReLoad(UserLevel level) { ReLoadDefaults(level, level == tagUserData::Admin, true); }

void CUserPerModel::ReLoadDefaults(UserLevel level, bool grant, bool checkable) {
    RemoveAllRows(this);
    m_vecPermission.clear();
    const std::vector<PermissionType> types = Kelo7310::CUser::DefaultPermisTypes(level);
    const std::vector<unsigned int> streams = AllStreamKeys();
    const std::vector<unsigned int> devices = AllDeviceKeys();
    for (const PermissionType type : types) {
        const QString name = PermissionTypeToString(type);
        if (name.isEmpty()) {
            continue;
        }
        QStandardItem* item = NewRow(name, checkable);
        appendRow(item);
        bool granted = false;
        if (grant && !HasPerType(type, kPerModelNoTarget)) {
            if (tagPermissionData::IsCameraPermission(type)) {
                granted = !streams.empty();
                if (granted) {
                    m_vecPermission.push_back({type, streams});
                }
            } else if (tagPermissionData::IsDevicePermission(type)) {
                granted = !devices.empty();
                if (granted) {
                    m_vecPermission.push_back({type, devices});
                }
            } else {
                granted = true;
                m_vecPermission.push_back({type, {}});
            }
        }
        // After the append: a checked row reports its change as a click
        // would, and the dialog reacts to it.
        item->setCheckState(granted ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<tagPermissionWrap>::iterator CUserPerModel::FindWrap(PermissionType type) {
    return std::find_if(m_vecPermission.begin(), m_vecPermission.end(),
                        [type](const tagPermissionWrap& wrap) { return wrap.PermissionType == type; });
}

bool CUserPerModel::HasPerType(PermissionType type, unsigned int target) const {
    for (const tagPermissionWrap& wrap : m_vecPermission) {
        if (wrap.PermissionType != type) {
            continue;
        }
        if (target == kPerModelNoTarget ||
            std::find(wrap.Targets.begin(), wrap.Targets.end(), target) != wrap.Targets.end()) {
            return true;
        }
    }
    return false;
}

void CUserPerModel::OnAddAllUserPermission(PermissionType type, std::vector<unsigned int> targets) {
    if (targets.empty()) {
        return;
    }
    auto wrap = FindWrap(type);
    if (wrap != m_vecPermission.end()) {
        wrap->Targets = std::move(targets);
    } else {
        m_vecPermission.push_back({type, std::move(targets)});
    }
}

void CUserPerModel::OnRemoveAllUserPermission(PermissionType type) {
    auto wrap = FindWrap(type);
    if (wrap != m_vecPermission.end()) {
        m_vecPermission.erase(wrap);
    }
}

void CUserPerModel::SetRowState(PermissionType type, Qt::CheckState state) {
    const QString name = PermissionTypeToString(type);
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex cell = index(row, 0);
        if (cell.data(Qt::DisplayRole).toString() == name) {
            setData(cell, state, Qt::CheckStateRole);
            return;
        }
    }
}

void CUserPerModel::OnAddUserPermission(PermissionType type, unsigned int target) {
    if (HasPerType(type, target)) {
        return;
    }
    if (target == kPerModelNoTarget) {
        m_vecPermission.push_back({type, {}});
        return;
    }
    auto wrap = FindWrap(type);
    if (wrap != m_vecPermission.end()) {
        wrap->Targets.push_back(target);
    } else {
        m_vecPermission.push_back({type, {target}});
    }
    SetRowState(type, Qt::Checked);
}

void CUserPerModel::OnRemoveUserPermission(PermissionType type, unsigned int target) {
    auto wrap = FindWrap(type);
    if (target == kPerModelNoTarget) {
        if (wrap != m_vecPermission.end()) {
            m_vecPermission.erase(wrap);
        }
        return;
    }
    if (wrap != m_vecPermission.end()) {
        auto key = std::find(wrap->Targets.begin(), wrap->Targets.end(), target);
        if (key != wrap->Targets.end()) {
            wrap->Targets.erase(key);
            if (!wrap->Targets.empty()) {
                return;
            }
        }
    }
    SetRowState(type, Qt::Unchecked);
    OnRemoveAllUserPermission(type);
}

int CUserPerModel::OnSave(Kelo7310::CUser* user) {
    if (user == nullptr) {
        return -1;
    }
    return user->SetAssignedPermises(m_vecPermission);
}
