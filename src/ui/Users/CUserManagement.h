#ifndef KELO_UI_CUSERMANAGEMENT_H
#define KELO_UI_CUSERMANAGEMENT_H

#include <QItemSelection>
#include <QModelIndex>

#include <memory>

#include "CBaseFrame.h"

namespace KeloUiForMac {
class Ui_CUserManagementClass;
}
class UserModel;

// The page on which local users are listed, added, modified and removed.
// A super user manages everyone, an administrator himself and the
// operators, an operator only edits himself. The store may grow to 51 users
// through this page; the limit lives only here.
class CUserManagement : public CBaseFrame {
    Q_OBJECT

public:
    static constexpr int kMaxUsers = 51;

    explicit CUserManagement(QWidget* parent = nullptr);
    ~CUserManagement() override;

    int GetType() override;
    void OnUpdate() override;

    KeloUiForMac::Ui_CUserManagementClass* Form() const { return m_ui.get(); }

public slots:
    void on_pAddBtn_clicked();
    void on_pModifyBtn_clicked();
    void on_pRemoveBtn_clicked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);

private:
    void InitFrame();
    QString RowName(int row) const;
    QString RowType(int row) const;

    std::unique_ptr<KeloUiForMac::Ui_CUserManagementClass> m_ui;
    UserModel* m_pModel = nullptr;
};

#endif
