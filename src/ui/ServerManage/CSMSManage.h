#ifndef KELO_UI_CSMSMANAGE_H
#define KELO_UI_CSMSMANAGE_H

#include <QItemSelection>
#include <QModelIndex>

#include <memory>

#include "CBaseFrame.h"
#include "InfoMgr/SMSMgr/CSMS.h"
#include "Public/CHandle.h"

namespace KeloUiForMac {
class Ui_CSMSManageClass;
}
class SMSModel;
class QSortFilterProxyModel;

// The stream media server list page: the shared media server model through
// a sort and filter proxy of its own. Changes go through the add and
// configuration dialogs and the model; the page keeps nothing but its
// widgets. GUI thread only; it also works as the content of a dialog.
class CSMSManage : public CBaseFrame {
    Q_OBJECT

public:
    static constexpr int kMaxServers = 16;

    explicit CSMSManage(QWidget* parent = nullptr);
    ~CSMSManage() override;

    int GetType() override;
    void OnUpdate() override;

    QSortFilterProxyModel* Proxy() const { return m_pProxy; }

signals:
    // The configuration dialog closed having saved.
    void ConfigFinished();

public slots:
    void on_m_pAddBtn_clicked();
    void on_m_pModifyBtn_clicked();
    void on_m_pRemoveBtn_clicked();
    void on_m_pConfigBtn_clicked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnSearchDev(const QString& text);
    void OnSortTable(int iColumn);

private:
    void InitFrame();
    SMSModel* Servers() const;
    bool MayManage() const;
    // The server of the one selected row; empty unless exactly one row is
    // selected.
    Kelo7310::CHandle<Kelo7310::CSMS> SelectedServer() const;

    std::unique_ptr<KeloUiForMac::Ui_CSMSManageClass> m_ui;
    QSortFilterProxyModel* m_pProxy = nullptr;
};

#endif
