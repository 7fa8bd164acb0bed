#ifndef KELO_UI_CUSERPERTARGETMODEL_H
#define KELO_UI_CUSERPERTARGETMODEL_H

#include <QStandardItemModel>

#include "InfoMgr/DataProcess/CPermissionDataProcess.h"

class CUserPerModel;
class QTreeView;

// The right tree of the user dialog: the targets of the permission type
// selected on the left, each checked when the type is granted for it. Role
// 33 holds a camera's or device's key, -1 on a group row (no target).
// GUI thread only; owned by its view.
class CUserPerTargetModel : public QStandardItemModel {
public:
    using PermissionType = Kelo7310::tagPermissionData::PermissionType;
    enum Role { RoleTargetKey = Qt::UserRole + 1 };

    CUserPerTargetModel(QTreeView* view, bool checkable);

    // Groups with their cameras; only group rows change once in the model.
    void ReLoadStreams(CUserPerModel* model, PermissionType type);
    void ReLoadDevices(CUserPerModel* model, PermissionType type);
    // A global type has no targets.
    void ReLoadOthers();

private:
    bool m_bCheckable;
};

#endif
