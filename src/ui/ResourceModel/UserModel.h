#ifndef KELO_UI_RESOURCEMODEL_USERMODEL_H
#define KELO_UI_RESOURCEMODEL_USERMODEL_H

#include <QStandardItemModel>

class QTreeView;

namespace Kelo7310 {
class CUser;
}

// The local users as the logged-in user may see them: number, name (key in
// role 33) and level. The super user and administrators get an "All User"
// row first, standing for every listed user; an operator sees only itself;
// an administrator sees no other administrator and not the super user.
// The model does not watch the user manager: whoever changes users or the
// login reloads or patches it. GUI thread only.
class UserModel : public QStandardItemModel {
    Q_OBJECT
public:
    enum Column { ColumnNumber = 0, ColumnName = 1, ColumnLevel = 2 };
    enum Role { RoleUserKey = Qt::UserRole + 1 };

    explicit UserModel(QTreeView* parent = nullptr);

    // The rows for the user logged in now; nobody counts as the super user.
    void Reload();
    // Appends the user without the visibility rule.
    void AddUser(Kelo7310::CUser* user);
    // Renames the user's row and sets its level; nothing when unlisted.
    void ModifyUser(Kelo7310::CUser* user);

    // Reloads the shared user list (registry number 5), if there is one:
    // called after every successful login and user switch, because the user
    // manager tells nobody who logged in.
    static void ReloadShared();

private:
    void AppendUser(int number, unsigned int key, const QString& name, int level);
};

#endif
