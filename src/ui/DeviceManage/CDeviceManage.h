#ifndef KELO_UI_CDEVICEMANAGE_H
#define KELO_UI_CDEVICEMANAGE_H

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "CBaseFrame.h"
#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "Public/CHandle.h"

namespace KeloUiForMac {
class Ui_CDeviceManageClass;
}
namespace Kelo7310 {
class CGroup;
}
class DeviceModel;
class QSortFilterProxyModel;

// The device list page: the registered recorders, encoders and cameras
// through a sort and filter proxy over the shared device model. Everything
// it changes goes through the dialogs, the device model and the managers;
// it keeps no device data of its own beyond the last activation. GUI
// thread only.
class CDeviceManage : public CBaseFrame {
    Q_OBJECT

public:
    static constexpr int kMaxDevices = 256;
    static constexpr int kMaxGroups = 256;
    static constexpr int kMaxGroupCameras = 64;
    static constexpr int kMaxCameras = 1024;

    explicit CDeviceManage(QWidget* parent = nullptr);
    ~CDeviceManage() override;

    int GetType() override;
    void OnUpdate() override;

    KeloUiForMac::Ui_CDeviceManageClass* Form() const { return m_ui.get(); }
    QSortFilterProxyModel* Proxy() const { return m_pProxy; }

    void AddDevice(const QString& strIP, const QString& strPort);
    void UpdateActiveBtn();

    // Puts every enabled channel of the device into the group named after
    // it, creating the group when there is none, and tells the operator how
    // it went.
    void ImportDeviceToGroup(unsigned int deviceLsh);
    // A registered group shown by every group model, or an empty handle
    // after the operator was told why not.
    Kelo7310::CHandle<Kelo7310::CGroup> CreatDeviceGroup(const QString& strName);
    // Whether one more camera may go into the group.
    bool IsEnableImport(const Kelo7310::CHandle<Kelo7310::CGroup>& group);

    // What an import says at its end: empty when every channel went in.
    // `limitStopped` tells that a camera limit ended the import, with
    // `groupCameras` the cameras the group then held.
    static QString ImportSummary(const QStringList& failedChannels, bool limitStopped, int groupCameras);

signals:
    void SignalActiveDeviceFinish(const QString& strDeviceName, bool bFailed, int iErrorCode, int iID = -1);

public slots:
    void on_m_pAddBtn_clicked();
    void on_m_pRemoveBtn_clicked();
    void on_m_pModifyBtn_clicked();
    void on_m_pConfigBtn_clicked();
    void OnShowORBIS();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnActiveBtnClicked();
    void OnSignalActiveDeviceFinish(const QString& strDeviceName, bool bFailed, int iErrorCode, int iID = -1);
    void OnSignalActiveDeviceFinishThread(const QList<unsigned int>& succeeded, const QList<unsigned int>& failed,
                                          const QList<unsigned int>& codes);
    void OnSearchDev(const QString& text);
    void OnSortTable(int iColumn);
    void OnSlotDataChanged(const QModelIndex& miIndexBegin, const QModelIndex& miIndexEnd);

private:
    void InitFrame();
    void ActiveDevices();
    // Applies the new passwords of the devices the activation reported
    // activated, on a worker behind one busy dialog, and tells each change
    // the device refused.
    void ApplyActivatedPasswords();
    DeviceModel* Devices() const;
    QModelIndexList SelectedRows() const;
    bool HasRight(int right, unsigned int target) const;

    std::unique_ptr<KeloUiForMac::Ui_CDeviceManageClass> m_ui;
    QSortFilterProxyModel* m_pProxy = nullptr;
    // The last activation: the records with the new password and the device
    // model rows they came from, at the same positions. The rows are kept as
    // persistent indexes, so a result still finds its device after rows
    // above it were removed or the table was sorted.
    QList<Kelo7310::tagDeviceData> m_activeList;
    QList<QPersistentModelIndex> m_activeIndexes;
    // Set when the operator cancelled the activation's busy dialog: devices
    // the worker then never tried are not reported as failed.
    bool m_activationCancelled = false;
    // While the activation's busy dialog runs: its results are applied once
    // it has returned, not in a second busy dialog nested in it.
    bool m_activating = false;
    // The activated devices' records, copied with their new password before
    // the list's are wiped, until their change has run; wiped then.
    struct ActivatedChange {
        Kelo7310::tagDeviceData record;
        QPersistentModelIndex index;
    };
    std::vector<ActivatedChange> m_activatedChanges;
};

#endif
