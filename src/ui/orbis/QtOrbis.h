#ifndef KELO_UI_ORBIS_QTORBIS_H
#define KELO_UI_ORBIS_QTORBIS_H

#include <QItemSelection>
#include <QList>
#include <QPersistentModelIndex>
#include <QString>

#include <memory>

#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "Orbis.h"
#include "Public/Dialog/CBaseDialog.h"
#include "orbis/OrbisSearchRules.h"
#include "orbis/UiORBIS_DEVICE_INFO.h"

class DeviceModel;
class NVRModel;
class QtOrbisItemModel;

namespace KeloUiForMac {
class Ui_OrbisClassUi;
}

// The report callback handed to the search library; `user` is the dialog.
// It runs on the library's thread and only posts the report to the dialog.
void OrbisDataCallBack(const ORBIS_DEVICE_INFO* info, void* user);

// "Online Device": the devices that the search library finds on the local
// network, live while the dialog is open, with a panel to change a device's
// network parameters, reset its password and activate devices. The caller
// reads the chosen list once exec() returned Accepted.
class QtOrbis : public CBaseDialog {
    Q_OBJECT

public:
    enum Filter {
        FilterAll = OrbisSearchRules::AllDevices,
        FilterEncoder = OrbisSearchRules::Encoders,
        FilterStorageServer = OrbisSearchRules::StorageServers,
        FilterOther = OrbisSearchRules::OtherDevices,
    };

    QtOrbis(Filter filter, QWidget* parent);
    ~QtOrbis() override;

    void HideActive();
    bool NeedFilter(unsigned int type) const;
    bool DeviceIsAdded(const QString& serial, const QString& ip, int port) const;
    bool GetOrbisDeviceInfo(UiORBIS_DEVICE_INFO& dev_info, const QString& serial) const;
    // Writes a table row; null texts leave their cells as they are, and
    // nothing happens without an address.
    void UpdateDeviceTable(int row, const QString& serial, const QString& ip, const QString& desc, int port,
                           const QString& startTime, bool inactive);

    const QList<UiORBIS_DEVICE_INFO>& ChosenDevices() const { return m_chosen; }
    const QList<UiORBIS_DEVICE_INFO>& FoundDevices() const { return m_strDeviList; }
    QtOrbisItemModel* TableModel() const { return m_model; }

    void DeviceTableClicked(int row, int column);
    void EnableRightInfo(bool enable);
    void ModifyEnable();
    void ModifyDisable();
    void ActiveDevices();

signals:
    void CancleBtn_Clicked();
    void SelectDevBtn_Clicked();
    void SignalActiveDeviceFinish(const QString& strDeviceName, bool bFailed, int iErrorCode);

public slots:
    void OnDeviceOnline(const UiORBIS_DEVICE_INFO& dev_info);
    void OnDeviceOffline(QString strDeviceID);
    void OnDeviceUpdate(const UiORBIS_DEVICE_INFO& dev_info);
    void SortTable(int iIndex);
    void OnManualUpdate();
    void OnCancel();
    void OnSelectDev();
    void OnStopOrbis();
    void OnDeviceTableClicked(const QModelIndex& index);
    void OnModifyNetPara();
    void OnDefaultPassword();
    void OnActiveOrbisBtnClicked();
    void OnSlotDataChangedOnline(const QModelIndex& miIndexBegin, const QModelIndex& miIndexEnd);
    void OnSlotSelectChangedOnline(const QItemSelection& selected, const QItemSelection& deselected);
    void UpdateActiveBtnOrbis();
    void OnSignalActiveDeviceFinish(const QString& strDeviceName, bool bFailed, int iErrorCode);
    void OnActiveDeviceFinishThread(const QList<unsigned int>& succeeded, const QList<unsigned int>& failed,
                                    const QList<unsigned int>& errors);

protected:
    void customEvent(QEvent* event) override;

private:
    QList<int> SelectedRows() const;
    int RowOfSerial(const QString& serial) const;
    QString CellText(int row, int column) const;
    void Toast(const QString& text);
    void ShowFieldTip(QWidget* field, const QString& text);

    std::unique_ptr<KeloUiForMac::Ui_OrbisClassUi> m_ui;
    QList<UiORBIS_DEVICE_INFO> m_chosen;
    QList<UiORBIS_DEVICE_INFO> m_strDeviList;
    DeviceModel* m_deviceModel = nullptr;
    NVRModel* m_nvrModel = nullptr;
    Filter m_filter;
    QtOrbisItemModel* m_model = nullptr;
    bool m_stopped = false;
    QList<Kelo7310::tagDeviceData> m_activeList;
    // Rows that vanish or move while an activation runs are followed.
    QList<QPersistentModelIndex> m_activeRows;
};

#endif
