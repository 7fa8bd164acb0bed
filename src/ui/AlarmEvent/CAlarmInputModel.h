#ifndef KELO_UI_ALARMEVENT_CALARMINPUTMODEL_H
#define KELO_UI_ALARMEVENT_CALARMINPUTMODEL_H

#include <QList>
#include <QPersistentModelIndex>
#include <QStandardItemModel>
#include <QVector>

#include <mutex>
#include <vector>

#include "AlarmEvent/CAlarmInputPropty.h"
#include "InfoMgr/DeviceMgr/Device/CAlarmIn.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/CDeviceEvent.h"
#include "Public/CObserver.h"

using qKelo7310::CDeviceEvent;

// The alarm inputs of the devices that own the cameras of one group, as a
// flat list (one row per input, each device's inputs as one block in the
// device's order). Once loaded it follows the group model (cameras added to
// or taken from the group) and the devices (login, logout, renamed inputs),
// and says when inputs have left the list.
//
// Everything runs on the GUI thread except Update(), which devices call on
// their notifying threads; it reads only a copy of the device list and
// hands each report to the GUI thread as a device event.
class CAlarmInputModel : public QStandardItemModel, public Kelo7310::CObserver {
    Q_OBJECT

public:
    static constexpr int kDeviceKeyRole = 139;
    static constexpr int kAlarmInNumberRole = 145;

    explicit CAlarmInputModel(QObject* parent = nullptr);
    ~CAlarmInputModel() override;

    // Lists the group at that top-level row of the group model and follows
    // that model from now on; false for a negative row, nothing changed.
    bool LoadAlarmInfo(QAbstractItemModel* groupModel, int groupRow);
    CAlarmInputPropty* GetAlarmInputPropty(const Kelo7310::CHandle<Kelo7310::CDevice>& device) const;
    // Whether the input belongs to the device of any entry, listed or not.
    bool HasAlarmIn(const Kelo7310::CHandle<Kelo7310::CAlarmIn>& alarmIn) const;
    // Entries and rows go; the group model is still followed.
    void Clear();

    void Update() override;

signals:
    void SignalDeviceEvent(CDeviceEvent& event);
    void SignalAlarmRemoved();

public slots:
    void OnDeviceEvent(CDeviceEvent& event);
    void OnRowsInserted(const QModelIndex& miParent, int iStart, int iEnd);
    void OnRowsRemoved(const QModelIndex& indexParent, int iStart, int iEnd);

private:
    static QList<QStandardItem*> MakeDeviceRows(const Kelo7310::CHandle<Kelo7310::CDevice>& device);
    static unsigned DeviceKey(const Kelo7310::CHandle<Kelo7310::CDevice>& device);
    // The camera's entry, made (device observed and logged in) when its
    // device has none; the rows a new entry brings are added to `rows`.
    void AddStream(const Kelo7310::CHandle<Kelo7310::CStream>& stream, QList<QStandardItem*>& rows);
    CAlarmInputPropty* NewEntry(const Kelo7310::CHandle<Kelo7310::CDevice>& device, QList<QStandardItem*>& rows);
    void AppendRows(const QList<QStandardItem*>& rows);
    void RemoveDeviceRows(unsigned deviceKey);
    // Publishes the entries' devices to Update().
    void PublishDevices();

    QAbstractItemModel* m_pSourceModel = nullptr;
    // The loaded group, followed when groups are inserted or removed above it.
    QPersistentModelIndex m_groupIndex;
    bool m_bGroupLoaded = false;
    // The group itself, to find its row again after the tree moved it.
    Kelo7310::CHandle<Kelo7310::CGroup> m_hGroup;
    QVector<CAlarmInputPropty*> m_vecPropty;

    std::mutex m_devicesLock;
    std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> m_devices;
};

#endif
