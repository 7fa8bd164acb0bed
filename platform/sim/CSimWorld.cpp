/*
 * Holds the simulated devices, media servers and address servers of the loaded scenario and
 * answers network SDK calls on them. Login yields a number that maps to a shared device object;
 * configuration calls sleep for the device's latency, take m_mutex, resolve the number again and
 * then read or change the device's blocks. Events go through m_dispatcher to a callback thread
 * that takes m_mutex and m_callbackMutex itself, so waiting for that thread must happen with
 * neither held. Methods ending in Locked expect the caller to hold m_mutex. InitSdk must precede
 * Login, and CleanupSdk ends the logins.
 */
#include "CSimWorld.h"

#include "CSimLanSearch.h"

#include "CSimChannelState.h"

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <condition_variable>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CSimActivity.h"
#include "CSimAlarms.h"
#include "CSimBackup.h"
#include "CSimQuickConfig.h"
#include "CSimCertificates.h"
#include "CSimCommandFaults.h"
#include "CSimDeviceLog.h"
#include "CSimRecordSearchPace.h"
#include "CSimConfigRegistry.h"
#include "CSimLocalDisk.h"
#include "CSimCodeCards.h"
#include "CSimFishEye.h"
#include "CSimAudioLevels.h"
#include "CSimLongSessions.h"
#include "CSimPanelSessions.h"
#include "CSimRemoteControls.h"
#include "CSimAlarmPanelState.h"
#include "CSimFlowTests.h"
#include "CSimPtz.h"
#include "CSimMedia.h"
#include "CSimStorage.h"
#include "CSimSdkLocalConfig.h"
#include "CSimTransfers.h"
#include "CSimVoice.h"
#include "SimAccounts.h"
#include "SimBytes.h"
#include "Zul.h"
#include "xrnetsdk/NetSdkConfig.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"
#include "xrnetsdk/NetSdkIpParam.h"
#include "xrnetsdk/NetSdkUser.h"

namespace kelosim {

namespace {

constexpr uint32_t kWorldDefaultConnectTimeMs = 3000;

// The guard matters for the cast: a negative count would become a very long unsigned wait. Callers
// sleep without m_mutex, or one slow device would stall calls on the others.
void WorldSleep(int64_t milliseconds) {
    if (milliseconds > 0) {
        CSimActivity::Instance().Sleep(static_cast<unsigned>(milliseconds));
    }
}

// Ignores letter case. Sizes are compared first because std::equal reads as many characters of b
// as a has, and the cast to unsigned char keeps std::tolower defined for bytes above 127.
bool WorldSameAddress(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

CSimWorld& CSimWorld::Instance() {
    // Never destroyed: SDK threads and late callers may still reach it while
    // the process ends.
    static CSimWorld* world = new CSimWorld();
    return *world;
}

// Loads the scenario while Instance is still initialising its static, so code reached from here
// must not call Instance again. If the load fails there are no devices, and m_scenarioError makes
// InitSdk try once more.
CSimWorld::CSimWorld()
    : m_nextLogin(0),
      m_sdkInitialised(false),
      m_streamClientInitialised(false),
      m_connectTimeMs(kWorldDefaultConnectTimeMs),
      m_exceptionCallback(nullptr),
      m_exceptionUser(nullptr) {
    LoadDefaultScenario(nullptr);
}

// ---- scenario and devices ----

bool CSimWorld::LoadDefaultScenario(std::string* error) {
    SScenario scenario;
    std::string message;
    const QByteArray path = qgetenv("KELO_SIM_SCENARIO");
    const bool ok = path.isEmpty() ? CSimScenario::ParseText(CSimScenario::DemoText(), &scenario, &message)
                                   : CSimScenario::ParseFile(path.toStdString(), &scenario, &message);
    if (!ok) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_scenarioError = message;
        }
        if (error != nullptr) {
            *error = message;
        }
        return false;
    }
    LoadScenario(std::move(scenario));
    return true;
}

// Swaps devices, servers and logins under one lock, so a call sees either the old set or the new
// one. Old logins vanish without an exception callback, since DeliverException drops events for
// logins it cannot find.
void CSimWorld::LoadScenario(SScenario scenario) {
    std::vector<int32_t> ended;
    // Needs the descriptions whole, so it runs before the loop below moves them into device
    // objects.
    CSimAlarms::Instance().StartScenario(scenario.devices);
    // The devices of a new scenario are new: so are their certificates.
    CSimCertificates::Instance().Clear();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& login : m_logins) {
            ended.push_back(login.first);
        }
        m_logins.clear();
        m_devices.clear();
        for (SDeviceDesc& desc : scenario.devices) {
            m_devices.push_back(std::make_shared<CSimDevice>(std::move(desc)));
        }
        m_mediaServers = std::move(scenario.mediaServers);
        m_addressServers = std::move(scenario.addressServers);
        m_scenarioError.clear();
    }
    EndLogins(ended);
}

// Parses against a copy of the known descriptions without holding the lock, then checks id and
// address under it, because another thread may have added a device in between. On failure nothing
// is added.
bool CSimWorld::AddDevice(const std::string& json, std::string* error) {
    std::vector<SDeviceDesc> known;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& device : m_devices) {
            known.push_back(device->Desc());
        }
    }
    SDeviceDesc desc;
    std::string message;
    if (!CSimScenario::ParseDevice(json, known, &desc, &message)) {
        if (error != nullptr) {
            *error = message;
        }
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Devices and media servers share one id space, as DropConnection, RestoreConnection and
    // IsConnected look an id up in both.
    const bool taken = FindDeviceLocked(desc.id) != nullptr ||
                       std::any_of(m_mediaServers.begin(), m_mediaServers.end(),
                                   [&](const SMediaServerDesc& server) { return server.id == desc.id; });
    if (taken) {
        if (error != nullptr) {
            *error = "id: '" + desc.id + "' is already used";
        }
        return false;
    }
    if (auto other = FindByAddressLocked(desc.address, desc.port)) {
        if (error != nullptr) {
            *error = "address: " + desc.address + " port " + std::to_string(desc.port) + " is already used by '" +
                     other->Id() + "'";
        }
        return false;
    }
    m_devices.push_back(std::make_shared<CSimDevice>(std::move(desc)));
    return true;
}

// Logins to the device stay in m_logins and keep the object alive through their shared pointers;
// DeviceOfLoginLocked answers them with a connection error from now on. Dropping the connection
// first lets them get EXCEPTION_EXCHANGE, unless the device was offline already.
bool CSimWorld::RemoveDevice(const std::string& id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto device = FindDeviceLocked(id);
    if (!device) {
        return false;
    }
    DropLocked(*device);
    m_devices.erase(std::remove(m_devices.begin(), m_devices.end(), device), m_devices.end());
    return true;
}

std::vector<std::string> CSimWorld::DeviceIds() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> ids;
    for (const auto& device : m_devices) {
        ids.push_back(device->Id());
    }
    return ids;
}

std::vector<std::string> CSimWorld::MediaServerIds() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> ids;
    for (const SMediaServerDesc& server : m_mediaServers) {
        ids.push_back(server.id);
    }
    return ids;
}

// The pointer leads into m_mediaServers, so it holds only while the lock is held and the list is
// unchanged.
SMediaServerDesc* CSimWorld::FindMediaServerLocked(const std::string& id) {
    for (SMediaServerDesc& server : m_mediaServers) {
        if (server.id == id) {
            return &server;
        }
    }
    return nullptr;
}

bool CSimWorld::DropConnection(const std::string& id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto device = FindDeviceLocked(id);
    if (!device) {
        SMediaServerDesc* server = FindMediaServerLocked(id);
        if (server != nullptr) {
            server->online = false;
        }
        return server != nullptr;
    }
    DropLocked(*device);
    return true;
}

// Posts instead of calling DeliverException, which locks m_mutex itself and would deadlock here.
// The logins survive the cut, so after RestoreConnection the same numbers work again.
void CSimWorld::DropLocked(CSimDevice& device) {
    if (!device.Online()) {
        // Already cut off: its logins were told when the connection went.
        return;
    }
    device.SetOnline(false);
    for (const auto& login : m_logins) {
        if (login.second.device.get() == &device) {
            const int32_t id = login.first;
            m_dispatcher.Post(id, [this, id] { DeliverException(EXCEPTION_EXCHANGE, id); });
        }
    }
}

bool CSimWorld::RestoreConnection(const std::string& id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto device = FindDeviceLocked(id);
    if (!device) {
        SMediaServerDesc* server = FindMediaServerLocked(id);
        if (server != nullptr) {
            server->online = true;
        }
        return server != nullptr;
    }
    device->SetOnline(true);
    return true;
}

bool CSimWorld::IsConnected(const std::string& id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto device = FindDeviceLocked(id);
    if (!device) {
        const SMediaServerDesc* server = FindMediaServerLocked(id);
        return server != nullptr && server->online;
    }
    return device->Online();
}

// Counts by id and not by connection: logins to an offline or removed device are included until
// they are ended.
int CSimWorld::LoginCount(const std::string& id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const auto& login : m_logins) {
        if (login.second.device->Id() == id) {
            ++count;
        }
    }
    return count;
}

// Reads a block without a login, so latency, connection and supported commands play no part; only
// the channel must suit the row's scope. The bytes are built as for GetConfig, through
// ReadBlockLocked.
bool CSimWorld::ReadDeviceConfig(const std::string& id, uint32_t command, int32_t channel,
                                 std::vector<uint8_t>* block) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto device = FindDeviceLocked(id);
    const SConfigRow* row = CSimConfigRegistry::FindRead(command);
    if (!device || row == nullptr || device->CheckChannel(row->scope, channel) != 0) {
        return false;
    }
    block->assign(row->size, 0);
    ReadBlockLocked(*device, *row, channel, block->data());
    return true;
}

// Takes the read command, not the write command, and wants a block of exactly the row's size. The
// bytes are stored directly, without the row's write handler.
bool CSimWorld::WriteDeviceConfig(const std::string& id, uint32_t command, int32_t channel,
                                  const std::vector<uint8_t>& block) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto device = FindDeviceLocked(id);
    const SConfigRow* row = CSimConfigRegistry::FindRead(command);
    // A derived block has nothing kept to change.
    if (!device || row == nullptr || row->read != nullptr || block.size() != row->size ||
        device->CheckChannel(row->scope, channel) != 0) {
        return false;
    }
    SConfigContext ctx = ContextLocked(*device);
    std::vector<uint8_t>& kept = device->Block(*row, channel, ctx);
    std::memcpy(kept.data(), block.data(), kept.size());
    // For a row with overlayUntilWritten, this makes ReadBlockLocked leave the overlay out, so
    // that readers get the stored bytes.
    device->MarkWritten(*row, channel);
    return true;
}

bool CSimWorld::SetDeviceLatency(const std::string& id, int milliseconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto device = FindDeviceLocked(id);
    if (!device) {
        return false;
    }
    device->SetLatencyMs(std::max(0, milliseconds));
    return true;
}

// Stores the distance to the simulated clock rather than the time, so the device's clock keeps
// running. Set to 5000 when m_clock reads 1000, the offset is 4000; when m_clock reaches 1500,
// DeviceClock gives 5500.
bool CSimWorld::SetDeviceClock(const std::string& id, int64_t msSinceEpoch) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto device = FindDeviceLocked(id);
    if (!device) {
        return false;
    }
    device->SetClockOffsetMs(msSinceEpoch - m_clock.Now());
    return true;
}

int64_t CSimWorld::DeviceClock(const std::string& id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto device = FindDeviceLocked(id);
    return device ? m_clock.Now() + device->ClockOffsetMs() : -1;
}

// Ends the SDK and the stream client before clearing the state they work on, so the callback
// thread is not running meanwhile. The scenario is loaded last, when real time, the connect time
// and the login numbering are already restored.
void CSimWorld::Reset() {
    CleanupSdk();
    FiniStreamClient();
    CSimMedia::Instance().Reset();
    m_faults.Clear();
    CSimFlowTests::Instance().Clear();
    CSimCommandFaults::Instance().Clear();
    CSimLocalDisk::Instance().Clear();
    CSimPtz::Instance().Clear();
    CSimFishEye::Instance().Clear();
    CSimCodeCards::Instance().Clear();
    CSimLongSessions::Instance().Clear();
    CSimPanelSessions::Instance().Clear();
    CSimAudioLevels::Instance().Clear();
    CSimRemoteControls::Instance().Clear();
    CSimAlarmPanelState::Instance().Clear();
    CSimStorage::Instance().Reset();
    CSimDeviceLog::Instance().Clear();
    CSimCertificates::Instance().Clear();
    CSimRecordSearchPace::Instance().Clear();
    CSimBackup::Instance().Clear();
    CSimQuickConfig::Instance().Clear();
    CSimChannelState::Instance().Clear();
    CSimSdkLocalConfig::Instance().Clear();
    CSimTransfers::Instance().Clear();
    CSimLanSearch::Instance().Reset();
    m_calls.Clear();
    m_clock.UseRealTime();
    SetPreviewWithheld(false);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_connectTimeMs = kWorldDefaultConnectTimeMs;
        m_nextLogin = 0;
    }
    LoadDefaultScenario(nullptr);
}

// ---- network device SDK ----

uint32_t CSimWorld::InitSdk(std::string* why) {
    bool scenarioMissing;
    {
        // A second call while initialised returns 0 and changes nothing, so a single CleanupSdk
        // ends it. The lock is released again before the scenario is loaded, as
        // LoadDefaultScenario takes it too.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_sdkInitialised) {
            return 0;
        }
        scenarioMissing = !m_scenarioError.empty();
    }
    if (scenarioMissing) {
        // The file may have been mended since; a second refusal is final.
        std::string error;
        if (!LoadDefaultScenario(&error)) {
            std::fprintf(stderr, "XRNetSDK: the simulated devices were not loaded: %s\n", error.c_str());
            if (why != nullptr) {
                *why = "The simulated devices were not loaded: " + error;
            }
            return NET_DVR_PROGRAM_EXCEPTION;
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sdkInitialised = true;
    }
    m_dispatcher.Start();
    return 0;
}

// The flag and the logins go first, so new logins are refused and queued events find no login;
// then the callback is cleared, and then the threads are stopped. Stop is called with neither
// mutex held, because the callback thread may need both to finish an event. Without a prior
// InitSdk this returns NET_DVR_NOINIT and does nothing.
uint32_t CSimWorld::CleanupSdk() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_sdkInitialised) {
            return NET_DVR_NOINIT;
        }
        m_sdkInitialised = false;
        m_logins.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_callbackMutex);
        m_exceptionCallback = nullptr;
        m_exceptionUser = nullptr;
    }
    // Joins the callback thread, so a running callback has ended when we return.
    m_dispatcher.Stop();
    // The same for the streams, searches and downloads of the SDK.
    CSimMedia::Instance().StopOwner(CSimMedia::OwnerSdk);
    CSimVoice::Instance().Reset();
    CSimFlowTests::Instance().Clear();
    return 0;
}

bool CSimWorld::SdkInitialised() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sdkInitialised;
}

void CSimWorld::SetConnectTime(uint32_t milliseconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connectTimeMs = milliseconds;
}

// Works in two locked stages with an unlocked wait between them. The first finds the device and
// its latency; the second checks again, as the SDK may have been cleaned up or the device removed,
// replaced or cut off meanwhile. Failures return -1 with *error set and use up no number.
int32_t CSimWorld::Login(const std::string& address, uint16_t port, const std::string& user,
                         const std::string& password, NET_DVR_DEVICEINFO_V30* info, uint32_t* error) {
    std::shared_ptr<CSimDevice> device;
    uint32_t connectTime;
    int latency = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        connectTime = m_connectTimeMs;
        device = FindByAddressLocked(address, port);
        if (device && device->Online()) {
            latency = device->LatencyMs();
        } else {
            // An offline device counts as an unknown address: both cost the full connect time
            // instead of the latency.
            device.reset();
        }
    }
    if (!device) {
        // Nobody answers: the attempt runs out of time.
        WorldSleep(connectTime);
        *error = NET_DVR_NETWORK_FAIL_CONNECT;
        return -1;
    }
    WorldSleep(latency);

    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_sdkInitialised) {
        *error = NET_DVR_NOINIT;
        return -1;
    }
    if (FindDeviceLocked(device->Id()) != device || !device->Online()) {
        *error = NET_DVR_NETWORK_FAIL_CONNECT;
        return -1;
    }
    // Checked before activation and password, so a restarting device gives a connection error
    // whatever the credentials are.
    if (m_clock.Now() < device->RebootUntil()) {
        // Still starting up: nothing answers yet.
        *error = NET_DVR_NETWORK_FAIL_CONNECT;
        return -1;
    }
    if (!device->Desc().activated) {
        *error = NET_DVR_DEVICE_NOT_ACTIVATED;
        return -1;
    }
    if (!device->AcceptsLogin(user, password)) {
        *error = NET_DVR_PASSWORD_ERROR;
        return -1;
    }
    // Numbers count up and are not reused before Reset, so a late event for an ended login cannot
    // reach a newer one.
    const int32_t id = m_nextLogin++;
    m_logins[id] = SLogin{device, user, {}};
    if (info != nullptr) {
        FillDeviceInfo(*device, info);
    }
    *error = 0;
    return id;
}

// The connection is not checked, so logins to offline or removed devices can be ended too. An
// event still queued for the login finds it gone in DeliverException and is dropped.
uint32_t CSimWorld::Logout(int32_t login) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_logins.erase(login) == 0) {
            return NET_DVR_USERNOTEXIST;
        }
    }
    m_dispatcher.ForgetLogin(login);
    return 0;
}

// A missing number gives NET_DVR_USERNOTEXIST; a device that is offline, removed or replaced by
// another with the same id gives NET_DVR_NETWORK_FAIL_CONNECT. The objects are compared for that
// last case, since the id alone would match.
std::shared_ptr<CSimDevice> CSimWorld::DeviceOfLoginLocked(int32_t login, uint32_t* error) const {
    auto found = m_logins.find(login);
    if (found == m_logins.end()) {
        *error = NET_DVR_USERNOTEXIST;
        return nullptr;
    }
    const std::shared_ptr<CSimDevice>& device = found->second.device;
    if (FindDeviceLocked(device->Id()) != device || !device->Online()) {
        *error = NET_DVR_NETWORK_FAIL_CONNECT;
        return nullptr;
    }
    *error = 0;
    return device;
}

// Copies the latency under the lock and sleeps without it. An unknown login does not wait and gets
// its error from DeviceOfLoginLocked afterwards. As the connection is checked after the wait, a
// cut during the wait makes the call fail.
void CSimWorld::WaitForDevice(int32_t login) {
    int latency = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_logins.find(login);
        if (found != m_logins.end()) {
            latency = found->second.device->LatencyMs();
        }
    }
    WorldSleep(latency);
}

uint32_t CSimWorld::GetConfig(int32_t login, uint32_t command, int32_t channel, void* buffer, uint32_t size) {
    WaitForDevice(login);
    std::lock_guard<std::mutex> lock(m_mutex);
    uint32_t error = 0;
    auto device = DeviceOfLoginLocked(login, &error);
    if (!device) {
        return error;
    }
    const SConfigRow* row = CSimConfigRegistry::FindRead(command);
    if ((error = CheckConfigRequest(*device, row, command, channel, buffer, size)) != 0) {
        return error;
    }
    ReadBlockLocked(*device, *row, channel, static_cast<uint8_t*>(buffer));
    return 0;
}

uint32_t CSimWorld::SetConfig(int32_t login, uint32_t command, int32_t channel, const void* buffer, uint32_t size) {
    WaitForDevice(login);
    std::lock_guard<std::mutex> lock(m_mutex);
    uint32_t error = 0;
    auto device = DeviceOfLoginLocked(login, &error);
    if (!device) {
        return error;
    }
    const SConfigRow* row = CSimConfigRegistry::FindWrite(command);
    if ((error = CheckConfigRequest(*device, row, command, channel, buffer, size)) != 0) {
        return error;
    }
    SConfigContext ctx = ContextLocked(*device);
    const auto* in = static_cast<const uint8_t*>(buffer);
    // A row with a write handler decides itself what to keep and which error to return; otherwise
    // the bytes replace the stored block as they are.
    if (row->write != nullptr) {
        return row->write(ctx, channel, in);
    }
    std::vector<uint8_t>& block = device->Block(*row, channel, ctx);
    std::memcpy(block.data(), in, block.size());
    return 0;
}

// Reports the first error in a fixed order: support, then buffer and size, then channel. The size
// must match exactly, so a larger buffer is refused too. A getCommand of 0 means there is no read
// to check against.
uint32_t CSimWorld::CheckConfigRequest(const CSimDevice& device, const SConfigRow* row, uint32_t command,
                                       int32_t channel, const void* buffer, uint32_t size) {
    // A write is refused too when the device does not offer the block's read.
    if (row == nullptr || !device.Supports(command) || (row->getCommand != 0 && !device.Supports(row->getCommand))) {
        return NET_DVR_NOSUPPORT;
    }
    if (buffer == nullptr || size != row->size) {
        return NET_DVR_PARAMETER_ERROR;
    }
    return device.CheckChannel(row->scope, channel);
}

// Gives row handlers the device, the world and one reading of the clock. Handlers run with m_mutex
// held, so through ctx.world they can call the Locked methods but not those that lock.
SConfigContext CSimWorld::ContextLocked(CSimDevice& device) {
    SConfigContext ctx;
    ctx.device = &device;
    ctx.world = this;
    ctx.now = m_clock.Now();
    return ctx;
}

// A row is either computed by its read handler or kept as bytes with an optional overlay. The
// buffer at out must hold row.size bytes.
void CSimWorld::ReadBlockLocked(CSimDevice& device, const SConfigRow& row, int32_t channel, uint8_t* out) {
    SConfigContext ctx = ContextLocked(device);
    if (row.read != nullptr) {
        // Derived blocks fill only what they know; the rest reads as zero,
        // whatever the caller's buffer held.
        std::memset(out, 0, row.size);
        row.read(ctx, channel, out);
        return;
    }
    const std::vector<uint8_t>& block = device.Block(row, channel, ctx);
    std::memcpy(out, block.data(), block.size());
    // The overlay works on the caller's copy, so its values do not get into the stored block.
    if (row.overlay != nullptr && !(row.overlayUntilWritten && device.Written(row, channel))) {
        row.overlay(ctx, channel, out);
    }
}

// The login is checked before the pointer, so a bad login with a null state gives the login's
// error.
uint32_t CSimWorld::GetWorkState(int32_t login, NET_DVR_WORKSTATE_V30* state) {
    WaitForDevice(login);
    std::lock_guard<std::mutex> lock(m_mutex);
    uint32_t error = 0;
    auto device = DeviceOfLoginLocked(login, &error);
    if (!device) {
        return error;
    }
    if (state == nullptr) {
        return NET_DVR_PARAMETER_ERROR;
    }
    std::memset(state, 0, sizeof(*state));
    const SDeviceDesc& desc = device->Desc();
    for (size_t i = 0; i < desc.disks.size() && i < 33; ++i) {
        state->struHardDiskStatic[i].dwVolume = desc.disks[i].capacityMB;
        state->struHardDiskStatic[i].dwFreeSpace = desc.disks[i].freeMB;
        state->struHardDiskStatic[i].dwHardDiskStatic = desc.disks[i].state;
    }
    SConfigContext ctx = ContextLocked(*device);
    const SConfigRow* ipRow = CSimConfigRegistry::FindRead(NET_DVR_GET_IPPARACFG_V40);
    for (const SChannelDesc& channel : desc.channels) {
        // Two positions come from the channel number. With firstChannel 1 and firstIpChannel 33,
        // channel 40 fills entry 39 of the state, while its slot is 7: entry 7 of IP block 0.
        // Numbers outside the 64 entries are skipped, and channels that are not IP stay zero.
        const int index = channel.number - desc.firstChannel;
        if (index < 0 || index >= 64) {
            continue;
        }
        NET_DVR_CHANNELSTATE_V30& out = state->struChanStatic[index];
        if (channel.kind == EChannelKind::Ip) {
            // The IP channel block says which camera feeds the channel now.
            const int slot = channel.number - desc.firstIpChannel;
            // A copy, so the overlay changes this call's data and not the device's stored block.
            std::vector<uint8_t> block = device->Block(*ipRow, slot / 64, ctx);
            ipRow->overlay(ctx, slot / 64, block.data());
            const auto* ip = reinterpret_cast<const NET_DVR_IPPARACFG_V40*>(block.data());
            const bool online = ip->struStreamMode[slot % 64].uGetStream.struChanInfo.byEnable != 0;
            out.bySignalStatic = online ? 0 : 1;
            out.dwIPLinkNum = online ? 1 : 0;
        }
    }
    return 0;
}

// Sets function and user pointer under one lock, so a delivery cannot pair the old one with the
// new. The wait comes after the release, since a running delivery may still need m_callbackMutex
// to finish.
void CSimWorld::SetExceptionCallback(NET_DVR_EXCEPTION_CALLBACK callback, void* user) {
    {
        std::lock_guard<std::mutex> lock(m_callbackMutex);
        m_exceptionCallback = callback;
        m_exceptionUser = user;
    }
    // The callback that was replaced may be running: let it finish first.
    m_dispatcher.WaitIdle();
}

bool CSimWorld::HasExceptionCallback() {
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    return m_exceptionCallback != nullptr;
}

void CSimWorld::PostException(DWORD type, int32_t login) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dispatcher.Post(login, [this, type, login] { DeliverException(type, login); });
}

void CSimWorld::SetPreviewResponseCallback(NET_DVR_PREVIEW_RESPONSE_CALLBACK callback, void* user) {
    {
        std::lock_guard<std::mutex> lock(m_callbackMutex);
        m_previewCallback = callback;
        m_previewUser = user;
    }
    m_dispatcher.WaitIdle();
}

void CSimWorld::SetPreviewWithheld(bool withheld) {
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    m_previewWithheld = withheld;
}

bool CSimWorld::PreviewWithheld() {
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    return m_previewWithheld;
}

// The callback is looked up when the job runs, not when it is posted, and is called with no lock
// held here. done receives its result, or -2 when no callback is set. Returns what the dispatcher
// says about taking the job.
bool CSimWorld::PostPreviewResponse(int32_t login, int32_t handle, std::function<void(LONG result)> done) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Not tied to the login: an answer may name a login that asked nothing.
    return m_dispatcher.Post(-1, [this, login, handle, done] {
        NET_DVR_PREVIEW_RESPONSE_CALLBACK callback;
        void* user;
        {
            std::lock_guard<std::mutex> callbackLock(m_callbackMutex);
            callback = m_previewCallback;
            user = m_previewUser;
        }
        const LONG result = callback != nullptr ? callback(login, handle, 0, user) : -2;
        if (done) {
            done(result);
        }
    });
}

// Turns the posted answer into a blocking call. It must not run on the callback thread, which
// would then wait for its own next job, nor with m_mutex held. -2 means that the job was not taken
// or that no callback is set, unless the callback itself returned it.
LONG CSimWorld::AnswerPreview(int32_t login, int32_t handle) {
    std::mutex mutex;
    std::condition_variable answered;
    bool ready = false;
    LONG result = -2;
    const bool posted = PostPreviewResponse(login, handle, [&](LONG value) {
        std::lock_guard<std::mutex> lock(mutex);
        result = value;
        ready = true;
        // Notifies while holding the mutex, so the waiter cannot return and destroy these locals
        // before notify_all has finished.
        answered.notify_all();
    });
    if (!posted) {
        return -2;
    }
    // Has no time limit, because the job refers to locals of this call.
    std::unique_lock<std::mutex> lock(mutex);
    answered.wait(lock, [&] { return ready; });
    return result;
}

std::string CSimWorld::DeviceIdOfLogin(int32_t login) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_logins.find(login);
    return found != m_logins.end() ? found->second.device->Id() : std::string();
}

bool CSimWorld::SetSdkSecretKey(int32_t login, const std::string& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_logins.find(login);
    if (found == m_logins.end()) {
        return false;
    }
    found->second.secretKey = key;
    return true;
}

std::string CSimWorld::SdkSecretKey(int32_t login) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_logins.find(login);
    return found != m_logins.end() ? found->second.secretKey : std::string();
}

// Looks the user up in the device's current user table, so a change written there counts at once.
// Entries with an empty name are skipped. A user no longer listed gives -1, as an unknown login
// does.
int CSimWorld::LoginLevel(int32_t login) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_logins.find(login);
    if (found == m_logins.end()) {
        return -1;
    }
    CSimDevice& device = *found->second.device;
    SConfigContext ctx = ContextLocked(device);
    const std::vector<uint8_t>& table = device.Block(*CSimConfigRegistry::FindRead(NET_DVR_GET_USERCFG_V30), 0, ctx);
    for (const NET_DVR_USER_INFO_V30& entry : reinterpret_cast<const NET_DVR_USER_V30*>(table.data())->struUser) {
        if (entry.sUserName[0] != 0 && GetText(entry.sUserName, 0, sizeof(entry.sUserName)) == found->second.user) {
            return entry.byPriority;
        }
    }
    return -1;
}

// Refuses when the user's table entry holds something other than 1 at the index of the right the
// function needs. A function for which SimRemoteRightOf gives a negative index needs no right and
// returns before the lock is taken.
uint32_t CSimWorld::CheckCallRight(int32_t login, const char* function) {
    const int right = SimRemoteRightOf(function);
    if (right < 0) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_logins.find(login);
    if (found == m_logins.end()) {
        return 0;
    }
    CSimDevice& device = *found->second.device;
    SConfigContext ctx = ContextLocked(device);
    const std::vector<uint8_t>& table = device.Block(*CSimConfigRegistry::FindRead(NET_DVR_GET_USERCFG_V30), 0, ctx);
    for (const NET_DVR_USER_INFO_V30& entry : reinterpret_cast<const NET_DVR_USER_V30*>(table.data())->struUser) {
        if (entry.sUserName[0] != 0 && GetText(entry.sUserName, 0, sizeof(entry.sUserName)) == found->second.user) {
            return entry.byRemoteRight[right] == 1 ? 0 : NET_DVR_OPERNOPERMIT;
        }
    }
    return 0;
}

// The device stays online, but Login refuses it until the restart time has passed: with m_clock at
// 10000 and rebootMs 5000, a login at 14999 fails and one at 15000 goes on to the other checks.
// Other logins to the device end too, without an exception event.
uint32_t CSimWorld::Reboot(int32_t login) {
    std::vector<int32_t> ended;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        uint32_t error = 0;
        std::shared_ptr<CSimDevice> device = DeviceOfLoginLocked(login, &error);
        if (!device) {
            return error;
        }
        device->SetRebootUntil(m_clock.Now() + device->Desc().rebootMs);
        for (auto it = m_logins.begin(); it != m_logins.end();) {
            if (it->second.device == device) {
                ended.push_back(it->first);
                it = m_logins.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (int32_t id : ended) {
        m_dispatcher.ForgetLogin(id);
    }
    return 0;
}

// Free space is kept in two places, the description that GetWorkState reads and the stored disk
// table, so both are set to the capacity. A number found in neither still returns 0.
uint32_t CSimWorld::MarkDiskFormatted(int32_t login, int32_t disk) {
    std::lock_guard<std::mutex> lock(m_mutex);
    uint32_t error = 0;
    std::shared_ptr<CSimDevice> device = DeviceOfLoginLocked(login, &error);
    if (!device) {
        return error;
    }
    std::vector<SDiskDesc>& disks = device->MutableDesc().disks;
    if (disk >= 0 && static_cast<size_t>(disk) < disks.size()) {
        disks[disk].freeMB = disks[disk].capacityMB;
    }
    // A disk table read (or written) before keeps its own copy.
    SConfigContext ctx = ContextLocked(*device);
    std::vector<uint8_t>& table = device->Block(*CSimConfigRegistry::FindRead(NET_DVR_GET_HDCFG), -1, ctx);
    auto* record = reinterpret_cast<NET_DVR_HDCFG*>(table.data());
    // The count comes from a block that callers can write, so it is limited before it is used as
    // an index bound.
    const uint32_t count = std::min<uint32_t>(record->dwHDCount, NET_DVR_MAX_DISKNUM_V30);
    for (uint32_t i = 0; i < count; ++i) {
        NET_DVR_SINGLE_HD& entry = record->struHDInfo[i];
        if (static_cast<int32_t>(entry.dwHDNo) == disk) {
            entry.dwFreeSpace = entry.dwCapacity;
        }
    }
    return 0;
}

uint32_t CSimWorld::DropMissingDisks(int32_t login) {
    constexpr uint32_t kNoDiskFound = 14;
    std::lock_guard<std::mutex> lock(m_mutex);
    uint32_t error = 0;
    std::shared_ptr<CSimDevice> device = DeviceOfLoginLocked(login, &error);
    if (!device) {
        return error;
    }
    std::vector<SDiskDesc>& disks = device->MutableDesc().disks;
    disks.erase(
        std::remove_if(disks.begin(), disks.end(), [](const SDiskDesc& disk) { return disk.state == kNoDiskFound; }),
        disks.end());
    SConfigContext ctx = ContextLocked(*device);
    std::vector<uint8_t>& table = device->Block(*CSimConfigRegistry::FindRead(NET_DVR_GET_HDCFG), -1, ctx);
    auto* record = reinterpret_cast<NET_DVR_HDCFG*>(table.data());
    const uint32_t count = std::min<uint32_t>(record->dwHDCount, NET_DVR_MAX_DISKNUM_V30);
    uint32_t kept = 0;
    // Moves the entries to keep forward over the dropped ones, in order. With states 0, 14, 0 the
    // third entry moves to place 1, kept ends at 2, place 2 is zeroed below and dwHDCount becomes
    // 2.
    for (uint32_t i = 0; i < count; ++i) {
        if (record->struHDInfo[i].dwHdStatus != kNoDiskFound) {
            record->struHDInfo[kept++] = record->struHDInfo[i];
        }
    }
    for (uint32_t i = kept; i < count; ++i) {
        std::memset(&record->struHDInfo[i], 0, sizeof(record->struHDInfo[i]));
    }
    record->dwHDCount = kept;
    return 0;
}

uint32_t CSimWorld::SetDiskMounted(int32_t login, uint32_t disk, bool mount) {
    constexpr uint32_t kUnloaded = 13;
    constexpr BYTE kEsata = 1;
    std::lock_guard<std::mutex> lock(m_mutex);
    uint32_t error = 0;
    std::shared_ptr<CSimDevice> device = DeviceOfLoginLocked(login, &error);
    if (!device) {
        return error;
    }
    SConfigContext ctx = ContextLocked(*device);
    std::vector<uint8_t>& table = device->Block(*CSimConfigRegistry::FindRead(NET_DVR_GET_HDCFG), -1, ctx);
    auto* record = reinterpret_cast<NET_DVR_HDCFG*>(table.data());
    const uint32_t count = std::min<uint32_t>(record->dwHDCount, NET_DVR_MAX_DISKNUM_V30);
    NET_DVR_SINGLE_HD* entry = nullptr;
    for (uint32_t i = 0; i < count && entry == nullptr; ++i) {
        if (record->struHDInfo[i].dwHDNo == disk) {
            entry = &record->struHDInfo[i];
        }
    }
    if (entry == nullptr || entry->byHDType != kEsata) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // A disk changes only from the exact opposite state. One that is already switched, or is in
    // some other state, is left alone and the call still returns 0.
    const uint32_t from = mount ? kUnloaded : 0;
    const uint32_t to = mount ? 0 : kUnloaded;
    if (entry->dwHdStatus == from) {
        entry->dwHdStatus = to;
    }
    std::vector<SDiskDesc>& disks = device->MutableDesc().disks;
    if (disk < disks.size() && disks[disk].state == from) {
        disks[disk].state = to;
    }
    return 0;
}

// Runs on the callback thread. The two mutexes are taken one after the other and are both free
// when the callback runs, so it can call methods of this class that lock them, such as GetConfig.
void CSimWorld::DeliverException(DWORD type, int32_t login) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_logins.count(login) == 0) {
            return;
        }
    }
    NET_DVR_EXCEPTION_CALLBACK callback;
    void* user;
    {
        std::lock_guard<std::mutex> lock(m_callbackMutex);
        callback = m_exceptionCallback;
        user = m_exceptionUser;
    }
    if (callback != nullptr) {
        callback(type, login, 0, user);
    }
}

void CSimWorld::EndLogins(const std::vector<int32_t>& logins) {
    for (int32_t login : logins) {
        m_dispatcher.ForgetLogin(login);
    }
}

void CSimWorld::FillDeviceInfo(const CSimDevice& device, NET_DVR_DEVICEINFO_V30* info) const {
    const SDeviceDesc& s = device.Desc();
    std::memset(info, 0, sizeof(*info));
    PutText(info->sSerialNumber, 0, sizeof(info->sSerialNumber), s.serial);
    info->byAlarmInPortNum = static_cast<BYTE>(s.alarmInputs);
    info->byAlarmOutPortNum = static_cast<BYTE>(s.alarmOutputs);
    info->byDiskNum = static_cast<BYTE>(s.disks.size());
    info->byDVRType = static_cast<BYTE>(s.deviceType);
    info->byChanNum = static_cast<BYTE>(s.analogChannels);
    info->byStartChan = static_cast<BYTE>(s.firstChannel);
    info->byAudioChanNum = static_cast<BYTE>(s.audioChannels);
    // The IP channel count is split over two bytes: 300 gives 44 here and 1 in byHighDChanNum, and
    // 1 * 256 + 44 is 300 again.
    info->byIPChanNum = static_cast<BYTE>(s.ipChannels & 0xFF);
    info->byHighDChanNum = static_cast<BYTE>(s.ipChannels >> 8);
    info->byZeroChanNum = static_cast<BYTE>(s.zeroChannels);
    info->bySupport = s.support;
    info->wDevType = s.deviceType;
    info->byStartDChan = static_cast<BYTE>(s.firstIpChannel);
}

std::shared_ptr<CSimDevice> CSimWorld::FindDeviceLocked(const std::string& id) const {
    for (const auto& device : m_devices) {
        if (device->Id() == id) {
            return device;
        }
    }
    return nullptr;
}

// Shares ownership, which lets Login keep using the device after it releases the lock.
std::shared_ptr<CSimDevice> CSimWorld::FindByAddressLocked(const std::string& address, uint16_t port) const {
    for (const auto& device : m_devices) {
        if (device->Desc().port == port && WorldSameAddress(device->Desc().address, address)) {
            return device;
        }
    }
    return nullptr;
}

bool CSimWorld::IsReachableLocked(const std::string& address, uint16_t port, const std::string& user,
                                  const std::string& password) {
    auto device = FindByAddressLocked(address, port);
    return device && device->Online() && device->Desc().activated && device->AcceptsLogin(user, password);
}

// The caller does not own the result and may use it only while m_mutex is held, since RemoveDevice
// or a new scenario can destroy the device afterwards.
CSimDevice* CSimWorld::DeviceAtLocked(const std::string& address, uint16_t port) {
    return FindByAddressLocked(address, port).get();
}

// An empty serial matches nothing, so devices without one are not found by accident.
CSimDevice* CSimWorld::DeviceWithSerialLocked(const std::string& serial) {
    for (const auto& device : m_devices) {
        if (!serial.empty() && device->Desc().serial == serial) {
            return device.get();
        }
    }
    return nullptr;
}

// ---- stream client library ----

int CSimWorld::InitStreamClient() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_streamClientInitialised = true;
    return 0;
}

// Stops just the streams owned by the stream client; those of the SDK are left to CleanupSdk.
// Returns -1 when not initialised.
int CSimWorld::FiniStreamClient() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_streamClientInitialised) {
            return -1;
        }
        m_streamClientInitialised = false;
    }
    CSimMedia::Instance().StopOwner(CSimMedia::OwnerStreamClient);
    return 0;
}

bool CSimWorld::StreamClientInitialised() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_streamClientInitialised;
}

// ---- for the video side ----

uint32_t CSimWorld::DescribeLogin(int32_t login, SDeviceDesc* desc, int64_t* clockMs) {
    // Hands out copies, so the caller can go on without the lock; CSimVoice reads the device id
    // and the audio channel count from them. On an error neither output is written.
    std::lock_guard<std::mutex> lock(m_mutex);
    uint32_t error = 0;
    auto device = DeviceOfLoginLocked(login, &error);
    if (!device) {
        return error;
    }
    *desc = device->Desc();
    *clockMs = m_clock.Now() + device->ClockOffsetMs();
    return 0;
}

bool CSimWorld::DescribeDevice(const std::string& id, SDeviceDesc* desc, bool* online, int64_t* clockMs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto device = FindDeviceLocked(id);
    if (!device) {
        return false;
    }
    *desc = device->Desc();
    *online = device->Online();
    *clockMs = m_clock.Now() + device->ClockOffsetMs();
    return true;
}

// The second lookup finds the device that was just checked, because the lock is held across both.
bool CSimWorld::FindReachable(const std::string& address, uint16_t port, const std::string& user,
                              const std::string& password, std::string* id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!IsReachableLocked(address, port, user, password)) {
        return false;
    }
    *id = FindByAddressLocked(address, port)->Id();
    return true;
}

bool CSimWorld::LoginConnected(int32_t login) {
    std::lock_guard<std::mutex> lock(m_mutex);
    uint32_t error = 0;
    return DeviceOfLoginLocked(login, &error) != nullptr;
}

bool CSimWorld::DeviceOnline(const std::string& id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto device = FindDeviceLocked(id);
    return device && device->Online();
}

// Answers at the management port, unlike HasMediaServer, which compares the server's own port. An
// offline server is not found.
bool CSimWorld::MediaServerPorts(const std::string& address, uint16_t port, SMediaServerDesc* desc) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const SMediaServerDesc& server : m_mediaServers) {
        if (server.online && port == SMediaServerDesc::kManagementPort && WorldSameAddress(server.address, address)) {
            *desc = server;
            return true;
        }
    }
    return false;
}

// Changes the loaded server in place, so MediaServerPorts and HasMediaServer see the new ports at
// once. The values are taken as given.
bool CSimWorld::ConfigureMediaServer(const std::string& address, uint16_t port, uint16_t listenPort, uint16_t lowerPort,
                                     uint16_t upperPort) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (SMediaServerDesc& server : m_mediaServers) {
        if (server.online && port == SMediaServerDesc::kManagementPort && WorldSameAddress(server.address, address)) {
            server.port = listenPort;
            server.portPoolLower = lowerPort;
            server.portPoolUpper = upperPort;
            return true;
        }
    }
    return false;
}

// ---- address servers ----

uint32_t CSimWorld::ResolveDevice(const std::string& server, uint16_t serverPort, const std::string& name,
                                  const std::string& serial, std::string* address, uint16_t* port) {
    uint32_t connectTime = 0;
    {
        // A known address server answers at once, with an address or
        // NET_DVR_RESOLVE_NOTREGISTERED; an unknown one costs the connect time. The block ends
        // before that wait so that the lock is free during it.
        std::lock_guard<std::mutex> lock(m_mutex);
        connectTime = m_connectTimeMs;
        const auto found =
            std::find_if(m_addressServers.begin(), m_addressServers.end(), [&](const SAddressServerDesc& desc) {
                return desc.port == serverPort && WorldSameAddress(desc.address, server);
            });
        if (found != m_addressServers.end()) {
            for (const SAddressEntryDesc& entry : found->devices) {
                auto device = FindDeviceLocked(entry.deviceId);
                if (!device) {
                    continue;
                }
                // An empty name or serial matches anything, a given one must be equal. With name
                // 'gate' and no serial, the first entry called 'gate' whose device exists is
                // taken, online or not.
                const bool nameMatches = name.empty() || (!entry.name.empty() && entry.name == name);
                const bool serialMatches = serial.empty() || (entry.bySerial && device->Desc().serial == serial);
                if (nameMatches && serialMatches) {
                    *address = device->Desc().address;
                    *port = device->Desc().port;
                    return 0;
                }
            }
            return NET_DVR_RESOLVE_NOTREGISTERED;
        }
    }
    // Nobody answers: the attempt runs out of time, on the program's clock.
    ZUL_Sleep(connectTime);
    return NET_DVR_NETWORK_FAIL_CONNECT;
}

// Goes by the port that ConfigureMediaServer can change, and treats an offline server as absent.
bool CSimWorld::HasMediaServer(const std::string& address, uint16_t port) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_mediaServers.begin(), m_mediaServers.end(), [&](const SMediaServerDesc& server) {
        return server.online && server.port == port && WorldSameAddress(server.address, address);
    });
}

}  // namespace kelosim
