/*
 * Builds a complete demo site for the client program inside a scratch folder: a fresh database,
 * the simulated devices, a logged-in super user and the shared models. Build must succeed before
 * BuildDemoMaps, which turns the devices it logged in into groups and lays maps over them. The
 * destructor takes everything down again, also after a Build that stopped halfway.
 */
#include "CScreenSite.h"

#include <QFile>

#include <exception>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/CEventModel.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "CSiteBuilder.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InitModule.h"
#include "Public/CSingleton.h"
#include "Public/CStoredSecret.h"
#include "Public/KeloUtility.h"
#include "Public/StringResource.h"
#include "ResourceModel/DeviceModel.h"
#include "simctl/SimAlarmControl.h"
#include "simctl/SimControl.h"

using Kelo7310::CSingleton;

namespace {

// The name becomes the device's name in the client, and BuildDemoMaps uses it again for the
// device's group.
struct ScreenSiteDevice {
    const char* name;
    const char* address;
};

// The demo world's recorder and cameras, under the names they carry there.
const ScreenSiteDevice kScreenSiteDevices[] = {
    {"Recorder 8CH", "192.0.2.10"}, {"Lobby", "192.0.2.21"},        {"Gate PTZ", "192.0.2.22"},
    {"Yard PTZ", "192.0.2.23"},     {"Hall Fisheye", "192.0.2.24"},
};
const char* const kScreenSitePassword = "Demo12345";

}  // namespace

CScreenSite::CScreenSite() = default;

// Takes the site down from its users to its foundations: the models go first, then the group and
// device handles, and only then the module they came from. The scratch folder is a member and so
// outlives this body, which lets the shared database connections be reset while their folder still
// exists.
CScreenSite::~CScreenSite() {
    CSingleton<CModelManager>::Instance()->Clear();
    m_groups.clear();
    m_devices.clear();
    // Set only once InitModule has returned, so a Build that failed earlier does not uninitialise
    // a module that never started.
    if (m_started) {
        Kelo7310::UninitModule();
    }
    delete m_service;
    Kelo7310::CBaseProcess::ResetSharedConnections();
    simctl::Reset();
    // The reset loads the default scenario again, whose devices start their
    // alarm senders anew: the site is the last user of the world, so it
    // ends them here rather than leave them to the world's end among the
    // process's static objects, just before the leak check.
    simctl::StopPeriodicAlarms();
}

// Stops at the first failure with the reason in *error and returns false. What was made up to then
// stays in the members for the destructor to release.
bool CScreenSite::Build(std::string* error) {
    if (!m_folder.isValid()) {
        *error = "no scratch folder";
        return false;
    }
    const std::string folder = m_folder.path().toStdString() + "/";
    QFile script(QStringLiteral(KELO_DERUZE_SQL));
    if (!script.open(QIODevice::ReadOnly)) {
        *error = "cannot read the schema script " KELO_DERUZE_SQL;
        return false;
    }
    // Exceptions from the database or the module's start become the error text here, so callers
    // only have to check the result.
    try {
        Kelo7310::CSQLite3Conn conn;
        conn.Open(folder + "DerUze.db");
        conn.Execute(script.readAll().toStdString());
        conn.Close();
        Kelo7310::CBaseProcess::ResetSharedConnections();
        // The paths must point into the scratch folder before InitModule runs. The folder string
        // ends in a slash because file names are appended to it directly.
        Kelo7310::SetCurExeDir(folder);
        Kelo7310::g_struStrResource.strAppPath = folder;
        Kelo7310::CStoredSecret::SetKeyFile(folder + "secrets.key");

        simctl::Reset();
        if (!simctl::LoadDefaultScenario(error)) {
            return false;
        }
        Kelo7310::InitModule(0);
        m_started = true;
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }

    Kelo7310::CUserMgr* users = CSingleton<Kelo7310::CUserMgr>::Instance();
    if (users->RegisterSuperAdmin("admin", "Screens123") == nullptr || !users->Login("admin", "Screens123")) {
        *error = "cannot log the super user in";
        return false;
    }
    for (const ScreenSiteDevice& entry : kScreenSiteDevices) {
        // Devices are logged in one by one in table order, and m_devices keeps that order, which
        // later decides the order of the groups.
        auto device = CSingleton<Kelo7310::CDeviceMgr>::Instance()->CreateDeviceByIP(entry.name, entry.address, 8000,
                                                                                     "admin", kScreenSitePassword, "");
        if (device.Empty() || !device->Login()) {
            *error = std::string("cannot log in to ") + entry.name +
                     (device.Empty() ? std::string() : " (error " + std::to_string(device->GetLastErrorNumber()) + ")");
            return false;
        }
        m_devices.push_back(device);
    }

    m_service = new CBusinessInterfaceMgr(nullptr);
    CBusinessInterfaceMgr::m_sInstance = m_service;
    // The shared models list the site as it stands now.
    CModelManager* models = CSingleton<CModelManager>::Instance();
    // Emptied first, so that no model added earlier stays beside the two made here.
    models->Clear();
    models->AddModel(CModelManager::kDeviceModel, new DeviceModel(nullptr));
    models->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
    return true;
}

// Makes one group per device, with the device's channels as streams, and then has the maps built
// over the groups. Once groups exist a further call returns at once, so they are not created
// twice.
bool CScreenSite::BuildDemoMaps(std::string* error) {
    if (!m_groups.empty()) {
        return true;
    }
    for (const auto& device : m_devices) {
        Kelo7310::CHandle<Kelo7310::CGroup> group = Kelo7310::CGroupMgr::Instance()->CreateGroup(device->GetName());
        if (group.Empty()) {
            *error = "cannot make the group of " + device->GetName();
            return false;
        }
        std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> channels;
        device->GetAllChannels(channels);
        // Counts only the streams created: of three channels whose first is of type Zero, the
        // other two get positions 0 and 1, with no gap.
        unsigned long position = 0;
        for (const auto& channel : channels) {
            if (channel->GetChannelType() != Kelo7310::CChannel::Zero) {
                group->CreateStream(channel, position++);
            }
        }
        m_groups.push_back(group);
    }
    CSiteBuilder::Report report;
    CSiteBuilder::AddDemoMaps(m_folder.path().toStdString() + "/", m_groups, &report);
    // The report can hold several problems; the first one is passed on as the error.
    if (!report.problems.empty()) {
        *error = report.problems.front();
        return false;
    }
    return true;
}
