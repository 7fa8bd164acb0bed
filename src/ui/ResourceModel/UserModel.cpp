#include "ResourceModel/UserModel.h"

#include <QTreeView>

#include <vector>

#include "ResourceModel/CModelManager.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "BusinessRelated/UserLevelToString.h"

using Kelo7310::CSingleton;
using Kelo7310::CUser;
using Kelo7310::tagUserData;

namespace {

QStandardItem* UserItem(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

QString UserName(const std::string& name) { return qKelo7310::ConvertToUnicode(name.c_str(), false); }

// User rows hold their unsigned key; the "All User" row a signed -1.
bool IsUserKey(const QVariant& key) { return key.userType() == QMetaType::UInt; }

}  // namespace

UserModel::UserModel(QTreeView* parent) : QStandardItemModel(parent) {
    insertColumns(0, 3);
    const char* headers[] = {QT_TR_NOOP("No."), QT_TR_NOOP("User Name"), QT_TR_NOOP("Type")};
    for (int column = 0; column < 3; ++column) {
        setHeaderData(column, Qt::Horizontal, tr(headers[column]), Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    Reload();
}

void UserModel::AppendUser(int number, unsigned int key, const QString& name, int level) {
    QStandardItem* nameItem = UserItem(name);
    nameItem->setData(QVariant::fromValue(key), RoleUserKey);
    appendRow({UserItem(QString::number(number)), nameItem,
               UserItem(UserLevelToString(static_cast<tagUserData::UserLevel>(level)))});
}

void UserModel::Reload() {
    removeRows(0, rowCount());
    auto* users = CSingleton<Kelo7310::CUserMgr>::Instance();
    tagUserData current;
    current.Type = tagUserData::SuperAdmin;
    if (!users->GetCurrentUserData(current)) {
        current = tagUserData();
        current.Type = tagUserData::SuperAdmin;
    }
    if (current.Type != tagUserData::SuperAdmin && current.Type != tagUserData::Admin) {
        AppendUser(1, current.LSH, UserName(current.Name), current.Type);
        return;
    }
    QStandardItem* all = UserItem(tr("All User"));
    all->setData(-1, RoleUserKey);
    appendRow({UserItem(QString::number(0)), all, UserItem(QString())});
    std::vector<CUser*> listed;
    users->GetAllUsers(listed);
    int number = 0;
    for (CUser* user : listed) {
        if (current.Type == tagUserData::Admin) {
            const bool other = user->GetLSH() != current.LSH;
            if (user->GetUserLevel() == tagUserData::SuperAdmin ||
                (user->GetUserLevel() == tagUserData::Admin && other)) {
                continue;
            }
        }
        AppendUser(++number, user->GetLSH(), UserName(user->GetName()), user->GetUserLevel());
    }
}

void UserModel::AddUser(CUser* user) {
    if (user == nullptr) {
        return;
    }
    int listed = 0;
    for (int row = 0; row < rowCount(); ++row) {
        listed += IsUserKey(index(row, ColumnName).data(RoleUserKey)) ? 1 : 0;
    }
    AppendUser(listed + 1, user->GetLSH(), UserName(user->GetName()), user->GetUserLevel());
}

void UserModel::ModifyUser(CUser* user) {
    if (user == nullptr) {
        return;
    }
    for (int row = 0; row < rowCount(); ++row) {
        const QVariant key = index(row, ColumnName).data(RoleUserKey);
        if (IsUserKey(key) && key.toUInt() == user->GetLSH()) {
            setData(index(row, ColumnName), UserName(user->GetName()), Qt::DisplayRole);
            setData(index(row, ColumnLevel), UserLevelToString(user->GetUserLevel()), Qt::DisplayRole);
            return;
        }
    }
}

void UserModel::ReloadShared() {
    if (auto* users =
            dynamic_cast<UserModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kUserModel))) {
        users->Reload();
    }
}
