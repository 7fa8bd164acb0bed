#ifndef KELO_UI_ELECTRONICMAP_CEMAPSTREAMALARM_H
#define KELO_UI_ELECTRONICMAP_CEMAPSTREAMALARM_H

#include <QHash>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QVector>

#include "ElectronicMap/EmapAlarmRecords.h"
#include "InfoMgr/EmapMgr/Emap/CEmap.h"

class CGroupModel;
class QGraphicsItem;

// The alarm texts of every camera of every group, and the dispatcher of
// alarm starts and finishes to the camera and hot-region items of the map on
// show. Texts are kept only for cameras of groups that have a map when the
// alarm arrives, at most three per camera; a camera placed in several
// groups has an entry in each.
//
// Entries are matched by handle identity, never by name. Beside the store an
// index by device and channel keys finds the cameras an alarm concerns, so
// an alarm costs what its cameras and the shown items cost, not what the
// whole installation costs. GUI thread only.
class CEMapStreamAlarm : public QObject {
    Q_OBJECT

public:
    // The store follows the group model the model manager hands out.
    CEMapStreamAlarm();
    ~CEMapStreamAlarm() override;

    // The items of the map on show; not owned. False for null.
    bool InsertToNotifyList(QGraphicsItem* item);
    bool InsertHotRegionToList(QGraphicsItem* item);
    void ClearNotifyList();
    void ClearHotRegionList();

    // The camera's texts from its first entry in store order; the list is
    // left alone when no entry denotes the camera.
    void GetAlarmInfo(Kelo7310::CHandle<Kelo7310::CStream>& camera, QList<QString>& texts);
    // The hot spots of a map shown in view mode whose cameras are in alarm:
    // hot-spot key to hot-spot name.
    void GetAlarmInfoHotRegion(unsigned int mapKey, QMap<unsigned int, QString>& hotSpots);
    // Forget texts; the items are not told.
    void ClearAlarm(Kelo7310::CHandle<Kelo7310::CStream>& camera);
    void ClearAlarm(Kelo7310::CHandle<Kelo7310::CGroup>& group);

    // The store as it stands, for inspection.
    const QList<tagEmapGroupAlarm>& GetStore() const { return m_listGroupAlarm; }

public slots:
    void RowsInserted(const QModelIndex& parent, int first, int last);
    void RowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void ProcessAlarm(EMAP_AlARM_INFO info);
    void OnCleanHotspotAlarm(EMAP_AlARM_INFO info);

private:
    using Identity = const void*;
    struct CameraRef {
        Identity group;
        Identity camera;
    };

    static Identity IdOf(const Kelo7310::CHandle<Kelo7310::CStream>& camera) { return camera.GetObservable(); }
    static Identity IdOf(const Kelo7310::CHandle<Kelo7310::CGroup>& group) { return group.GetObservable(); }
    static bool Matches(Kelo7310::CHandle<Kelo7310::CStream> camera, const tagEmapAlarmInfo& info);

    int FindGroupEntry(Identity group) const;
    void AppendGroupEntry(const Kelo7310::CHandle<Kelo7310::CGroup>& group);
    void AppendCameraEntry(int groupEntry, const Kelo7310::CHandle<Kelo7310::CStream>& camera);
    void RemoveCameraEntries(int groupEntry, Identity camera);
    void RemoveGroupEntry(int groupEntry);
    // Positions of a group's camera entries by camera, after a removal.
    void Reindex(int groupEntry);
    // The store positions of the groups holding a camera the alarm may
    // concern, with the positions of those cameras' entries; both in order.
    struct Hit {
        int entry;
        QVector<int> positions;
    };
    QVector<Hit> CandidatesOf(const tagEmapAlarmInfo& info) const;
    void NotifyCameraItems(Identity camera, const QList<QString>& texts);
    // The first hot spot of the map whose camera the alarm concerns.
    static bool FirstAlarmedHotSpot(const Kelo7310::CHandle<Kelo7310::CEmap>& map, const tagEmapAlarmInfo& info,
                                    unsigned int& key, QString& name);

    CGroupModel* m_pGroupModel = nullptr;
    QList<tagEmapGroupAlarm> m_listGroupAlarm;
    QList<QGraphicsItem*> m_listCameraItems;
    QList<QGraphicsItem*> m_listRegionItems;

    // Cameras by (device key << 32 | channel key), as resolved when their
    // entry was made; a candidate is checked again before it is used.
    QHash<quint64, QVector<CameraRef>> m_byChannel;
    QHash<Identity, quint64> m_channelOf;
    // Per group, the positions of its camera entries by camera.
    QHash<Identity, QHash<Identity, QVector<int>>> m_positions;
};

#endif
