#ifndef KELO_UI_CUSERPERMODEL_H
#define KELO_UI_CUSERPERMODEL_H

#include <QStandardItemModel>

#include <vector>

#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/DataProcess/CUserDataProcess.h"

class QTreeView;

namespace Kelo7310 {
class CUser;
}

// The left tree of the user dialog: one checkable row per named permission
// type a level may hold, and the grants being edited, kept here until
// OnSave writes them into the user store. One wrap per type at most; a type
// is granted exactly when it has a wrap, a camera or device type for exactly
// the keys in it. GUI thread only; owned by its view.
class CUserPerModel : public QStandardItemModel {
public:
    using PermissionType = Kelo7310::tagPermissionData::PermissionType;
    using UserLevel = Kelo7310::tagUserData::UserLevel;

    // The header's "All" box reacts to clicks only when checkable.
    CUserPerModel(QTreeView* view, bool checkable);

    // The rows of the user's level showing the user's stored grants; reports
    // no data change for them.
    void ReLoad(Kelo7310::CUser* user);
    // The rows of `level` with that level's default grants; every row it
    // checks reports its change, as a click would.
    void ReLoad(Kelo7310::CUser* user, UserLevel level);
    // As above for a new user: every row is checkable, and only an
    // administrator gets default grants.
    void ReLoad(UserLevel level);

    // With target all ones: whether the type has a wrap at all.
    bool HasPerType(PermissionType type, unsigned int target) const;
    // Exactly these targets; an empty list grants nothing.
    void OnAddAllUserPermission(PermissionType type, std::vector<unsigned int> targets);
    void OnRemoveAllUserPermission(PermissionType type);
    // One more target (the type's row is checked), or the type itself with -1
    // (the row is the caller).
    void OnAddUserPermission(PermissionType type, unsigned int target);
    // One target less; the row is unchecked and the wrap dropped once no
    // target is left. With -1 the wrap goes and the row is left alone.
    void OnRemoveUserPermission(PermissionType type, unsigned int target);
    // Writes the grants into the store; 0 when they were committed.
    int OnSave(Kelo7310::CUser* user);

    const std::vector<Kelo7310::tagPermissionWrap>& Permissions() const { return m_vecPermission; }

    // A row of either tree: named, tooltip alike, never editable.
    static QStandardItem* NewRow(const QString& name, bool checkable);
    static void RemoveAllRows(QStandardItemModel* model);

    // Every camera of the shared group model and every device, in order.
    static std::vector<unsigned int> AllStreamKeys();
    static std::vector<unsigned int> AllDeviceKeys();

private:
    void ReLoadDefaults(UserLevel level, bool grant, bool checkable);
    void SetRowState(PermissionType type, Qt::CheckState state);
    std::vector<Kelo7310::tagPermissionWrap>::iterator FindWrap(PermissionType type);

    std::vector<Kelo7310::tagPermissionWrap> m_vecPermission;
    bool m_bCheckable;
};

#endif
