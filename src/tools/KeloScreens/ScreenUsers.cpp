#include <QComboBox>
#include <QListWidget>
#include <QTreeView>

#include <cstdio>
#include <string>

#include "CScreenSite.h"
#include "Users/CSystemOptionWidget.h"
#include "Users/CUserConfig.h"
#include "Users/CUserManagement.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"
#include "ResourceModel/UserModel.h"
#include "ResourceModel/CModelManager.h"
#include "ScreenWindows.h"

using Kelo7310::CUserMgr;
using Kelo7310::tagUserData;

namespace {

CUserMgr* ScreenUsersStore() { return Kelo7310::CSingleton<CUserMgr>::Instance(); }

// A few colleagues of the logged-in super user, made once.
void ScreenUsersTeam() {
    const struct {
        const char* name;
        tagUserData::UserLevel level;
    } team[] = {{"supervisor", tagUserData::Admin},
                {"nightshift", tagUserData::Operator},
                {"dayshift", tagUserData::Operator},
                {"visitor", tagUserData::Operator}};
    for (const auto& member : team) {
        if (ScreenUsersStore()->FindUserByName(member.name) == nullptr) {
            ScreenUsersStore()->RegisterUser(member.name, "Demo12345", member.level);
        }
    }
    if (auto* users = qobject_cast<UserModel*>(
            Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kUserModel))) {
        users->Reload();
    }
}

}  // namespace

// The user list as the super user sees it, an operator selected.
QPixmap PictureUserManagement(CScreenSite&) {
    ScreenUsersTeam();
    CUserManagement page(nullptr);
    page.resize(820, 420);
    page.move(40, 40);
    page.show();
    page.OnUpdate();
    SettleScreen();
    return GrabScreen(&page);
}

// An operator's record: Preview granted on one camera of the first group, so
// that group shows partly ticked.
QPixmap PictureUserDialog(CScreenSite& site) {
    std::string error;
    if (!site.BuildDemoMaps(&error)) {
        std::fprintf(stderr, "the demo groups: %s\n", error.c_str());
        return QPixmap();
    }
    ScreenUsersTeam();
    Kelo7310::CUser* guard = ScreenUsersStore()->FindUserByName("nightshift");
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> cameras;
    site.Groups().front()->GetAllStreams(cameras);
    if (guard == nullptr || cameras.empty()) {
        return QPixmap();
    }
    guard->SetAssignedPermises({{Kelo7310::tagPermissionData::Preview, {cameras.front()->GetLSH()}},
                                {Kelo7310::tagPermissionData::SendEmail, {}}});
    CUserConfig dialog(nullptr, guard);
    dialog.SetTitle(CUserManagement::tr("Modify User"));
    return ScreenDialogShot(dialog);
}

QPixmap PictureOptionsGeneral(CScreenSite&) {
    CSystemOptionWidget dialog(nullptr);
    dialog.OnShowSystemOption(0);
    return ScreenDialogShot(dialog);
}

QPixmap PictureOptionsEmail(CScreenSite&) {
    CSystemOptionWidget dialog(nullptr);
    dialog.OnShowSystemOption(4);
    return ScreenDialogShot(dialog);
}
