/*
 * Keeps the recent alarm texts of cameras, group by group, and passes alarm starts and finishes on
 * to the graphics items registered with it. The constructor fills the store from CGroupMgr, and
 * the two row slots then follow the group model. An alarm goes from its device and channel through
 * m_byChannel to the cameras that may match, then through m_positions to their entries; camera
 * items are told first, region items second. Both indexes mirror m_listGroupAlarm, so entries must
 * be added and removed through the Append and Remove helpers.
 */
#include "ElectronicMap/CEMapStreamAlarm.h"

#include <QGraphicsItem>

#include <algorithm>

#include "BusinessRelated/CameraLookup.h"
#include "ResourceModel/CModelManager.h"
#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CHotRegionNode.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Public/CHandleException.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/CGroupModel.h"

using Kelo7310::CEmap;
using Kelo7310::CEmapMgr;
using Kelo7310::CGroup;
using Kelo7310::CGroupMgr;
using Kelo7310::CHandle;
using Kelo7310::CHotSpot;
using Kelo7310::CStream;

namespace {

constexpr int kStreamAlarmMaxTexts = 3;

// Device 2 with channel 5 gives (2 << 32) | 5 = 8589934597. The casts to quint32 come first
// because a negative channel widened directly would be sign-extended and overwrite the device
// half.
quint64 StreamAlarmChannelKey(int device, int channel) {
    return (static_cast<quint64>(static_cast<quint32>(device)) << 32) | static_cast<quint32>(channel);
}

// A group whose map lookup throws counts as one without a map, so an alarm skips that group and
// still reaches the others.
CHandle<CEmap> StreamAlarmMapOf(const CHandle<CGroup>& group) {
    try {
        return group.Empty() ? CHandle<CEmap>() : CEmapMgr::Instance()->FindEmap(group);
    } catch (const Kelo7310::CHandleException&) {
        return CHandle<CEmap>();
    }
}

}  // namespace

CEMapStreamAlarm::CEMapStreamAlarm()
    : m_pGroupModel(dynamic_cast<CGroupModel*>(
          Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel))) {
    std::vector<CHandle<CGroup>> groups;
    CGroupMgr::Instance()->GetAllGroups(groups);
    for (const CHandle<CGroup>& group : groups) {
        if (group.Empty()) {
            continue;
        }
        AppendGroupEntry(group);
        std::vector<CHandle<CStream>> cameras;
        try {
            group->GetAllStreams(cameras);
        } catch (const Kelo7310::CHandleException&) {
            // The group keeps its entry without cameras; ones that RowsInserted reports later can
            // still join it.
            continue;
        }
        const int entry = m_listGroupAlarm.size() - 1;
        for (const CHandle<CStream>& camera : cameras) {
            AppendCameraEntry(entry, camera);
        }
    }
    // Connected after the fill, so the row slots start from a filled store. Without a model of the
    // expected type the store's entries stay as they were built here.
    if (m_pGroupModel != nullptr) {
        connect(m_pGroupModel, &QAbstractItemModel::rowsInserted, this, &CEMapStreamAlarm::RowsInserted);
        connect(m_pGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CEMapStreamAlarm::RowsAboutToBeRemoved);
    }
}

CEMapStreamAlarm::~CEMapStreamAlarm() = default;

bool CEMapStreamAlarm::InsertToNotifyList(QGraphicsItem* item) {
    if (item == nullptr) {
        return false;
    }
    // The raw pointer is cast again at each notification, so ClearNotifyList must run before the
    // item is deleted.
    m_listCameraItems.append(item);
    return true;
}

bool CEMapStreamAlarm::InsertHotRegionToList(QGraphicsItem* item) {
    if (item == nullptr) {
        return false;
    }
    m_listRegionItems.append(item);
    return true;
}

void CEMapStreamAlarm::ClearNotifyList() { m_listCameraItems.clear(); }

void CEMapStreamAlarm::ClearHotRegionList() { m_listRegionItems.clear(); }

// Asks for the camera's device and channel anew instead of relying on the key stored with its
// entry. A camera that cannot be resolved matches no alarm.
bool CEMapStreamAlarm::Matches(CHandle<CStream> camera, const tagEmapAlarmInfo& info) {
    int device = -1;
    int channel = -1;
    return GetDeviceInfoByHStream(device, channel, camera) && device == info.iDeviceLSH && channel == info.iChannelLSH;
}

// A returned position holds only until a group entry is removed, since that shifts the later ones;
// code that outlives a removal must look the identity up again.
int CEMapStreamAlarm::FindGroupEntry(Identity group) const {
    for (int entry = 0; entry < m_listGroupAlarm.size(); ++entry) {
        if (IdOf(m_listGroupAlarm[entry].hGroup) == group) {
            return entry;
        }
    }
    return -1;
}

void CEMapStreamAlarm::AppendGroupEntry(const CHandle<CGroup>& group) {
    tagEmapGroupAlarm entry;
    entry.hGroup = group;
    m_listGroupAlarm.append(entry);
    // QHash::insert replaces an existing value, so a group that already has an entry must not be
    // appended again: its camera positions would be lost.
    m_positions.insert(IdOf(group), {});
}

void CEMapStreamAlarm::AppendCameraEntry(int groupEntry, const CHandle<CStream>& camera) {
    tagEmapGroupAlarm& group = m_listGroupAlarm[groupEntry];
    tagEmapStreamAlarm entry;
    entry.hStream = camera;
    group.listStreamAlarm.append(entry);
    const Identity groupId = IdOf(group.hGroup);
    const Identity cameraId = IdOf(camera);
    // The position is taken after the append, so size() - 1 is the new entry's own. A camera
    // listed twice in one group collects two positions under one identity.
    m_positions[groupId][cameraId].append(group.listStreamAlarm.size() - 1);
    int device = -1;
    int channel = -1;
    CHandle<CStream> lookup = camera;
    // A camera that cannot be resolved still gets its entry but no channel key, so CandidatesOf
    // does not find it through this entry.
    if (GetDeviceInfoByHStream(device, channel, lookup)) {
        const quint64 key = StreamAlarmChannelKey(device, channel);
        m_byChannel[key].append(CameraRef{groupId, cameraId});
        m_channelOf.insert(cameraId, key);
    }
}

// Removes each entry of the camera in this group together with its channel references, then
// rebuilds the group's positions. The camera's key stays in m_channelOf, because removing its
// entries from other groups looks it up there again.
void CEMapStreamAlarm::RemoveCameraEntries(int groupEntry, Identity camera) {
    tagEmapGroupAlarm& group = m_listGroupAlarm[groupEntry];
    const Identity groupId = IdOf(group.hGroup);
    bool removed = false;
    // Going backwards keeps the positions still to be visited valid when removeAt shifts the ones
    // behind.
    for (int position = group.listStreamAlarm.size() - 1; position >= 0; --position) {
        if (IdOf(group.listStreamAlarm[position].hStream) == camera) {
            group.listStreamAlarm.removeAt(position);
            removed = true;
        }
    }
    if (!removed) {
        return;
    }
    const auto key = m_channelOf.constFind(camera);
    if (key != m_channelOf.constEnd()) {
        QVector<CameraRef>& refs = m_byChannel[*key];
        for (int i = refs.size() - 1; i >= 0; --i) {
            if (refs[i].group == groupId && refs[i].camera == camera) {
                refs.remove(i);
            }
        }
        // An emptied list is dropped so that the index does not gather dead keys; refs must not be
        // used after this.
        if (refs.isEmpty()) {
            m_byChannel.remove(*key);
        }
    }
    Reindex(groupEntry);
}

void CEMapStreamAlarm::RemoveGroupEntry(int groupEntry) {
    // A copy, because RemoveCameraEntries shrinks the live camera list during the loop. For a
    // camera listed twice, the second call finds nothing left and returns early.
    const tagEmapGroupAlarm group = m_listGroupAlarm[groupEntry];
    for (const tagEmapStreamAlarm& camera : group.listStreamAlarm) {
        RemoveCameraEntries(groupEntry, IdOf(camera.hStream));
    }
    m_positions.remove(IdOf(group.hGroup));
    // Later groups move up by one here. Both indexes name groups by identity, not by position, so
    // they need no correction.
    m_listGroupAlarm.removeAt(groupEntry);
}

// Rebuilds from scratch, as one removal shifts everything behind it: with A, B, C at 0, 1, 2,
// removing A must leave B at 0 and C at 1.
void CEMapStreamAlarm::Reindex(int groupEntry) {
    const tagEmapGroupAlarm& group = m_listGroupAlarm[groupEntry];
    QHash<Identity, QVector<int>>& positions = m_positions[IdOf(group.hGroup)];
    positions.clear();
    for (int position = 0; position < group.listStreamAlarm.size(); ++position) {
        positions[IdOf(group.listStreamAlarm[position].hStream)].append(position);
    }
}

QVector<CEMapStreamAlarm::Hit> CEMapStreamAlarm::CandidatesOf(const tagEmapAlarmInfo& info) const {
    QVector<Hit> hits;
    const auto refs = m_byChannel.constFind(StreamAlarmChannelKey(info.iDeviceLSH, info.iChannelLSH));
    if (refs == m_byChannel.constEnd()) {
        return hits;
    }
    for (const CameraRef& ref : *refs) {
        const int entry = FindGroupEntry(ref.group);
        if (entry < 0) {
            continue;
        }
        // References to several cameras of one group are merged into a single hit, so callers
        // handle each group once.
        auto hit = std::find_if(hits.begin(), hits.end(), [entry](const Hit& h) { return h.entry == entry; });
        if (hit == hits.end()) {
            hits.append(Hit{entry, {}});
            hit = hits.end() - 1;
        }
        for (const int position : m_positions.value(ref.group).value(ref.camera)) {
            // A camera at positions 1 and 4 of a group has two references, and each yields both
            // positions. Without this check its alarm text would be stored twice in each entry.
            if (!hit->positions.contains(position)) {
                hit->positions.append(position);
            }
        }
    }
    // References stand in the order the cameras were added, which can differ from store order once
    // rows have come and gone.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.entry < b.entry; });
    for (Hit& hit : hits) {
        std::sort(hit.positions.begin(), hit.positions.end());
    }
    return hits;
}

// Hands over the camera's whole remaining list, not just the change, so an item needs no history
// of its own; an empty list means no texts are left.
void CEMapStreamAlarm::NotifyCameraItems(Identity camera, const QList<QString>& texts) {
    for (QGraphicsItem* item : m_listCameraItems) {
        auto* node = dynamic_cast<CCameraNode*>(item);
        if (node == nullptr) {
            continue;
        }
        if (IdOf(node->GetHStream()) == camera) {
            QList<QString> copy = texts;
            node->SetAlarmInfo(copy);
        }
    }
}

// Takes hot spots in the map's own order and stops at the first match. An exception ends the
// search like a miss, so key and name count only when the result is true.
bool CEMapStreamAlarm::FirstAlarmedHotSpot(const CHandle<CEmap>& map, const tagEmapAlarmInfo& info, unsigned int& key,
                                           QString& name) {
    std::vector<CHandle<CHotSpot>> hotSpots;
    try {
        map->GetAllHotSpots(hotSpots);
        for (const CHandle<CHotSpot>& hotSpot : hotSpots) {
            if (hotSpot.Empty() || !Matches(hotSpot->GetStreamHandle(), info)) {
                continue;
            }
            const Kelo7310::tagHotSpotData data = hotSpot->GetHotSpotData();
            // qstrncpy copies at most 64 characters here and adds the terminator, so the
            // conversion gets an ended string even for a longer name.
            char text[65] = {0};
            qstrncpy(text, data.Name, sizeof text);
            key = data.LSH;
            name = qKelo7310::ConvertToUnicode(text, false);
            return true;
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    return false;
}

// Records the text and updates the camera items first, then starts the matching regions. The
// second pass does not depend on a text having been stored: it searches the hot spots of each
// region's map itself.
void CEMapStreamAlarm::ProcessAlarm(EMAP_AlARM_INFO info) {
    for (const Hit& hit : CandidatesOf(info)) {
        tagEmapGroupAlarm& group = m_listGroupAlarm[hit.entry];
        if (StreamAlarmMapOf(group.hGroup).Empty()) {
            continue;
        }
        for (const int position : hit.positions) {
            tagEmapStreamAlarm& camera = group.listStreamAlarm[position];
            if (!Matches(camera.hStream, info)) {
                continue;
            }
            // The oldest text makes room: A, B, C followed by D becomes B, C, D.
            if (camera.listAlarmInfo.size() >= kStreamAlarmMaxTexts) {
                camera.listAlarmInfo.removeFirst();
            }
            camera.listAlarmInfo.append(info.strAlarmInfo);
            NotifyCameraItems(IdOf(camera.hStream), camera.listAlarmInfo);
        }
    }
    // Every region leading to a map of a group in the store starts the alarm
    // of that map's first hot spot on the alarm's channel.
    for (QGraphicsItem* item : m_listRegionItems) {
        auto* region = dynamic_cast<CHotRegionNode*>(item);
        if (region == nullptr) {
            continue;
        }
        const CHandle<CEmap> map = CEmapMgr::Instance()->FindEmap(region->GetAssociatedEMapLSH());
        if (map.Empty() || FindGroupEntry(IdOf(map->GetGroupHandle())) < 0) {
            continue;
        }
        unsigned int key = 0;
        QString name;
        if (FirstAlarmedHotSpot(map, info, key, name)) {
            region->SetAlarm(key, name);
        }
    }
}

// Takes the finished text out of the store, then stops regions only for groups noted as quiet,
// meaning that the last matching entry handled has no texts left.
void CEMapStreamAlarm::OnCleanHotspotAlarm(EMAP_AlARM_INFO info) {
    QHash<Identity, bool> quiet;
    for (const Hit& hit : CandidatesOf(info)) {
        tagEmapGroupAlarm& group = m_listGroupAlarm[hit.entry];
        if (StreamAlarmMapOf(group.hGroup).Empty()) {
            continue;
        }
        bool empty = false;
        for (const int position : hit.positions) {
            tagEmapStreamAlarm& camera = group.listStreamAlarm[position];
            if (!Matches(camera.hStream, info)) {
                continue;
            }
            // removeOne takes out one equal text, so two identical alarms need two finishes. A
            // text already pushed out by newer ones is simply not found.
            camera.listAlarmInfo.removeOne(info.strAlarmInfo);
            empty = camera.listAlarmInfo.isEmpty();
            NotifyCameraItems(IdOf(camera.hStream), camera.listAlarmInfo);
        }
        quiet.insert(IdOf(group.hGroup), empty);
    }
    // While the camera still holds other texts its hot spot stays listed.
    for (QGraphicsItem* item : m_listRegionItems) {
        auto* region = dynamic_cast<CHotRegionNode*>(item);
        if (region == nullptr) {
            continue;
        }
        const CHandle<CEmap> map = CEmapMgr::Instance()->FindEmap(region->GetAssociatedEMapLSH());
        // The default false also covers groups the alarm did not touch, whose regions keep their
        // state.
        if (map.Empty() || !quiet.value(IdOf(map->GetGroupHandle()), false)) {
            continue;
        }
        unsigned int key = 0;
        QString name;
        if (FirstAlarmedHotSpot(map, info, key, name)) {
            region->StopAlarm(key, name);
        }
    }
}

// Positions are kept ascending, so first() is the camera's earliest entry in the group. The
// lookups use value(), which adds no empty records for unknown cameras.
void CEMapStreamAlarm::GetAlarmInfo(CHandle<CStream>& camera, QList<QString>& texts) {
    const Identity cameraId = IdOf(camera);
    for (const tagEmapGroupAlarm& group : m_listGroupAlarm) {
        const QVector<int> positions = m_positions.value(IdOf(group.hGroup)).value(cameraId);
        if (!positions.isEmpty()) {
            texts = group.listStreamAlarm[positions.first()].listAlarmInfo;
            return;
        }
    }
}

// Adds to hotSpots without clearing it, so the caller decides what it starts with. An unknown map,
// or one whose IsLockScale is not set, adds nothing; after an exception the hot spots found so far
// remain.
void CEMapStreamAlarm::GetAlarmInfoHotRegion(unsigned int mapKey, QMap<unsigned int, QString>& hotSpots) {
    const CHandle<CEmap> map = CEmapMgr::Instance()->FindEmap(mapKey);
    try {
        if (map.Empty() || !map->GetEmapData().IsLockScale) {
            return;
        }
        const Identity mapGroup = IdOf(map->GetGroupHandle());
        std::vector<CHandle<CHotSpot>> spots;
        map->GetAllHotSpots(spots);
        for (const tagEmapGroupAlarm& group : m_listGroupAlarm) {
            if (IdOf(group.hGroup) != mapGroup) {
                continue;
            }
            for (const tagEmapStreamAlarm& camera : group.listStreamAlarm) {
                if (camera.listAlarmInfo.isEmpty()) {
                    continue;
                }
                for (const CHandle<CHotSpot>& spot : spots) {
                    if (spot.Empty() || !(spot->GetStreamHandle() == camera.hStream)) {
                        continue;
                    }
                    const Kelo7310::tagHotSpotData data = spot->GetHotSpotData();
                    char text[65] = {0};
                    qstrncpy(text, data.Name, sizeof text);
                    hotSpots.insert(data.LSH, qKelo7310::ConvertToUnicode(text, false));
                }
            }
        }
    } catch (const Kelo7310::CHandleException&) {
    }
}

// Clears the camera's texts in each group that holds it, since GetAlarmInfo would otherwise go on
// to read a copy left in the first one.
void CEMapStreamAlarm::ClearAlarm(CHandle<CStream>& camera) {
    const Identity cameraId = IdOf(camera);
    for (tagEmapGroupAlarm& group : m_listGroupAlarm) {
        for (const int position : m_positions.value(IdOf(group.hGroup)).value(cameraId)) {
            group.listStreamAlarm[position].listAlarmInfo.clear();
        }
    }
}

void CEMapStreamAlarm::ClearAlarm(CHandle<CGroup>& group) {
    const int entry = FindGroupEntry(IdOf(group));
    if (entry < 0) {
        return;
    }
    // Just the texts go; the entries and both indexes stay, so the next alarm finds these cameras
    // as before.
    for (tagEmapStreamAlarm& camera : m_listGroupAlarm[entry].listStreamAlarm) {
        camera.listAlarmInfo.clear();
    }
}

void CEMapStreamAlarm::RowsInserted(const QModelIndex& parent, int first, int last) {
    if (m_pGroupModel == nullptr) {
        return;
    }
    // A valid parent means camera rows under a group, an invalid one means group rows at the top
    // level.
    if (parent.isValid()) {
        for (int row = first; row <= last; ++row) {
            const CHandle<CStream> camera = m_pGroupModel->GetStream(parent.row(), row);
            CHandle<CGroup> group;
            try {
                group = camera.Empty() ? CHandle<CGroup>() : CGroupMgr::Instance()->FindGroup(camera);
            } catch (const Kelo7310::CHandleException&) {
            }
            if (group.Empty()) {
                return;
            }
            const Identity groupId = IdOf(group);
            for (int entry = 0; entry < m_listGroupAlarm.size(); ++entry) {
                // A camera that only moved within its group kept its entry.
                if (IdOf(m_listGroupAlarm[entry].hGroup) == groupId &&
                    !m_positions.value(groupId).contains(IdOf(camera))) {
                    AppendCameraEntry(entry, camera);
                }
            }
        }
        return;
    }
    for (int row = first; row <= last; ++row) {
        const CHandle<CGroup> group = m_pGroupModel->GetGroup(row);
        // A group row that reappears after a move finds its kept entry.
        if (!group.Empty() && FindGroupEntry(IdOf(group)) < 0) {
            AppendGroupEntry(group);
        }
    }
}

void CEMapStreamAlarm::RowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
    if (m_pGroupModel == nullptr || m_pGroupModel->IsMovingRows()) {
        // Moved rows come back at once, and their entries stay with them.
        return;
    }
    if (parent.isValid()) {
        // The model still answers for the leaving rows, with the handles it
        // holds: emptied ones keep their identity.
        const int entry = FindGroupEntry(IdOf(m_pGroupModel->GetGroup(parent.row())));
        if (entry < 0) {
            return;
        }
        for (int row = first; row <= last; ++row) {
            RemoveCameraEntries(entry, IdOf(m_pGroupModel->GetStream(parent.row(), row)));
        }
        return;
    }
    // The position is looked up anew for each row because each removal shifts the store: after
    // entry 1 goes, the former entry 2 is found at 1. The model's rows do not shift yet, as this
    // slot runs before they leave.
    for (int row = first; row <= last; ++row) {
        const int entry = FindGroupEntry(IdOf(m_pGroupModel->GetGroup(row)));
        if (entry >= 0) {
            RemoveGroupEntry(entry);
        }
    }
}
