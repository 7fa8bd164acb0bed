#include "CScreenSite.h"
#include "Frame/CUserLoginDialog.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"
#include "ScreenWindows.h"

namespace {

QPixmap PictureLoginDialog() {
    CUserLoginDialog dialog(CUserLoginDialog::Normal, nullptr);
    return ScreenDialogShot(dialog);
}

}  // namespace

// The first start: the store holds no user yet.
QPixmap PictureLoginRegister(CScreenSite&) {
    Kelo7310::CUserMgr* users = Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance();
    users->UninitUserMgr();
    const QPixmap picture = PictureLoginDialog();
    users->InitUserMgr();
    users->Login("admin", "Screens123");
    return picture;
}

// The start-up login over the site's users, an operator added.
QPixmap PictureLogin(CScreenSite&) {
    Kelo7310::CUserMgr* users = Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance();
    if (users->FindUserByName("operator") == nullptr) {
        users->RegisterUser("operator", "Screens123", Kelo7310::tagUserData::Operator);
    }
    return PictureLoginDialog();
}
