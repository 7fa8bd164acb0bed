#include "Users/CUserPerTargetModel.h"

#include <QTreeView>

#include <algorithm>
#include <vector>

#include "Users/CUserPerModel.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"

namespace {

std::vector<unsigned int> PerTargetKeys(CUserPerModel* model, Kelo7310::tagPermissionData::PermissionType type) {
    if (model != nullptr) {
        for (const Kelo7310::tagPermissionWrap& wrap : model->Permissions()) {
            if (wrap.PermissionType == type) {
                return wrap.Targets;
            }
        }
    }
    return {};
}

bool PerTargetHas(const std::vector<unsigned int>& keys, unsigned int key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

CUserPerTargetModel::CUserPerTargetModel(QTreeView* view, bool checkable)
    : QStandardItemModel(view), m_bCheckable(checkable) {
    setColumnCount(1);
}

void CUserPerTargetModel::ReLoadStreams(CUserPerModel* model, PermissionType type) {
    CUserPerModel::RemoveAllRows(this);
    const std::vector<unsigned int> granted = PerTargetKeys(model, type);
    std::vector<Kelo7310::CHandle<Kelo7310::CGroup>> groups;
    Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->GetAllGroups(groups);
    int row = 0;
    for (auto& group : groups) {
        if (group.Empty()) {
            continue;
        }
        const QString groupName = qKelo7310::ConvertToUnicode(group->GetName().c_str(), false);
        QStandardItem* groupItem = CUserPerModel::NewRow(groupName, false);
        groupItem->setData(-1, RoleTargetKey);
        setItem(row++, 0, groupItem);
        std::vector<Kelo7310::CHandle<Kelo7310::CStream>> streams;
        group->GetAllStreams(streams);
        if (streams.empty()) {
            continue;
        }
        groupItem->setCheckable(m_bCheckable);
        int checked = 0;
        int child = 0;
        for (auto& stream : streams) {
            if (stream.Empty()) {
                continue;
            }
            const unsigned int key = stream->GetLSH();
            QStandardItem* camera =
                CUserPerModel::NewRow(qKelo7310::ConvertToUnicode(stream->GetName().c_str(), false), m_bCheckable);
            const bool has = PerTargetHas(granted, key);
            checked += has ? 1 : 0;
            camera->setCheckState(has ? Qt::Checked : Qt::Unchecked);
            camera->setData(key, RoleTargetKey);
            groupItem->insertRow(child++, camera);
        }
        groupItem->setCheckState(checked == 0 ? Qt::Unchecked : checked == child ? Qt::Checked : Qt::PartiallyChecked);
    }
}

void CUserPerTargetModel::ReLoadDevices(CUserPerModel* model, PermissionType type) {
    CUserPerModel::RemoveAllRows(this);
    const std::vector<unsigned int> granted = PerTargetKeys(model, type);
    std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> devices;
    Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetAllDevices(devices);
    int row = 0;
    for (auto& device : devices) {
        if (device.Empty()) {
            continue;
        }
        const unsigned int key = device->GetLSH();
        QStandardItem* item =
            CUserPerModel::NewRow(qKelo7310::ConvertToUnicode(device->GetName().c_str(), false), m_bCheckable);
        item->setCheckState(PerTargetHas(granted, key) ? Qt::Checked : Qt::Unchecked);
        item->setData(key, RoleTargetKey);
        insertRow(row++, item);
    }
}

void CUserPerTargetModel::ReLoadOthers() { CUserPerModel::RemoveAllRows(this); }
