#ifndef KELO_UI_CNVRMANAGE_H
#define KELO_UI_CNVRMANAGE_H

#include <QItemSelection>
#include <QModelIndex>

#include <memory>

#include "CBaseFrame.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Public/CHandle.h"

namespace KeloUiForMac {
class Ui_CDeviceManageClass;
}
class NVRModel;
class QSortFilterProxyModel;

// The storage server list page, on the device list page's form: the shared
// storage server model through a sort and filter proxy of its own. Every
// change goes through the add dialog, the model and the managers; the page
// keeps nothing but its widgets. GUI thread only; it also works as the
// content of a dialog.
class CNVRManage : public CBaseFrame {
    Q_OBJECT

public:
    static constexpr int kMaxServers = 16;

    explicit CNVRManage(QWidget* parent = nullptr);
    ~CNVRManage() override;

    int GetType() override;
    void OnUpdate() override;

    KeloUiForMac::Ui_CDeviceManageClass* Form() const { return m_ui.get(); }
    QSortFilterProxyModel* Proxy() const { return m_pProxy; }

public slots:
    void OnAddBtn();
    void OnModifyBtn();
    void OnRemoveBtn();
    void OnConfigBtn();
    void OnShowORBIS();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnSearchDev(const QString& text);
    void OnSortTable(int iColumn);

private:
    NVRModel* Servers() const;
    bool MayManage() const;
    bool LimitReached();
    // The server of the one selected row; empty unless exactly one row is
    // selected.
    Kelo7310::CHandle<Kelo7310::CNVR> SelectedServer() const;
    void MakeLastRowCurrent();
    // Opens the configuration window of a logged-in server.
    void OpenConfig(const Kelo7310::CHandle<Kelo7310::CNVR>& server);

    std::unique_ptr<KeloUiForMac::Ui_CDeviceManageClass> m_ui;
    QSortFilterProxyModel* m_pProxy = nullptr;
};

#endif
