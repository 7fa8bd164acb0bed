/*
 * Adds e-maps to the camera tree: a group with a map has a map node as its first child, followed
 * by its cameras. Most operations turn an index into a group, ask CEmapMgr for the group's map,
 * and then work on its hot spots, which stand for cameras, or its hot regions, which lead to other
 * maps. Regions refer to their target by key, so the removal of a map or a group is followed by a
 * search for regions that led there. Handle exceptions caught here become a false, zero or empty
 * result.
 */
#include "ResourceModel/EmapModel.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "BusinessRelated/OperationLog.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "Public/CHandleException.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/CEmapItem.h"
#include "ResourceModel/ResourceItemType.h"

using Kelo7310::CEmap;
using Kelo7310::CEmapMgr;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CHotSpot;
using Kelo7310::CHotZone;
using Kelo7310::CStream;
using Kelo7310::tagOperationLog;

namespace {

// A record's text into one of the page's fields of the same or a smaller size.
template <std::size_t N, std::size_t M>
void EmapCopyText(char (&field)[N], const char (&text)[M]) {
    // Both sizes are deduced from the arrays, so a plain pointer does not compile and no length
    // can be passed wrongly.
    Kelo7310::CopyFieldText(field, Kelo7310::FieldText(text));
}

std::string EmapLocalText(const QString& text) { return qKelo7310::ConvertFromUnicodeQString(text, false); }

// An empty group gives an empty map, so callers can chain the look-ups and test the map alone.
CHandle<CEmap> EmapOfGroup(const CHandle<CGroup>& group) {
    return group.Empty() ? CHandle<CEmap>() : CEmapMgr::Instance()->FindEmap(group);
}

// The regions come in a list of their own, which lets delMap() delete regions while it walks
// through them.
std::vector<CHandle<CHotZone>> EmapRegions(const CHandle<CEmap>& map) {
    std::vector<CHandle<CHotZone>> regions;
    map->GetAllHotZones(regions);
    return regions;
}

}  // namespace

EmapModel::EmapModel(QTreeView* parent) : CGroupModel(parent) {
    try {
        for (int row = 0; row < GroupCount(); ++row) {
            const CHandle<CGroup> group = GetGroup(row);
            const CHandle<CEmap> map = EmapOfGroup(group);
            if (map.Empty()) {
                continue;
            }
            // The node has to go in first: it raises the group's leading count, which
            // MarkHotSpots() uses to find the camera rows.
            InsertMapItem(map, index(row, 0));
            MarkHotSpots(group, map, dynamic_cast<CGroupItem*>(item(row)));
        }
    } catch (const Kelo7310::CHandleException&) {
        // A group or map deleted meanwhile: the groups behind it stay plain.
    }
    connect(this, &QAbstractItemModel::rowsRemoved, this, &EmapModel::OnRowsRemoved);
}

// Relies on the group listing its cameras in the order of their rows. With a leading count of 1,
// the camera at position 2 is child row 3.
void EmapModel::MarkHotSpots(const CHandle<CGroup>& group, const CHandle<CEmap>& map, CGroupItem* groupItem) {
    if (groupItem == nullptr) {
        return;
    }
    std::vector<CHandle<CStream>> cameras;
    group->GetAllStreams(cameras);
    for (std::size_t position = 0; position < cameras.size(); ++position) {
        const CHandle<CHotSpot> hotSpot = map->FindHotSpot(cameras[position]);
        const int row = static_cast<int>(position) + groupItem->GetLeadingCount();
        // The group may list more cameras than it has rows. The bound and the cast leave a
        // position without a camera row unmarked.
        auto* cameraItem = row < groupItem->rowCount() ? dynamic_cast<CStreamItem*>(groupItem->child(row)) : nullptr;
        if (!hotSpot.Empty() && cameraItem != nullptr) {
            cameraItem->SetHotSpot(hotSpot);
            cameraItem->setIcon(Icon(IconMark));
        }
    }
}

void EmapModel::InsertMapItem(const CHandle<CEmap>& map, const QModelIndex& groupIndex) {
    auto* groupItem = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (groupItem == nullptr) {
        return;
    }
    const Kelo7310::tagEmapData data = map->GetEmapData();
    auto* node = new CEmapItem(map);
    // The node at row 0 and the leading count belong together. The insertion moves the camera rows
    // down by one, and code that turns a camera's position into a row adds the count. delMap()
    // takes both back. The group item owns the node from here on.
    groupItem->insertRow(0, node);
    groupItem->SetLeadingCount(groupItem->GetLeadingCount() + 1);
    const QString name = qKelo7310::ConvertToUnicode(data.Name, false);
    node->setText(name);
    node->setIcon(QIcon(QStringLiteral(":/images/eMap/map.png")));
    node->setToolTip(name);
    // GetMapModelIndex() finds the node again by this key.
    node->setData(data.LSH, Qt::UserRole);
    node->setData(qKelo7310::ItemEmap, qKelo7310::kItemTypeRole);
}

// The gate for the group operations: an index of another model, a child row, or a top-level row
// that is not a group is refused, and GroupOf() then yields an empty handle.
bool EmapModel::IsGroupIndex(const QModelIndex& cell) const {
    return cell.isValid() && cell.model() == this && !cell.parent().isValid() && cell.row() < GroupCount() &&
           dynamic_cast<CGroupItem*>(itemFromIndex(cell)) != nullptr;
}

bool EmapModel::IsCameraIndex(const QModelIndex& cell) const { return CameraItemOf(cell) != nullptr; }

// Row 0 alone proves nothing, because in a group without a map it is the first camera; the item's
// class decides.
bool EmapModel::IsMapNodeIndex(const QModelIndex& cell) const {
    return cell.isValid() && cell.model() == this && IsGroupIndex(cell.parent()) && cell.row() == 0 &&
           dynamic_cast<CEmapItem*>(itemFromIndex(cell)) != nullptr;
}

// Null for a group row, a map node or an index of another model, so a non-null result is enough to
// know that the cell is a camera row.
CStreamItem* EmapModel::CameraItemOf(const QModelIndex& cell) const {
    if (!cell.isValid() || cell.model() != this || !IsGroupIndex(cell.parent())) {
        return nullptr;
    }
    return dynamic_cast<CStreamItem*>(itemFromIndex(cell));
}

CHandle<CGroup> EmapModel::GroupOf(const QModelIndex& groupIndex) const {
    return IsGroupIndex(groupIndex) ? GetGroup(groupIndex.row()) : CHandle<CGroup>();
}

// The map is asked from the manager and not taken from the tree's node, so the answer does not
// depend on the rows.
CHandle<CEmap> EmapModel::MapOf(const QModelIndex& groupIndex) const { return EmapOfGroup(GroupOf(groupIndex)); }

bool EmapModel::addMap(const QModelIndex& groupIndex, QString picturePath, QString name) {
    CHandle<CGroup> group = GroupOf(groupIndex);
    // A group has one map at most; a second one is refused, and ModifyMap() is the way to change
    // the first.
    if (group.Empty() || !EmapOfGroup(group).Empty()) {
        return false;
    }
    try {
        g_WriteUserLog_Emap(tagOperationLog::AddEmap, group);
        const CHandle<CEmap> map = CEmapMgr::Instance()->CreateEmap(group, EmapLocalText(picturePath));
        if (map.Empty()) {
            return false;
        }
        map->SetIsLockScale(false);
        // Refused when empty: the map keeps its group's name.
        map->SetName(EmapLocalText(name));
        // InsertMapItem() takes the node's text and tool tip from the map's record, so the name
        // must be set before it.
        InsertMapItem(map, groupIndex);
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool EmapModel::ModifyMap(const QModelIndex& groupIndex, QString picturePath, QString name) {
    CHandle<CGroup> group = GroupOf(groupIndex);
    const CHandle<CEmap> map = EmapOfGroup(group);
    if (map.Empty()) {
        return false;
    }
    try {
        g_WriteUserLog_Emap(tagOperationLog::ModifyEmap, group);
        map->SetFilePath(EmapLocalText(picturePath));
        // The node's text follows through the rename notification.
        map->SetName(EmapLocalText(name));
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
    // The first child could be a camera if the node is not there, hence the cast before the tool
    // tip is written.
    if (auto* node = dynamic_cast<CEmapItem*>(itemFromIndex(groupIndex)->child(0))) {
        node->setToolTip(name);
    }
    return true;
}

// Takes things down from the inside out: the map's own regions, the map, its node and the cameras'
// hot spots, and then a region elsewhere that led to it. An exception in the first part ends the
// call with the node still in the tree.
void EmapModel::delMap(const QModelIndex& groupIndex) {
    CHandle<CGroup> group = GroupOf(groupIndex);
    const CHandle<CEmap> map = EmapOfGroup(group);
    if (map.Empty()) {
        return;
    }
    unsigned int key = 0;
    try {
        // Read now because the key is needed after the map has been deleted, when the map can no
        // longer be asked.
        key = map->GetEmapData().LSH;
        for (const CHandle<CHotZone>& region : EmapRegions(map)) {
            // Going through DeleteHotRegion() gives each deleted region its own entry in the
            // operation log.
            DeleteHotRegion(groupIndex, region);
        }
        CEmapMgr::Instance()->Delete(map);
        g_WriteUserLog_Emap(tagOperationLog::DeleteEmap, group);
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    auto* groupItem = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (groupItem != nullptr && dynamic_cast<CEmapItem*>(groupItem->child(0)) != nullptr) {
        // The signal of this removal carries the group as a valid parent, so OnRowsRemoved()
        // ignores it. The leading count has to follow at once, or computed camera rows would be
        // one too high.
        groupItem->removeRow(0);
        groupItem->SetLeadingCount(groupItem->GetLeadingCount() - 1);
        for (int row = 0; row < groupItem->rowCount(); ++row) {
            if (auto* cameraItem = dynamic_cast<CStreamItem*>(groupItem->child(row))) {
                // HasHotspotByStreamIndex() and GetHotspotNameByIndex() answer from this handle,
                // so it must not outlast the map.
                cameraItem->SetHotSpot(CHandle<CHotSpot>());
                cameraItem->setIcon(Icon(IconCamera));
            }
        }
    }
    DelAssociatedHotRegion(key);
}

// The record is read in one go before info is written, so a false result leaves info as it was.
bool EmapModel::GetMapByGroup(QModelIndex& groupIndex, tagEmapInfo* info) {
    const CHandle<CEmap> map = MapOf(groupIndex);
    if (map.Empty() || info == nullptr) {
        return false;
    }
    try {
        const Kelo7310::tagEmapData data = map->GetEmapData();
        EmapCopyText(info->szName, data.Name);
        EmapCopyText(info->szPicPath, data.MapFilePath);
        info->nViewX = data.ViewXPos;
        info->nViewY = data.ViewYPos;
        info->bLockScale = data.IsLockScale;
        info->dScale = data.Scale;
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

// Found hot spots are added to the caller's list. When an exception ends the walk, the list may
// already hold some of them although the result is false.
bool EmapModel::GetMapByGroup(QModelIndex& groupIndex, tagEmapInfo* info, QList<tagHotSpotInfo>& hotSpots) {
    if (!GetMapByGroup(groupIndex, info)) {
        return false;
    }
    const CHandle<CEmap> map = MapOf(groupIndex);
    try {
        const int rows = itemFromIndex(groupIndex)->rowCount();
        // Camera rows start at 1, since a group with a map has the map node at row 0.
        for (int row = 1; row < rows; ++row) {
            const CHandle<CStream> camera = GetStream(groupIndex.row(), row);
            const CHandle<CHotSpot> hotSpot = camera.Empty() ? CHandle<CHotSpot>() : map->FindHotSpot(camera);
            if (hotSpot.Empty()) {
                continue;
            }
            const Kelo7310::tagHotSpotData data = hotSpot->GetHotSpotData();
            tagHotSpotInfo spot;
            EmapCopyText(spot.szName, data.Name);
            spot.nX = data.XPos;
            spot.nY = data.YPos;
            // The child row under the group, with the map node counted: the first camera has 1.
            // SetItemPositions() expects the same numbering.
            spot.nRow = row;
            spot.nColor = data.Color;
            spot.nIcon = data.PicIndex;
            spot.hStream = camera;
            spot.hHotSpot = hotSpot;
            hotSpots.append(spot);
        }
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
    return true;
}

// Shared frame of the view setters below. True means that the group has a map and the change ran
// without a handle exception; what the map's own setter returned is not passed on.
bool EmapModel::WithMap(const QModelIndex& groupIndex, const std::function<void(CEmap&)>& change) {
    const CHandle<CEmap> map = MapOf(groupIndex);
    try {
        if (!map.Empty()) {
            change(*map.CurrentLink());
            return true;
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    return false;
}

bool EmapModel::SetEMapPos(QModelIndex& groupIndex, int x, int y) {
    return WithMap(groupIndex, [x, y](CEmap& map) { map.SetViewPos(x, y); });
}

bool EmapModel::SetZoomRatio(QModelIndex& groupIndex, double ratio) {
    return WithMap(groupIndex, [ratio](CEmap& map) { map.SetScale(ratio); });
}

bool EmapModel::SetIsLockScale(QModelIndex& groupIndex, bool lock) {
    return WithMap(groupIndex, [lock](CEmap& map) { map.SetIsLockScale(lock); });
}

// Tells whether some other group has a map: the row of groupIndex is left out, so a map of its own
// does not count. An invalid index has row -1, and then no group is left out.
bool EmapModel::HasMap(QModelIndex& groupIndex) {
    for (int row = 0; row < GroupCount(); ++row) {
        if (row != groupIndex.row() && !EmapOfGroup(GetGroup(row)).Empty()) {
            return true;
        }
    }
    return false;
}

CHandle<CGroup> EmapModel::GetGroupByMapLSH(unsigned int mapLsh) const {
    for (int row = 0; row < GroupCount(); ++row) {
        const CHandle<CGroup> group = GetGroup(row);
        // The try block stands inside the loop so that a map which vanishes during the search is
        // skipped and the groups after it are still examined.
        try {
            const CHandle<CEmap> map = EmapOfGroup(group);
            if (!map.Empty() && map->GetEmapData().LSH == mapLsh) {
                return group;
            }
        } catch (const Kelo7310::CHandleException&) {
        }
    }
    return CHandle<CGroup>();
}

QModelIndex EmapModel::GetMapModelIndex(unsigned int mapLsh) const {
    // A key the manager does not know is refused at once, even if a node carrying it should still
    // be in the tree.
    if (CEmapMgr::Instance()->FindEmap(mapLsh).Empty()) {
        return QModelIndex();
    }
    for (int row = 0; row < rowCount(); ++row) {
        // For a group without children this index is invalid, which IsMapNodeIndex() turns away.
        const QModelIndex node = index(0, 0, index(row, 0));
        if (IsMapNodeIndex(node) && node.data(Qt::UserRole).toUInt() == mapLsh) {
            return node;
        }
    }
    return QModelIndex();
}

// Zero stands for "no map", as it does in FindHotRegionFromGroup().
unsigned int EmapModel::GetMapLSHByIndex(QModelIndex& mapNodeIndex) const {
    if (!IsMapNodeIndex(mapNodeIndex)) {
        return 0;
    }
    try {
        const CHandle<CEmap> map = MapOf(mapNodeIndex.parent());
        return map.Empty() ? 0 : map->GetEmapData().LSH;
    } catch (const Kelo7310::CHandleException&) {
        return 0;
    }
}

bool EmapModel::CreateHotspot(QModelIndex& cameraIndex, QString name, int x, int y, QColor colour, int icon) {
    if (!IsCameraIndex(cameraIndex)) {
        return false;
    }
    const CHandle<CEmap> map = MapOf(cameraIndex.parent());
    CHandle<CStream> camera = GetHStreamByIndex(cameraIndex);
    if (map.Empty() || camera.Empty()) {
        return false;
    }
    try {
        // An existing hot spot of the camera is kept and set up anew; a new
        // one marks the camera's row through the map's notification.
        const CHandle<CHotSpot> hotSpot = map->CreateHotSpot(camera);
        // Giving the item a hot spot sets a plain member and emits nothing by itself, so the views
        // are told here.
        emit dataChanged(cameraIndex, cameraIndex);
        if (hotSpot.Empty()) {
            return false;
        }
        hotSpot->SetName(EmapLocalText(name));
        hotSpot->SetPosition(x, y);
        // QColor::rgb() gives an opaque ARGB value: pure red is passed on as 0xFFFF0000.
        hotSpot->SetColor(colour.rgb());
        hotSpot->SetPicIndex(icon);
        g_WriteUserLog_Emap(tagOperationLog::AddHotSpot, camera);
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool EmapModel::DeleteHotspot(QModelIndex& cameraIndex) {
    if (!IsCameraIndex(cameraIndex)) {
        return false;
    }
    const CHandle<CEmap> map = MapOf(cameraIndex.parent());
    CHandle<CStream> camera = GetHStreamByIndex(cameraIndex);
    if (map.Empty() || camera.Empty()) {
        return false;
    }
    try {
        const CHandle<CHotSpot> hotSpot = map->FindHotSpot(camera);
        if (hotSpot.Empty()) {
            // A camera that does not stand on the map ends here, without a log entry.
            return false;
        }
        map->Delete(hotSpot);
        emit dataChanged(cameraIndex, cameraIndex);
        g_WriteUserLog_Emap(tagOperationLog::DeleteHotSpot, camera);
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

// Moves one camera on the map. For many items at a time, as after a zoom, SetItemPositions() does
// the look-ups once and writes in one transaction.
bool EmapModel::SetHotspotPos(QModelIndex& cameraIndex, int x, int y) {
    if (!IsCameraIndex(cameraIndex)) {
        return false;
    }
    const CHandle<CEmap> map = MapOf(cameraIndex.parent());
    const CHandle<CStream> camera = GetHStreamByIndex(cameraIndex);
    try {
        const CHandle<CHotSpot> hotSpot =
            map.Empty() || camera.Empty() ? CHandle<CHotSpot>() : map->FindHotSpot(camera);
        if (hotSpot.Empty()) {
            return false;
        }
        hotSpot->SetPosition(x, y);
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

// For an index that is not a camera row the caller's handle stays as it was; otherwise it is
// overwritten, and the result tells whether it holds a camera.
bool EmapModel::GetStreamByIndex(QModelIndex& cameraIndex, CHandle<CStream>& camera) const {
    if (!IsCameraIndex(cameraIndex)) {
        return false;
    }
    camera = GetHStreamByIndex(cameraIndex);
    return !camera.Empty();
}

bool EmapModel::HasChannel(QModelIndex& groupIndex) const {
    if (!IsGroupIndex(groupIndex)) {
        return false;
    }
    const QStandardItem* groupItem = itemFromIndex(groupIndex);
    if (groupItem->rowCount() == 0) {
        return false;
    }
    // At most one child is the map node, so of two or more rows at least one is a camera. With a
    // single row, the cast below tells a camera from the map node.
    if (groupItem->rowCount() >= 2) {
        return true;
    }
    return dynamic_cast<const CStreamItem*>(groupItem->child(0)) != nullptr;
}

// Answers from the handle kept in the row, without asking the map, so it depends on SetHotSpot()
// being called when a hot spot comes or goes.
bool EmapModel::HasHotspotByStreamIndex(QModelIndex& cameraIndex) const {
    const CStreamItem* cameraItem = CameraItemOf(cameraIndex);
    return cameraItem != nullptr && !cameraItem->GetHotSpot().Empty();
}

QString EmapModel::GetHotspotNameByIndex(QModelIndex& cameraIndex) const {
    const CStreamItem* cameraItem = CameraItemOf(cameraIndex);
    if (cameraItem == nullptr) {
        return QString();
    }
    try {
        const CHandle<CHotSpot> hotSpot = cameraItem->GetHotSpot();
        return hotSpot.Empty() ? QString() : qKelo7310::ConvertToUnicode(hotSpot->GetHotSpotData().Name, false);
    } catch (const Kelo7310::CHandleException&) {
        return QString();
    }
}

// Zero means that there is no camera to name: a wrong index, an empty handle or a camera that is
// going away.
unsigned int EmapModel::GetCameraLSHByIndex(QModelIndex& cameraIndex) const {
    if (!IsCameraIndex(cameraIndex)) {
        return 0;
    }
    try {
        const CHandle<CStream> camera = GetHStreamByIndex(cameraIndex);
        return camera.Empty() ? 0 : camera->GetLSH();
    } catch (const Kelo7310::CHandleException&) {
        return 0;
    }
}

bool EmapModel::CreateHotRegion(QModelIndex& groupIndex, QModelIndex& targetMapNodeIndex, QString name, int x, int y,
                                QColor colour, int icon) {
    // A region must lead to a map that exists: the target is a map node of
    // this model whose group still has its map.
    if (!IsMapNodeIndex(targetMapNodeIndex)) {
        return false;
    }
    CHandle<CGroup> group = GroupOf(groupIndex);
    const CHandle<CEmap> map = EmapOfGroup(group);
    const CHandle<CEmap> target = MapOf(targetMapNodeIndex.parent());
    if (map.Empty() || target.Empty()) {
        return false;
    }
    try {
        // The region belongs to the map of groupIndex and keeps the target's key, not a handle. It
        // therefore does not notice when the target goes, which is why delMap() and
        // OnRowsRemoved() search for such regions.
        const CHandle<CHotZone> region =
            map->CreateHotZone(EmapLocalText(name), x, y, colour.rgb(), icon, target->GetEmapData().LSH);
        if (region.Empty()) {
            return false;
        }
        g_WriteUserLog_Emap(tagOperationLog::AddHotZone, group);
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool EmapModel::DeleteHotRegion(const QModelIndex& groupIndex, CHandle<CHotZone> region) {
    CHandle<CGroup> group = GroupOf(groupIndex);
    const CHandle<CEmap> map = EmapOfGroup(group);
    if (map.Empty() || region.Empty()) {
        return false;
    }
    try {
        // Only a region of this map is deleted and logged.
        if (map->FindHotZoneIndex(region) < 0) {
            return false;
        }
        map->DelHotZone(region);
        g_WriteUserLog_Emap(tagOperationLog::DeleteHotZone, group);
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

// The key is looked for among the regions of this group's map, so the key of a region on another
// map gives false.
bool EmapModel::SetHotRegionPos(QModelIndex& groupIndex, unsigned int regionLsh, int x, int y) {
    const CHandle<CEmap> map = MapOf(groupIndex);
    if (map.Empty()) {
        return false;
    }
    try {
        for (const CHandle<CHotZone>& region : EmapRegions(map)) {
            if (!region.Empty() && region->GetHotZoneData().LSH == regionLsh) {
                region->SetPosition(x, y);
                return true;
            }
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    return false;
}

// Cameras are named by their child row under the group, regions by their key. Rows without a hot
// spot and unknown keys are passed over, so true means that the transaction was committed and not
// that each item moved.
bool EmapModel::SetItemPositions(QModelIndex& groupIndex, const QList<QPair<int, QPoint>>& cameras,
                                 const QList<QPair<unsigned int, QPoint>>& regions, double scale) {
    const CHandle<CEmap> map = MapOf(groupIndex);
    if (map.Empty()) {
        return false;
    }
    try {
        // The map's items are listed once and looked up by key: a zoom moves
        // every item, and comparing handles item by item costs two locks a
        // comparison.
        std::vector<CHandle<CHotSpot>> spots;
        map->GetAllHotSpots(spots);
        std::map<CHandle<CStream>, CHandle<CHotSpot>> spotOfCamera;
        for (const CHandle<CHotSpot>& spot : spots) {
            // emplace() keeps the first entry, so a camera listed twice would stay with its first
            // hot spot.
            spotOfCamera.emplace(spot->GetStreamHandle(), spot);
        }
        std::map<unsigned int, CHandle<CHotZone>> zoneOfKey;
        for (const CHandle<CHotZone>& zone : EmapRegions(map)) {
            if (!zone.Empty()) {
                zoneOfKey.emplace(zone->GetHotZoneData().LSH, zone);
            }
        }
        // Opened after the look-ups, so it spans the writes alone, and the scale and the positions
        // are committed together. An exception leaves the block before Commit() is reached.
        Kelo7310::CDBTransaction transaction;
        // A scale of zero or less means that the map keeps the one it has.
        if (scale > 0) {
            map.CurrentLink()->SetScale(scale);
        }
        for (const QPair<int, QPoint>& camera : cameras) {
            const CHandle<CStream> stream = GetStream(groupIndex.row(), camera.first);
            if (stream.Empty()) {
                continue;
            }
            const auto found = spotOfCamera.find(stream);
            if (found != spotOfCamera.end()) {
                found->second->SetPosition(camera.second.x(), camera.second.y());
            }
        }
        for (const QPair<unsigned int, QPoint>& region : regions) {
            const auto found = zoneOfKey.find(region.first);
            if (found != zoneOfKey.end()) {
                found->second->SetPosition(region.second.x(), region.second.y());
            }
        }
        return transaction.Commit();
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

// Regions are added to the caller's list, which is not cleared first and may be partly filled when
// the result is false.
bool EmapModel::GetHotRegionByGroup(QModelIndex& groupIndex, QList<tagHotRegionInfo>& regions) {
    const CHandle<CEmap> map = MapOf(groupIndex);
    if (map.Empty()) {
        return false;
    }
    try {
        for (const CHandle<CHotZone>& region : EmapRegions(map)) {
            const Kelo7310::tagHotZoneData data = region->GetHotZoneData();
            tagHotRegionInfo info;
            EmapCopyText(info.szName, data.Name);
            info.nX = data.XPos;
            info.nY = data.YPos;
            info.nColor = data.Color;
            info.nIcon = data.PicIndex;
            info.hHotRegion = region;
            regions.append(info);
        }
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
    return true;
}

// The result is the key of a map and not of a region: the LocationEMapLSH of the first region that
// leads to the target, or zero when this group's map has none.
unsigned int EmapModel::FindHotRegionFromGroup(QModelIndex& groupIndex, unsigned int targetMapLsh) {
    const CHandle<CEmap> map = MapOf(groupIndex);
    if (map.Empty()) {
        return 0;
    }
    try {
        for (const CHandle<CHotZone>& region : EmapRegions(map)) {
            const Kelo7310::tagHotZoneData data = region->GetHotZoneData();
            if (data.AssociatedEMapLSH == targetMapLsh) {
                return data.LocationEMapLSH;
            }
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    return 0;
}

// Looks for a map with a region leading to the map of mapNodeIndex and returns that map's key in
// parentMapLsh. The group given is tried first, so its map wins when several lead there; after it
// the rows are searched from the top. When the search runs and finds nothing, parentMapLsh is
// zero.
bool EmapModel::HasHotRegion(QModelIndex& groupIndex, QModelIndex& mapNodeIndex, unsigned int& parentMapLsh) {
    if (!mapNodeIndex.isValid() || !IsGroupIndex(mapNodeIndex.parent())) {
        return false;
    }
    unsigned int target = 0;
    try {
        const CHandle<CEmap> map = MapOf(mapNodeIndex.parent());
        if (map.Empty()) {
            return false;
        }
        target = map->GetEmapData().LSH;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
    if (groupIndex.isValid()) {
        parentMapLsh = FindHotRegionFromGroup(groupIndex, target);
        if (parentMapLsh != 0) {
            return true;
        }
    }
    // A default-constructed index has no model. With it no group is searched, and parentMapLsh
    // keeps the caller's value.
    if (groupIndex.model() == nullptr) {
        return false;
    }
    for (int row = 0; row < rowCount(); ++row) {
        // A named variable is needed because FindHotRegionFromGroup() takes a non-const reference.
        QModelIndex candidate = index(row, 0);
        parentMapLsh = FindHotRegionFromGroup(candidate, target);
        if (parentMapLsh != 0) {
            return true;
        }
    }
    return false;
}

// Works on the maps directly and not through DeleteHotRegion(), so nothing is written to the
// operation log. True means that a region was deleted.
bool EmapModel::DelAssociatedHotRegion(unsigned int targetMapLsh) {
    for (int row = 0; row < GroupCount(); ++row) {
        const CHandle<CGroup> group = GetGroup(row);
        if (group.Empty()) {
            return false;
        }
        try {
            const CHandle<CEmap> map = EmapOfGroup(group);
            if (map.Empty()) {
                continue;
            }
            for (const CHandle<CHotZone>& region : EmapRegions(map)) {
                if (region->GetHotZoneData().AssociatedEMapLSH == targetMapLsh) {
                    map->DelHotZone(region);
                    return true;
                }
            }
        } catch (const Kelo7310::CHandleException&) {
        }
    }
    return false;
}

// Acts when a single top-level row leaves the tree for good. Camera rows and the map node that
// delMap() takes out have a valid parent and are passed over.
void EmapModel::OnRowsRemoved(const QModelIndex& parent, int first, int last) {
    // A group row that only moves keeps its map, and every region leading
    // to it stays.
    if (parent.isValid() || first != last || IsMovingRows()) {
        return;
    }
    // The first pass collects the keys of the maps whose groups are still in the tree; the second
    // measures the targets of the regions against them.
    std::vector<unsigned int> shownMaps;
    for (int row = 0; row < GroupCount(); ++row) {
        // A map that vanishes here is left out of the list and does not end the pass.
        try {
            const CHandle<CEmap> map = EmapOfGroup(GetGroup(row));
            if (!map.Empty()) {
                shownMaps.push_back(map->GetEmapData().LSH);
            }
        } catch (const Kelo7310::CHandleException&) {
        }
    }
    for (int row = 0; row < GroupCount(); ++row) {
        try {
            const CHandle<CEmap> map = EmapOfGroup(GetGroup(row));
            if (map.Empty()) {
                continue;
            }
            for (const CHandle<CHotZone>& region : EmapRegions(map)) {
                // With the maps 5 and 7 left, a region leading to 7 stays, while one leading to 9
                // is not found in the list and its target is handed to DelAssociatedHotRegion().
                const unsigned int target = region->GetHotZoneData().AssociatedEMapLSH;
                if (std::find(shownMaps.begin(), shownMaps.end(), target) == shownMaps.end()) {
                    DelAssociatedHotRegion(target);
                    return;
                }
            }
        } catch (const Kelo7310::CHandleException&) {
        }
    }
}
