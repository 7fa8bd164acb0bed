#ifndef KELO_UI_RESOURCEMODEL_EMAPMODEL_H
#define KELO_UI_RESOURCEMODEL_EMAPMODEL_H

#include <QColor>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QPoint>
#include <QString>

#include <functional>

#include "InfoMgr/EmapMgr/Emap/CEmap.h"
#include "Public/CHandle.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/EmapRecords.h"

class CEmapItem;

// The tree of the e-map page: the group tree with a map node at row 0 of
// every group that has an e-map. The page creates, places, reads and deletes
// maps, hot spots and hot regions through it; it keeps the map nodes and the
// cameras' mark icons in step and writes the e-map operation logs.
//
// Indexes must come from this model in the shape the operation expects: a
// group index is top-level, a camera index is a camera row under a group, a
// map node index is the node at row 0 under a group. Any other index, and a
// row outside the group list, is refused like an empty handle: false, 0, a
// null string or an invalid index, and nothing changed or logged. GUI thread
// only.
class EmapModel : public CGroupModel {
    Q_OBJECT
public:
    explicit EmapModel(QTreeView* parent = nullptr);

    // Maps.
    bool addMap(const QModelIndex& groupIndex, QString picturePath, QString name);
    bool ModifyMap(const QModelIndex& groupIndex, QString picturePath, QString name);
    void delMap(const QModelIndex& groupIndex);
    bool GetMapByGroup(QModelIndex& groupIndex, tagEmapInfo* info);
    bool GetMapByGroup(QModelIndex& groupIndex, tagEmapInfo* info, QList<tagHotSpotInfo>& hotSpots);
    bool SetEMapPos(QModelIndex& groupIndex, int x, int y);
    bool SetZoomRatio(QModelIndex& groupIndex, double ratio);
    bool SetIsLockScale(QModelIndex& groupIndex, bool lock);
    // Whether a group at another row has a map.
    bool HasMap(QModelIndex& groupIndex);
    int GetGroupCount() const { return GroupCount(); }
    Kelo7310::CHandle<Kelo7310::CGroup> GetGroupByMapLSH(unsigned int mapLsh) const;
    QModelIndex GetMapModelIndex(unsigned int mapLsh) const;
    unsigned int GetMapLSHByIndex(QModelIndex& mapNodeIndex) const;

    // Hot spots, on camera indexes.
    bool CreateHotspot(QModelIndex& cameraIndex, QString name, int x, int y, QColor colour, int icon);
    bool DeleteHotspot(QModelIndex& cameraIndex);
    bool SetHotspotPos(QModelIndex& cameraIndex, int x, int y);
    bool GetStreamByIndex(QModelIndex& cameraIndex, Kelo7310::CHandle<Kelo7310::CStream>& camera) const;
    bool HasChannel(QModelIndex& groupIndex) const;
    bool HasHotspotByStreamIndex(QModelIndex& cameraIndex) const;
    QString GetHotspotNameByIndex(QModelIndex& cameraIndex) const;
    unsigned int GetCameraLSHByIndex(QModelIndex& cameraIndex) const;

    // Hot regions. A map is the target of at most one region.
    bool CreateHotRegion(QModelIndex& groupIndex, QModelIndex& targetMapNodeIndex, QString name, int x, int y,
                         QColor colour, int icon);
    bool DeleteHotRegion(const QModelIndex& groupIndex, Kelo7310::CHandle<Kelo7310::CHotZone> region);
    bool SetHotRegionPos(QModelIndex& groupIndex, unsigned int regionLsh, int x, int y);
    bool GetHotRegionByGroup(QModelIndex& groupIndex, QList<tagHotRegionInfo>& regions);
    // Moves many items of the group's map at once (camera rows and region
    // keys with their new places) in one transaction; false when the map is
    // gone or the transaction could not be stored. Unknown items are skipped.
    // A positive `scale` is stored as the map's scale in the same transaction.
    bool SetItemPositions(QModelIndex& groupIndex, const QList<QPair<int, QPoint>>& cameras,
                          const QList<QPair<unsigned int, QPoint>>& regions, double scale = 0);
    // Finds the map holding the region that leads to the node's map.
    bool HasHotRegion(QModelIndex& groupIndex, QModelIndex& mapNodeIndex, unsigned int& parentMapLsh);
    unsigned int FindHotRegionFromGroup(QModelIndex& groupIndex, unsigned int targetMapLsh);
    bool DelAssociatedHotRegion(unsigned int targetMapLsh);

public slots:
    // A deleted group's map is gone: the region of another map that led to
    // it goes too.
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);

private:
    void InsertMapItem(const Kelo7310::CHandle<Kelo7310::CEmap>& map, const QModelIndex& groupIndex);
    void MarkHotSpots(const Kelo7310::CHandle<Kelo7310::CGroup>& group, const Kelo7310::CHandle<Kelo7310::CEmap>& map,
                      CGroupItem* groupItem);
    bool IsGroupIndex(const QModelIndex& index) const;
    bool IsCameraIndex(const QModelIndex& index) const;
    bool IsMapNodeIndex(const QModelIndex& index) const;
    // The group of a group index, empty for any other index.
    Kelo7310::CHandle<Kelo7310::CGroup> GroupOf(const QModelIndex& groupIndex) const;
    // The map of a group index's group, empty when it has none.
    Kelo7310::CHandle<Kelo7310::CEmap> MapOf(const QModelIndex& groupIndex) const;
    CStreamItem* CameraItemOf(const QModelIndex& cameraIndex) const;
    // Applies a change to the group's map; false when it has none.
    bool WithMap(const QModelIndex& groupIndex, const std::function<void(Kelo7310::CEmap&)>& change);
};

#endif
