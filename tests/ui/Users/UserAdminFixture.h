/*
 * Sets up the users, recorders, groups and cameras that the tests of the user dialog and the user
 * page start from. SetUp writes them through the core managers and rebuilds the shared group and
 * user lists last, so the lists are made over finished data. LoginAs switches the acting user and
 * reloads the user list, because its rows depend on who is logged in. Root and "op" are not
 * registered here; they exist once the base SetUp has run.
 */
#ifndef KELO_TESTS_UI_USERS_USERADMINFIXTURE_H
#define KELO_TESTS_UI_USERS_USERADMINFIXTURE_H

#include <QCoreApplication>

#include <string>
#include <vector>

#include "ui/FrameCoreFixture.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/UserModel.h"

namespace kelotest {

// The users' pages over a small installation: the super user "root"
// (logged in), administrators "adm1" and "adm2", operators "op", "op2" and
// "op3"; two recorders, the groups "hall" (two cameras of the first), "yard"
// (one of each) and "empty" (none); the shared group and user lists.
class UserAdminFixture : public FrameCoreFixture {
protected:
    // Six characters, the shortest password the user dialog accepts for an administrator.
    static constexpr const char* kAdminPassword = "admpw1";
    static constexpr unsigned int kNoTarget = 0xFFFFFFFFu;

    static Kelo7310::tagPermissionData::PermissionType Type(int number) {
        return static_cast<Kelo7310::tagPermissionData::PermissionType>(number);
    }

    void SetUp() override {
        FrameCoreFixture::SetUp();
        for (const char* name : {"adm1", "adm2"}) {
            ASSERT_NE(nullptr, Users()->RegisterUser(name, kAdminPassword, Kelo7310::tagUserData::Admin));
        }
        for (const char* name : {"op2", "op3"}) {
            ASSERT_NE(nullptr, Users()->RegisterUser(name, "oppw", Kelo7310::tagUserData::Operator));
        }
        m_recorders = {OfflineDevice("dvr-a", 3), OfflineDevice("dvr-b", 2)};
        const auto a = Channels(m_recorders[0]);
        const auto b = Channels(m_recorders[1]);
        m_hall = Groups()->CreateGroup("hall");
        m_yard = Groups()->CreateGroup("yard");
        m_empty = Groups()->CreateGroup("empty");
        // The order of these calls fixes the indexes of CameraKeys(): 0 and 1 lie in "hall", 2 and
        // 3 in "yard", and 3 is the one camera of the second recorder.
        m_cameras.push_back(m_hall->CreateStream(a[0], 0));
        m_cameras.push_back(m_hall->CreateStream(a[1], 1));
        m_cameras.push_back(m_yard->CreateStream(a[2], 0));
        m_cameras.push_back(m_yard->CreateStream(b[0], 1));
        ResetUserModels();
    }

    // The shared lists anew, over what the managers hold now.
    static void ResetUserModels() {
        ResetModels();
        Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        Models()->AddModel(CModelManager::kUserModel, new UserModel(nullptr));
    }
    // Null unless a UserModel is registered under that key; LoginAs uses the result unchecked, so
    // ResetUserModels must have run.
    static UserModel* SharedUsers() { return dynamic_cast<UserModel*>(Models()->GetModel(CModelManager::kUserModel)); }

    static void LoginAs(const std::string& name) {
        // The name decides the password: "adm2" starts with "adm" and gets kAdminPassword, "op3"
        // falls through to "oppw". A user named otherwise needs a branch here.
        const std::string password = name == "root" ? "rootpw" : name.rfind("adm", 0) == 0 ? kAdminPassword : "oppw";
        // A failed assertion leaves this helper alone; the calling test runs on with the user who
        // was logged in before.
        ASSERT_TRUE(Users()->Login(name, password)) << name;
        SharedUsers()->Reload();
    }
    static Kelo7310::CUser* User(const char* name) { return Users()->FindUserByName(name); }

    std::vector<unsigned int> CameraKeys() const {
        std::vector<unsigned int> keys;
        for (const auto& camera : m_cameras) {
            keys.push_back(camera->GetLSH());
        }
        return keys;
    }
    std::vector<unsigned int> DeviceKeys() const { return {m_recorders[0]->GetLSH(), m_recorders[1]->GetLSH()}; }

    std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> m_recorders;
    Kelo7310::CHandle<Kelo7310::CGroup> m_hall;
    Kelo7310::CHandle<Kelo7310::CGroup> m_yard;
    Kelo7310::CHandle<Kelo7310::CGroup> m_empty;
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> m_cameras;
};

}  // namespace kelotest

#endif
