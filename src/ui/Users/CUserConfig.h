#ifndef KELO_UI_CUSERCONFIG_H
#define KELO_UI_CUSERCONFIG_H

#include <QMetaObject>
#include <QModelIndex>

#include <memory>

#include "InfoMgr/DataProcess/CUserDataProcess.h"
#include "Public/Dialog/CBaseDialog.h"

namespace KeloUiForMac {
class Ui_CUserConfigWidget;
}
namespace Kelo7310 {
class CUser;
}
class CUserPerModel;
class CUserPerTargetModel;

// Adds a user (no user given) or modifies one: level, name, password typed
// twice, and the rights in two trees (types left, their cameras or devices
// right). What may be changed follows the logged-in user's level and
// whether he edits himself. Nothing reaches the user store before Save. In
// add mode a successful save accepts; in modify mode the dialog stays open
// and closes only through its close button.
class CUserConfig : public CBaseDialog {
    Q_OBJECT

public:
    CUserConfig(QWidget* parent, Kelo7310::CUser* user);
    ~CUserConfig() override;

    KeloUiForMac::Ui_CUserConfigWidget* Form() const { return m_ui.get(); }
    CUserPerModel* PermissionModel() const { return m_pPerModel; }
    CUserPerTargetModel* TargetModel() const { return m_pTargetModel; }
    bool IsPermissionChanged() const { return m_bPermChanged; }

public slots:
    void OnDefaultPermission();
    void OnUserInfoChanged();
    void OnPermissionChanged(const QString& text);
    void OnPerItemChanged(const QModelIndex& index);
    void OnPerDataChanged(const QModelIndex& index);
    void OnGroupDataChanged(const QModelIndex& index);
    void OnSave();
    void OnLeftTreeHeaderChecked(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitFrame(Kelo7310::CUser* user, bool unused);
    void ConnectPerData(bool connected);
    void ShowTargets(const QModelIndex& index);
    bool CheckInput();
    void SaveNewUser();
    void SaveUser();
    Kelo7310::tagUserData::UserLevel BoxLevel() const;
    QString UserName(const Kelo7310::CUser* user) const;
    bool EditsHimself() const;

    std::unique_ptr<KeloUiForMac::Ui_CUserConfigWidget> m_ui;
    Kelo7310::CUser* m_pUser;
    bool m_bAddMode = false;
    bool m_bPermChanged = false;
    CUserPerModel* m_pPerModel = nullptr;
    CUserPerTargetModel* m_pTargetModel = nullptr;
    QMetaObject::Connection m_perDataConnection;
};

#endif
