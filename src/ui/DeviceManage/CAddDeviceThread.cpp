#include "DeviceManage/CAddDeviceThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutexLocker>

#include <functional>
#include <vector>

#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "ResourceModel/CModelManager.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/DataProcess/CSecretKeyGuard.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Public/AddressValidate.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/CTemporaryMgr.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/DeviceModel.h"
#include "ResourceModel/NVRModel.h"
#include "orbis/OrbisSearchRules.h"

using Kelo7310::CHandle;
using Kelo7310::CSingleton;

namespace {

const unsigned int kAddThreadNoKey = 0xFFFFFFFFu;

// Login failures that name a device the operator must hear of.
bool AddThreadReportsEncoderFailure(unsigned int code) { return code == 65802 || code == 65803; }
bool AddThreadReportsServerFailure(unsigned int code) { return code == 327945 || code == 327946; }

std::string AddThreadText(const QString& text) { return qKelo7310::ConvertFromUnicodeQString(text, false); }

// Why the store refuses every row with this password, empty when it does
// not: a password needs the key, and the key at hand cannot be used.
QString AddThreadKeyRefusal(const QString& password) {
    if (password.isEmpty()) {
        return QString();
    }
    // The core's texts come in the client's 8-bit code page.
    return qKelo7310::ConvertToUnicode(Kelo7310::CSecretKeyGuard::RefusalText().c_str(), false);
}

int AddThreadDeviceCount() {
    std::vector<CHandle<Kelo7310::CDevice>> devices;
    CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetAllDevices(devices);
    return static_cast<int>(devices.size());
}

int AddThreadServerCount() {
    std::vector<CHandle<Kelo7310::CNVR>> servers;
    CSingleton<Kelo7310::CNVRMgr>::Instance()->GetAllNVRs(servers);
    return static_cast<int>(servers.size());
}

// Runs `change` on the GUI thread with the shared model of that number, later
// and without waiting: the worker must never wait for the GUI thread, which
// may itself be waiting for the worker. A model gone meanwhile is skipped.
template <class Model>
void AddThreadPostToModel(int number, std::function<void(Model&)> change) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [number, change]() {
            if (auto* model = dynamic_cast<Model*>(CSingleton<CModelManager>::Instance()->GetModel(number))) {
                change(*model);
            }
        },
        Qt::QueuedConnection);
}

// Logs the device or storage server in; the failures the operator must hear
// of become an event row.
template <class Handle>
bool AddThreadLogin(const Handle& added, bool (*reported)(unsigned int code)) {
    if (added->Login()) {
        return true;
    }
    const uint64_t lastError = added->GetLastErrorCode();
    const unsigned int code = Kelo7310::CErrorMgr::NumberOf(lastError);
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (reported(code) && service != nullptr) {
        service->ShowEventInformation(
            CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(Kelo7310::CErrorMgr::ModuleCodeOf(lastError), code));
    }
    return false;
}

}  // namespace

CAddDeviceThread::CAddDeviceThread(const QList<UiORBIS_DEVICE_INFO>& devices, const QString& userName,
                                   const QString& password, int kind, bool importToGroup)
    : m_devices(devices), m_userName(userName), m_password(password), m_kind(kind), m_importToGroup(importToGroup) {}

CAddDeviceThread::~CAddDeviceThread() {
    stop();
    wait();
}

void CAddDeviceThread::stop() {
    QMutexLocker lock(&m_stopMutex);
    m_bStop = true;
    m_stopRequested.store(true);
}

void CAddDeviceThread::OnStopThread() { stop(); }

void CAddDeviceThread::run() {
    const CountedRun counted(*this);
    if (m_kind == KindStorageServer) {
        AddNVR();
    } else {
        AddDVR();
    }
    emit SignalAddEnd(m_addedLshs, m_addFailed, m_bMax, m_keyRefusal);
    // Only an added device has cameras to import: a batch that added none
    // has no import to speak of, least of all a successful one.
    if (m_kind == KindEncoder && m_importToGroup && !m_addedLshs.isEmpty()) {
        emit SignalImportEnd(m_importFailed);
    }
    emit SignalOver();
}

template <class Add>
void CAddDeviceThread::AddAll(int limit, int (*count)(), Add add) {
    m_bMax = false;
    for (int i = 0; i < m_devices.size(); ++i) {
        const UiORBIS_DEVICE_INFO& device = m_devices[i];
        const QString address = OrbisSearchRules::FieldText(device.szIpv4);
        if (count() >= limit) {
            // Every device not tried is named, so the summary never reads
            // as a success while devices were left out.
            m_bMax = true;
            for (int j = i; j < m_devices.size(); ++j) {
                m_addFailed.append(OrbisSearchRules::FieldText(m_devices[j].szIpv4));
            }
            return;
        }
        const auto port = static_cast<unsigned short>(device.iPort);
        if (AddDev(address, address, port, m_userName, m_password)) {
            add();
        } else {
            m_addFailed.append(address);
        }
    }
}

void CAddDeviceThread::AddDVR() {
    AddAll(kMaxDevices, &AddThreadDeviceCount, [this]() {
        m_addedLshs.append(m_lastAddedLsh);
        g_WriteLocalOperationLog(static_cast<Kelo7310::tagOperationLog::LogType>(0),
                                 QCoreApplication::translate("QObject", "Add Device"));
    });
}

void CAddDeviceThread::AddNVR() {
    AddAll(kMaxStorageServers, &AddThreadServerCount, []() {
        g_WriteLocalOperationLog(static_cast<Kelo7310::tagOperationLog::LogType>(4),
                                 QCoreApplication::translate("QObject", "Add NVR"));
    });
}

bool CAddDeviceThread::AddDev(const QString& name, const QString& address, unsigned short port, const QString& userName,
                              const QString& password) {
    const QChar apostrophe('\'');
    if (Stopped() || m_passwordRefused || address.isEmpty() || address.contains(apostrophe) || userName.isEmpty() ||
        userName.contains(apostrophe) || password.contains(apostrophe) || port == 0) {
        return false;
    }
    try {
        if (m_kind == KindStorageServer) {
            return AddStorageServer(name, address, port, userName, password);
        }
        return AddEncoder(name, address, port, userName, password);
    } catch (const Kelo7310::CHandleException&) {
        // The device was removed while it was being added.
        return false;
    }
}

bool CAddDeviceThread::AddEncoder(const QString& name, const QString& address, unsigned short port,
                                  const QString& userName, const QString& password) {
    auto* devices = CSingleton<Kelo7310::CDeviceMgr>::Instance();
    if (!devices->FindDevice(AddThreadText(name)).Empty() ||
        !devices->FindDevice(AddThreadText(address), port).Empty()) {
        return false;
    }
    if (!qKelo7310::ParseIp4(address) && !qKelo7310::ParseIpv6(address)) {
        return false;
    }
    if (KeyRefusesPassword(password)) {
        return false;
    }
    CHandle<Kelo7310::CDevice> device =
        devices->CreateDeviceByIP(AddThreadText(name), AddThreadText(address), port, AddThreadText(userName),
                                  password.toUtf8().toStdString(), "");
    if (device.Empty()) {
        // A key that refuses since the check was told in the store's words.
        m_passwordRefused = !AddThreadKeyRefusal(password).isEmpty();
        return false;
    }
    const bool loggedIn = AddThreadLogin(device, &AddThreadReportsEncoderFailure);
    AddThreadPostToModel<DeviceModel>(CModelManager::kDeviceModel,
                                      [device, loggedIn](DeviceModel& model) { model.AddDevice(device, loggedIn); });
    CSingleton<Kelo7310::CAlarmMgr>::Instance()->OnGuard(device);
    m_lastAddedLsh = device->GetLSH();
    auto* remembered = CSingleton<CTemporaryMgr>::Instance();
    remembered->SetValue(QStringLiteral("Device/UserName"), userName);
    remembered->SetValue(QStringLiteral("Device/Password"), password);
    if (m_importToGroup) {
        m_prefix = address + QStringLiteral(": ");
        if (loggedIn) {
            ImportDeviceToGroup(device);
        } else {
            ImportFailed(tr("Failed to connect to the device."));
        }
    }
    return true;
}

bool CAddDeviceThread::AddStorageServer(const QString& name, const QString& address, unsigned short port,
                                        const QString& userName, const QString& password) {
    auto* servers = CSingleton<Kelo7310::CNVRMgr>::Instance();
    if (!servers->FindNVR(AddThreadText(name)).Empty() || !servers->FindNVR(AddThreadText(address), port).Empty()) {
        return false;
    }
    if (!qKelo7310::ParseIp4(address)) {
        return false;
    }
    if (KeyRefusesPassword(password)) {
        return false;
    }
    CHandle<Kelo7310::CNVR> server = servers->CreateNVRByIP(AddThreadText(name), AddThreadText(address), port,
                                                            AddThreadText(userName), password.toUtf8().toStdString());
    if (server.Empty()) {
        // A key that refuses since the check was told in the store's words.
        m_passwordRefused = !AddThreadKeyRefusal(password).isEmpty();
        return false;
    }
    AddThreadLogin(server, &AddThreadReportsServerFailure);
    AddThreadPostToModel<NVRModel>(CModelManager::kNVRModel, [server](NVRModel& model) { model.AddNVR(server); });
    CSingleton<Kelo7310::CAlarmMgr>::Instance()->OnGuard(server);
    auto* remembered = CSingleton<CTemporaryMgr>::Instance();
    remembered->SetValue(QStringLiteral("NVR/UserName"), userName);
    remembered->SetValue(QStringLiteral("NVR/Password"), password);
    return true;
}

void CAddDeviceThread::ImportFailed(const QString& reason) { m_importFailed.append(m_prefix + reason); }

// Asked of the store, the refusal would be told on its own, at once, and the
// batch's summary after it would hide it: the summary tells it instead, and
// so the operator reads what failed beside why.
bool CAddDeviceThread::KeyRefusesPassword(const QString& password) {
    m_keyRefusal = AddThreadKeyRefusal(password);
    m_passwordRefused = !m_keyRefusal.isEmpty();
    return m_passwordRefused;
}

void CAddDeviceThread::ImportDeviceToGroup(CHandle<Kelo7310::CDevice> device) {
    if (device.Empty()) {
        return;
    }
    const std::string name = device->GetName();
    CHandle<Kelo7310::CGroup> group = CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroup(name);
    if (group.Empty()) {
        group = CreatDeviceGroup(qKelo7310::ConvertToUnicode(name.c_str(), false));
        if (group.Empty()) {
            return;
        }
    }
    std::vector<CHandle<Kelo7310::CChannel>> channels;
    device->GetEnableChannels(channels);
    const QString content = tr("Import Camera");
    for (const CHandle<Kelo7310::CChannel>& channel : channels) {
        if (!IsEnableImport(group)) {
            return;
        }
        CHandle<Kelo7310::CStream> camera = group->CreateStream(channel, static_cast<unsigned long>(-1));
        if (!camera.Empty()) {
            g_WriteGroupOperationLog(static_cast<Kelo7310::tagOperationLog::LogType>(103), group->GetLSH(),
                                     camera->GetLSH(), content);
        }
    }
}

CHandle<Kelo7310::CGroup> CAddDeviceThread::CreatDeviceGroup(const QString& name) {
    auto* groups = CSingleton<Kelo7310::CGroupMgr>::Instance();
    std::vector<CHandle<Kelo7310::CGroup>> all;
    groups->GetAllGroups(all);
    if (static_cast<int>(all.size()) >= kMaxGroups) {
        ImportFailed(tr("Group number already achieved maximum."));
        return CHandle<Kelo7310::CGroup>();
    }
    CHandle<Kelo7310::CGroup> group = groups->CreateGroup(AddThreadText(name));
    if (group.Empty()) {
        ImportFailed(tr("Create group failed!"));
        return group;
    }
    // The record depends on the group model's answer, so it is written where
    // that answer is given.
    const QString content = tr("Add Group");
    AddThreadPostToModel<CGroupModel>(CModelManager::kGroupModel, [group, content](CGroupModel& model) {
        if (model.addGroup(group)) {
            try {
                g_WriteGroupOperationLog(static_cast<Kelo7310::tagOperationLog::LogType>(100), group->GetLSH(),
                                         kAddThreadNoKey, content);
            } catch (const Kelo7310::CHandleException&) {
            }
        }
    });
    for (int number :
         {CModelManager::kEmapModel, CModelManager::kMainviewGroupModel, CModelManager::kPlaybackGroupModel}) {
        AddThreadPostToModel<CGroupModel>(number, [group](CGroupModel& model) { model.addGroup(group); });
    }
    return group;
}

bool CAddDeviceThread::IsEnableImport(CHandle<Kelo7310::CGroup> group) {
    if (group.Empty()) {
        return false;
    }
    std::vector<CHandle<Kelo7310::CStream>> cameras;
    group->GetAllStreams(cameras);
    if (static_cast<int>(cameras.size()) >= kMaxCamerasInGroup) {
        ImportFailed(tr("This group has maximum cameras."));
        return false;
    }
    std::vector<CHandle<Kelo7310::CGroup>> all;
    CSingleton<Kelo7310::CGroupMgr>::Instance()->GetAllGroups(all);
    size_t total = 0;
    for (const CHandle<Kelo7310::CGroup>& each : all) {
        std::vector<CHandle<Kelo7310::CStream>> inGroup;
        try {
            each->GetAllStreams(inGroup);
        } catch (const Kelo7310::CHandleException&) {
            continue;  // deleted meanwhile: it holds nothing any more
        }
        total += inGroup.size();
    }
    if (total >= static_cast<size_t>(kMaxCameras)) {
        ImportFailed(tr("Already has maximum cameras."));
        return false;
    }
    return true;
}
