/*
 * Turns a scenario, a JSON text listing devices, into an installation folder that has the devices,
 * groups and cameras stored in its database. Build drives it: it obtains the scenario text, loads
 * it into the simulator, prepares the folder, points the core at that folder and starts it, then
 * parses the same text again into SiteDevice entries. Populate adds those entries through the
 * core's managers, logs them in on several threads, and then makes the groups on the calling
 * thread. The SiteDevice vector carries state between these steps, and the Report collects counts
 * and problems. A failure of a single device goes into the Report, while Build returns false when
 * the folder or the core cannot be set up. The core has to run while Populate and AddDemoMaps
 * work.
 */
#include "CSiteBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <exception>
#include <iterator>
#include <memory>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InitModule.h"
#include "Public/CSingleton.h"
#include "Public/CStoredSecret.h"
#include "Public/KeloUtility.h"
#include "Public/StringResource.h"
#include "ZulWorkers.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CSingleton;

namespace {

constexpr int kMaxAnalog = 64;
// 64 analog plus 256 IP channels, so 320 is the largest count Build accepts for a generated
// device.
constexpr int kMaxChannels = kMaxAnalog + 256;
constexpr int kLoginThreads = 8;

// One entry of the scenario with what became of it. Populate fills either handle or server,
// depending on storageServer; if both are still empty afterwards, the device was not added and the
// later steps pass over it.
struct SiteDevice {
    std::string name;
    std::string address;
    unsigned short port = 8000;
    std::string user;
    std::string password;
    bool storageServer = false;
    CHandle<CDevice> handle;
    CHandle<Kelo7310::CNVR> server;
    bool loggedIn = false;
};

// The device type of the world's storage servers, which the client keeps
// in its storage server list, not among its devices.
constexpr int kStorageServerType = 202;

// Returns false in every case so that a caller can write "return Fail(...)"; a null error drops
// the text.
bool Fail(std::string* error, const std::string& text) {
    if (error != nullptr) {
        *error = text;
    }
    return false;
}

// ok must not be null. It tells an unreadable file from an empty one, as both give an empty
// string.
std::string ReadText(const QString& path, bool* ok) {
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll().toStdString() : std::string();
}

// Text that does not parse, or has no "devices" array, yields an empty list and no error; Build
// therefore has the simulator check the text first.
std::vector<SiteDevice> DevicesOf(const std::string& scenario) {
    std::vector<SiteDevice> devices;
    const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(scenario)).object()["devices"].toArray();
    for (const QJsonValue& value : list) {
        const QJsonObject entry = value.toObject();
        // Devices of the local network the operator is yet to add.
        if (!entry["registered"].toBool(true)) {
            continue;
        }
        SiteDevice device;
        // Missing fields fall back: the name to the id, the port to 8000, the user to "admin". An
        // entry with just id "rec0" and an address becomes device "rec0" on port 8000.
        device.name = entry["name"].toString(entry["id"].toString()).toStdString();
        device.address = entry["address"].toString().toStdString();
        device.port = static_cast<unsigned short>(entry["port"].toInt(8000));
        device.user = entry["user"].toString(QStringLiteral("admin")).toStdString();
        device.password = entry["password"].toString().toStdString();
        device.storageServer = entry["deviceType"].toInt() == kStorageServerType;
        devices.push_back(device);
    }
    return devices;
}

// A fresh database, world and key file in the folder; what an earlier site
// left there is replaced.
bool PrepareFolder(const CSiteBuilder::Options& options, const std::string& scenario, std::string* error) {
    const QString folder = QString::fromStdString(options.folder);
    if (!QDir().mkpath(folder)) {
        return Fail(error, "cannot make the folder " + options.folder);
    }
    const QDir dir(folder);
    // The old database has to go because QFile::copy does not overwrite an existing file. Its
    // SQLite side files go too: a leftover journal or write-ahead log would otherwise be taken as
    // belonging to the new database.
    for (const char* stale : {"DerUze.db", "DerUze.db-journal", "DerUze.db-wal", "DerUze.db-shm"}) {
        QFile::remove(dir.filePath(QString::fromUtf8(stale)));
    }
    if (!QFile::copy(QString::fromStdString(options.templateDB), dir.filePath(CSiteBuilder::kDatabase))) {
        return Fail(error, "cannot copy the database " + options.templateDB + " into " + options.folder);
    }
    // A copy keeps the template's read-only mode when it was installed so.
    QFile::setPermissions(dir.filePath(CSiteBuilder::kDatabase), QFile::ReadOwner | QFile::WriteOwner);
    QFile world(dir.filePath(CSiteBuilder::kScenario));
    // A write that stores fewer bytes than the scenario has counts as a failure, so a cut-off
    // world is not accepted.
    if (!world.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        world.write(scenario.data(), static_cast<qint64>(scenario.size())) != static_cast<qint64>(scenario.size())) {
        return Fail(error, "cannot write " + dir.filePath(CSiteBuilder::kScenario).toStdString());
    }
    // Its devices' passwords are sealed with this folder's own key.
    QFile::remove(dir.filePath(CSiteBuilder::kKeyFile));
    return true;
}

// What the login threads share: the devices and the next one to take.
struct SLoginShare {
    std::vector<SiteDevice>* devices;
    // Atomic, so each index is handed out once. Two threads thus never write the loggedIn flag of
    // the same device, and the vector needs no lock as long as nobody resizes it meanwhile.
    std::atomic<std::size_t> next{0};
};

void* LogInProc(void* param) {
    SLoginShare* share = static_cast<SLoginShare*>(param);
    std::vector<SiteDevice>& devices = *share->devices;
    // Takes the next free index until the list is used up. With 3 devices and 2 threads the
    // indexes 0, 1 and 2 are worked on, and the values 3 and 4 end the two loops. A slow login
    // holds up just its own thread while the others take further devices.
    for (std::size_t n = share->next++; n < devices.size(); n = share->next++) {
        if (!devices[n].handle.Empty()) {
            devices[n].loggedIn = devices[n].handle->Login();
        } else if (!devices[n].server.Empty()) {
            devices[n].loggedIn = devices[n].server->Login();
        }
    }
    return nullptr;
}

// Blocks until every started thread has ended. This is required because share lives on this stack
// frame and the threads hold a pointer to it, and it lets Populate read the loggedIn flags
// afterwards without locking.
void LogInAll(std::vector<SiteDevice>& devices) {
    SLoginShare share{&devices};
    // Counted from before each thread exists, as the program's own login
    // threads are. A thread that cannot be made leaves its share of the
    // devices to the others; with none, the devices stay logged out.
    std::vector<ZUL_THREAD> workers;
    for (int w = 0; w < kLoginThreads; ++w) {
        const ZUL_THREAD worker = ZUL_Thread_CreateCounted("site login", ZUL_WORKER_PROGRAM, LogInProc, &share, 0);
        if (worker != ZUL_INVALID_THREAD) {
            workers.push_back(worker);
        }
    }
    for (const ZUL_THREAD worker : workers) {
        ZUL_Thread_Wait(worker);
    }
}

// The group of a device, named after it; a name already taken gets a number.
CHandle<CGroup> NewGroup(const std::string& name) {
    Kelo7310::CGroupMgr* groups = Kelo7310::CGroupMgr::Instance();
    CHandle<CGroup> group = groups->CreateGroup(name);
    // An empty handle is read as "name taken". "Gate" is followed by "Gate (2)", "Gate (3)" and so
    // on up to "Gate (999)"; if all are refused the empty handle is returned and the caller has to
    // check for it.
    for (int n = 2; group.Empty() && n < 1000; ++n) {
        group = groups->CreateGroup(name + " (" + std::to_string(n) + ")");
    }
    return group;
}

// The demo's map pictures: plans of walls and rooms drawn here, so the
// installation needs no picture files of its own. `rooms` are the inner
// walls as fractions of the picture.
bool DrawDemoPlan(const QString& path, const QColor& floor, const std::vector<QLineF>& walls) {
    QImage picture(1280, 800, QImage::Format_RGB32);
    picture.fill(floor);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 130, 140), 1));
    // A light grid every 40 pixels, drawn first so that the thicker walls cover it.
    for (int x = 0; x < picture.width(); x += 40) {
        painter.drawLine(x, 0, x, picture.height());
    }
    for (int y = 0; y < picture.height(); y += 40) {
        painter.drawLine(0, y, picture.width(), y);
    }
    painter.setPen(QPen(QColor(40, 44, 52), 10, Qt::SolidLine, Qt::SquareCap));
    painter.drawRect(QRectF(30, 30, picture.width() - 60, picture.height() - 60));
    painter.setPen(QPen(QColor(40, 44, 52), 6, Qt::SolidLine, Qt::SquareCap));
    for (const QLineF& wall : walls) {
        // Fractions become pixels of the 1280 x 800 picture: a wall from (0.35, 0.04) to (0.35,
        // 0.55) runs from (448, 32) to (448, 440).
        painter.drawLine(QPointF(wall.x1() * picture.width(), wall.y1() * picture.height()),
                         QPointF(wall.x2() * picture.width(), wall.y2() * picture.height()));
    }
    // Painting ends before the image is saved, so no painter is active on it any more.
    painter.end();
    return picture.save(path, "PNG");
}

}  // namespace

void CSiteBuilder::AddDemoMaps(const std::string& folder, const std::vector<CHandle<CGroup>>& groups, Report* report) {
    // Group i gets plan i, so three groups are needed; further groups get no map. In a demo with
    // fewer than three stored groups this is reported and no map is made.
    if (groups.size() < 3) {
        report->problems.push_back("the demo maps need three groups");
        return;
    }
    // The result is not looked at here; if the folder is missing, saving the first picture fails
    // and that is reported.
    QDir(QString::fromStdString(folder)).mkpath(QStringLiteral("Maps"));
    struct Plan {
        const char* file;
        const char* name;
        QColor floor;
        std::vector<QLineF> walls;
    };
    const Plan plans[] = {
        {"floor-plan.png",
         "Floor plan",
         QColor(226, 230, 224),
         {{0.35, 0.04, 0.35, 0.55},
          {0.04, 0.55, 0.62, 0.55},
          {0.62, 0.30, 0.62, 0.96},
          {0.62, 0.30, 0.96, 0.30},
          {0.80, 0.55, 0.96, 0.55}}},
        {"lobby.png", "Lobby", QColor(214, 226, 206), {{0.50, 0.04, 0.50, 0.40}, {0.04, 0.70, 0.40, 0.70}}},
        {"gate.png", "Gate", QColor(228, 224, 214), {{0.30, 0.04, 0.30, 0.96}, {0.70, 0.04, 0.70, 0.60}}},
    };
    // All maps are made before anything is placed on them, because the first map's hot zones refer
    // to the other two. A failure in the loop returns at once: maps already made stay, without hot
    // spots or zones.
    std::vector<CHandle<Kelo7310::CEmap>> maps;
    for (std::size_t i = 0; i < std::size(plans); ++i) {
        const std::string path = folder + "Maps/" + plans[i].file;
        if (!DrawDemoPlan(QString::fromStdString(path), plans[i].floor, plans[i].walls)) {
            report->problems.push_back(std::string("the map picture ") + plans[i].file + " was not written");
            return;
        }
        CHandle<Kelo7310::CEmap> map = Kelo7310::CEmapMgr::Instance()->CreateEmap(groups[i], path);
        if (map.Empty()) {
            report->problems.push_back(groups[i]->GetName() + ": its map was not made");
            return;
        }
        map->SetName(plans[i].name);
        map->SetIsLockScale(true);
        maps.push_back(map);
    }
    // Each group's cameras spread over its plan's rooms.
    const unsigned int green = 0xFF92BD56u;
    for (std::size_t m = 0; m < maps.size(); ++m) {
        std::vector<CHandle<Kelo7310::CStream>> cameras;
        groups[m]->GetAllStreams(cameras);
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            const CHandle<Kelo7310::CHotSpot> spot = maps[m]->CreateHotSpot(cameras[i]);
            // A camera whose hot spot cannot be made is left out without a report; the rest keep
            // their places, since the position depends on i alone.
            if (spot.Empty()) {
                continue;
            }
            spot->SetName(cameras[i]->GetName());
            // Four spots to a row, 180 apart, with rows 320 apart. Camera 5 is in column 1 of row
            // 1: x = 100 + 180 = 280 and y = 120 + 320 = 440.
            spot->SetPosition(100 + static_cast<int>(i % 4) * 180, 120 + static_cast<int>(i / 4) * 320);
            spot->SetColor(green);
            spot->SetPicIndex(0);
        }
    }
    // The last argument ties the zone to its target map through that map's LSH. The indexes 1 and
    // 2 exist because the loop above either made all three maps or returned.
    maps[0]->CreateHotZone("To the lobby", 840, 140, green, 0, maps[1]->GetEmapData().LSH);
    maps[0]->CreateHotZone("To the gate", 840, 560, green, 0, maps[2]->GetEmapData().LSH);
}

namespace {

// Works in three passes: add all devices, log them in together, then build groups one device after
// another. The order matters, as a device's channels are asked for after its login. Exceptions are
// left to Build, which shuts the core down.
void Populate(const CSiteBuilder::Options& options, std::vector<SiteDevice>& devices, CSiteBuilder::Report* report) {
    Kelo7310::CDeviceMgr* manager = CSingleton<Kelo7310::CDeviceMgr>::Instance();
    Kelo7310::CNVRMgr* servers = CSingleton<Kelo7310::CNVRMgr>::Instance();
    for (SiteDevice& device : devices) {
        if (device.storageServer) {
            device.server =
                servers->CreateNVRByIP(device.name, device.address, device.port, device.user, device.password);
        } else {
            device.handle =
                manager->CreateDeviceByIP(device.name, device.address, device.port, device.user, device.password, "");
        }
        if (device.handle.Empty() && device.server.Empty()) {
            report->problems.push_back(device.name + ": not added (name or address taken, or refused)");
        }
    }
    // Starts after the last device is added, so the handles and the vector stay unchanged while
    // the threads read them.
    LogInAll(devices);
    std::vector<CHandle<CGroup>> madeGroups;
    for (SiteDevice& device : devices) {
        if (!device.server.Empty()) {
            ++report->servers;
            if (!device.loggedIn) {
                report->problems.push_back(device.name + ": added as a storage server, but the login failed");
            }
            // Storage servers are counted apart and get no group.
            continue;
        }
        if (device.handle.Empty()) {
            continue;
        }
        ++report->devices;
        if (!device.loggedIn) {
            // A device that refuses the login remains added and counted, but gets no group. The
            // error number decides where it is listed: one not yet activated goes to
            // awaitingActivation, any other to problems.
            const auto error = device.handle->GetLastErrorNumber();
            if (error == NET_DVR_DEVICE_NOT_ACTIVATED) {
                report->awaitingActivation.push_back(device.name);
            } else {
                report->problems.push_back(device.name + ": added, but the login failed (error " +
                                           std::to_string(error) + ")");
            }
            continue;
        }
        ++report->loggedIn;
        std::vector<CHandle<CChannel>> channels;
        device.handle->GetAllChannels(channels);
        // Channels of type Zero are removed before anything is counted, so they become neither
        // streams nor cameras. A device that had no others gets no group and no problem line.
        channels.erase(std::remove_if(channels.begin(), channels.end(),
                                      [](const CHandle<CChannel>& channel) {
                                          return channel->GetChannelType() == CChannel::Zero;
                                      }),
                       channels.end());
        if (channels.empty()) {
            continue;
        }
        // One write for the group and its cameras: row by row, a site of
        // thousands of cameras would take minutes.
        Kelo7310::CDBTransaction transaction;
        CHandle<CGroup> group = NewGroup(device.name);
        if (group.Empty()) {
            report->problems.push_back(device.name + ": no group could be made");
            continue;
        }
        int cameras = 0;
        for (std::size_t i = 0; i < channels.size(); ++i) {
            // A stream that could not be made adds 0, so the count can be lower than the number of
            // channels. The index i still advances, and the later streams keep their own position.
            cameras += group->CreateStream(channels[i], i).Empty() ? 0 : 1;
        }
        // Counts and madeGroups change only after a successful commit. The Report therefore does
        // not claim groups that were not stored, and the demo maps are not tied to them.
        if (!transaction.Commit()) {
            report->problems.push_back(device.name + ": its group was not stored");
            continue;
        }
        ++report->groups;
        report->cameras += cameras;
        madeGroups.push_back(group);
    }
    if (options.source == CSiteBuilder::Source::Demo) {
        // AddDemoMaps joins the folder and "Maps/" as plain text, so the path must end in a slash.
        // It runs after the loop because it needs the finished list of groups.
        CSiteBuilder::AddDemoMaps(QDir(QString::fromStdString(options.folder)).absolutePath().toStdString() + "/",
                                  madeGroups, report);
    }
    if (!options.superUser.empty()) {
        Kelo7310::CUserMgr* users = CSingleton<Kelo7310::CUserMgr>::Instance();
        if (users->RegisterSuperAdmin(options.superUser, options.superPassword) == nullptr) {
            report->problems.push_back("the super user " + options.superUser + " was not registered");
        }
    }
    if (options.autoLogin) {
        Kelo7310::CSystemCfg* settings = CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
        settings->SetIsAutoLogin(true);
        settings->Save();
    }
}

}  // namespace

std::string CSiteBuilder::GeneratedScenario(int devices, int channels) {
    // The analog channels fill up first: 100 channels give 64 analog and 36 IP, while 16 give 16
    // and 0.
    const int analog = std::min(channels, kMaxAnalog);
    const int ip = channels - analog;
    std::string json = "{ \"devices\": [";
    for (int i = 0; i < devices; ++i) {
        const std::string address =
            "10." + std::to_string(i / 62500) + "." + std::to_string(i / 250 % 250) + "." + std::to_string(i % 250 + 1);
        // The comma stands before each entry but the first, since JSON allows none after the last.
        json += i ? ",\n" : "\n";
        // No name, port or user is written, so DevicesOf fills in its defaults and the device is
        // named after its id, such as "rec0".
        json += "{ \"id\": \"rec" + std::to_string(i) + "\", \"address\": \"" + address +
                "\", \"password\": \"Site12345\", \"serial\": \"SITE-" + std::to_string(i) +
                "\", \"deviceType\": 2201, \"analogChannels\": " + std::to_string(analog);
        if (ip > 0) {
            // Channels of IP cameras the world does not hold: they stay offline.
            json += ", \"ipChannels\": " + std::to_string(ip);
        }
        json += " }";
    }
    return json + "\n] }\n";
}

bool CSiteBuilder::Build(const Options& options, Report* report, std::string* error) {
    Report ignored;
    // With a null report the local one takes its place, so everything below can write through the
    // pointer without a check. The reset that follows keeps counts of an earlier call out of this
    // one.
    report = report != nullptr ? report : &ignored;
    *report = Report();
    if (options.folder.empty()) {
        return Fail(error, "no folder given");
    }
    std::string scenario;
    switch (options.source) {
        case Source::Demo:
            scenario = simctl::DemoScenarioText();
            break;
        case Source::File: {
            bool ok = false;
            scenario = ReadText(QString::fromStdString(options.scenarioFile), &ok);
            if (!ok) {
                return Fail(error, "cannot read the scenario " + options.scenarioFile);
            }
            break;
        }
        case Source::Generated:
            // Checked here because GeneratedScenario itself does not test its arguments.
            if (options.devices < 1 || options.channels < 1 || options.channels > kMaxChannels) {
                return Fail(error, "a generated site needs at least 1 device and 1 to " + std::to_string(kMaxChannels) +
                                       " channels per device");
            }
            scenario = GeneratedScenario(options.devices, options.channels);
            break;
    }
    std::string worldError;
    // Done before the folder is touched: a scenario that is refused leaves an installation already
    // in the folder as it was.
    if (!simctl::LoadScenarioText(scenario, &worldError)) {
        return Fail(error, "the scenario is not valid: " + worldError);
    }
    if (!PrepareFolder(options, scenario, error)) {
        return false;
    }
    // Made absolute so that it does not depend on the working directory, and closed with a slash
    // because file names are appended to it directly.
    const std::string folder = QDir(QString::fromStdString(options.folder)).absolutePath().toStdString() + "/";
    // The paths and the key file are set before InitModule, so that the core starts on this folder
    // and not on one used earlier in the same process.
    Kelo7310::CBaseProcess::ResetSharedConnections();
    Kelo7310::SetCurExeDir(folder);
    Kelo7310::StoreAppPath();
    Kelo7310::CStoredSecret::SetKeyFile(folder + kKeyFile);
    try {
        Kelo7310::InitModule(0);
    } catch (const std::exception& e) {
        return Fail(error, std::string("the core did not start: ") + e.what());
    }
    std::vector<SiteDevice> devices = DevicesOf(scenario);
    try {
        Populate(options, devices, report);
    } catch (const std::exception& e) {
        // The core is stopped on this path as well as after success. Whatever was stored before
        // the exception stays in the folder.
        Kelo7310::UninitModule();
        return Fail(error, std::string("the site was left incomplete: ") + e.what());
    }
    Kelo7310::UninitModule();
    // True means the site was built, not that it is free of problems; the caller has to look at
    // the report for devices that were not added or logged in.
    return true;
}
