#ifndef KELO_UI_DEVICEBROADCASTMODEL_H
#define KELO_UI_DEVICEBROADCASTMODEL_H

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QStandardItemModel>
#include <QString>

#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/CHandle.h"
#include "ResourceModel/DeviceModel.h"

// What a header change needs of one row, read on the GUI thread so that the
// worker never touches the item model.
struct BroadcastRowState {
    unsigned int key = 0;
    Kelo7310::CHandle<Kelo7310::CDevice> device;
    QString name;
    bool checked = false;
};

// The devices the client's microphone can speak to, one checkable row each,
// and which of them take part in the broadcast (device key to member
// index). Rows carry their device's key (role 139) and are matched to the
// device list by that key, never by row number: the list leaves matrix
// encoders out and appends later devices. GUI thread only, apart from the
// static helpers the header change's worker shares.
class DeviceBroadCastModel : public QStandardItemModel {
    Q_OBJECT

public:
    static constexpr int kDeviceKeyRole = 139;
    static constexpr unsigned int kAudioChannel = 1;

    explicit DeviceBroadCastModel(QObject* parent);
    ~DeviceBroadCastModel() override;

    void Clear();
    bool IsBroadcastStarted() const;
    bool IsDeviceBroadcast(unsigned int deviceKey) const;
    // Starts the broadcast when needed; the member index, or -1.
    int AddBroadCast(const Kelo7310::CHandle<Kelo7310::CDevice>& device);
    void DelBroadCast(unsigned int deviceKey);

    QMap<unsigned int, int> BroadcastMap() const { return m_mapBroadcast; }
    void SetBroadcastMap(const QMap<unsigned int, int>& map) { m_mapBroadcast = map; }
    // The row of a device key, -1 when none.
    int RowOfKey(unsigned int deviceKey) const;
    // The device a key names in the device list; empty when it is not there.
    Kelo7310::CHandle<Kelo7310::CDevice> DeviceOfKey(unsigned int deviceKey) const;
    // The header change's rows, handed over once: a second taker (another
    // window) gets none.
    QList<BroadcastRowState> TakePendingRows();
    // Own changes of check states while a header change runs or ends.
    void ReconnectDataChanged();

    // Shared with the worker. Checks right 101, starts the broadcast when
    // needed, adds the device and logs the start; a failure leaves no
    // capture running for nobody.
    enum JoinResult { Joined, NoRight, JoinFailed };
    static JoinResult JoinBroadcast(const Kelo7310::CHandle<Kelo7310::CDevice>& device, unsigned int key,
                                    QMap<unsigned int, int>& map);
    // Removes the key's member from the map and the broadcast; stops the
    // capture with the last member. A key not in the map does nothing.
    static void LeaveBroadcast(QMap<unsigned int, int>& map, unsigned int key);
    // The operation log record of a start (2000) or stop.
    static void WriteBroadcastLog(unsigned int key, bool start);
    // The controller's last error in words.
    static QString LastErrorText();

signals:
    void SignalBeginThread();

public slots:
    void OnSlotDataChanged(const QModelIndex& miIndexBegin, const QModelIndex& miIndexEnd,
                           const QVector<int>& roles = QVector<int>());
    void OnSlotRowsInserted(const QModelIndex& miParent, int iFirst, int iLast);
    void OnSlotRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst, int iLast);
    void OnSlotDeviceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnSlotDeviceEvent(CDeviceEvent& deviceEvent);
    void OnHeadClicked(int iChecked);
    // A state the header change's worker decided for a device's row.
    void OnRowChecked(unsigned int deviceKey, bool checked);

private:
    void AppendDevice(const Kelo7310::CHandle<Kelo7310::CDevice>& device, const QString& name);
    void ConnectDataChanged();
    void DisconnectDataChanged();
    void SetRowChecked(int row, bool checked);

    QMap<unsigned int, int> m_mapBroadcast;
    QPointer<DeviceModel> m_deviceModel;
    QList<QModelIndex> m_pendingRows;
    bool m_dataChangedConnected = false;
};

#endif
