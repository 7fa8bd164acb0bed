/*
 * Shows the registered devices as table rows and keeps the rows in step with m_devices, where
 * element i belongs to row i. Core threads enter through Update(), which works on a copy of the
 * list and emits SignalDeviceEvent; OnDeviceEvent() then refreshes the row on the model's thread.
 * A new device enters the list before its row exists, and a removed one leaves it while
 * rowsRemoved is delivered. Editing a device runs as check, change and refresh, so that the slow
 * middle step can run away from the GUI thread.
 */
#include "ResourceModel/DeviceModel.h"

#include <QTreeView>

#include <algorithm>
#include <cstring>

#include "Alarm/Core/CAlarmMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "InfoMgr/DataProcess/CSecretKeyGuard.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/ChannelPicture/CChanelPicture.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/UserMgr/EncryptLevel.h"
#include "Public/AddressValidate.h"
#include "Public/CGeneralHandleException.h"
#include "Public/CSingleton.h"
#include "Public/CTemporaryMgr.h"
#include "Public/GuiTextCodec.h"

using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CObservableDevice;
using Kelo7310::CSingleton;
using Kelo7310::tagDeviceData;

namespace {

// Cut to the field with its terminator.
template <std::size_t N>
void CopyCutText(char (&field)[N], const char* text) {
    // For a 16-byte field at most 15 bytes are copied: a 20-byte text gives length 15, and the
    // terminator goes to index 15. A shorter text keeps its own length.
    const std::size_t length = ::strnlen(text, N - 1);
    std::memcpy(field, text, length);
    field[length] = '\0';
}

// Where an activated device's record logs in: its name server's address
// and port in the name-server modes, its own otherwise.
struct RecordLogin {
    bool nameServer;
    unsigned short port;
    QString address;
};

// With LoginType 3, Port 8000 and ServerPort 7000 the result is port 7000 and the text of
// IPServerAddr; with LoginType 0 it is port 8000 and the text of Address. DeviceToModify() and
// ApplyDeviceInfo() both use it, so the check and the change judge the same target.
RecordLogin RecordLoginOf(const tagDeviceData& data) {
    const bool nameServer = data.LoginType == 2 || data.LoginType == 3;
    return {nameServer, nameServer ? data.ServerPort : data.Port,
            qKelo7310::ConvertToUnicode(nameServer ? data.IPServerAddr : data.Address, false)};
}

}  // namespace

DeviceModel::DeviceModel(QTreeView* parent) : QStandardItemModel(parent) {
    // With the default connection type, an event emitted on another thread is queued to the
    // model's thread, while one emitted on the model's own thread is handled at once.
    connect(this, &DeviceModel::SignalDeviceEvent, this, &DeviceModel::OnDeviceEvent);
    // Made before any view connects, so it runs first among the listeners.
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int) {
        // m_removingRow is set by RemoveDevice() for the length of its removeRows() call. At other
        // times it is -1, which matches no row, and the list stays as it is.
        if (m_removingRow == first) {
            CHandle<CDevice> gone;  // released after the list lock, as in the destructor
            std::lock_guard<std::mutex> lock(m_listLock);
            gone = m_devices[static_cast<std::size_t>(first)];
            m_devices.erase(m_devices.begin() + first);
        }
    });
    // The columns must exist before the headers are set, because setHeaderData() refuses a section
    // beyond the column count.
    insertColumns(0, 4);
    const char* headers[] = {QT_TR_NOOP("Nick Name"), QT_TR_NOOP("IP"), QT_TR_NOOP("Device Serial"),
                             QT_TR_NOOP("Safe Status")};
    for (int column = 0; column < 4; ++column) {
        setHeaderData(column, Qt::Horizontal, tr(headers[column]), Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    std::vector<CHandle<CDevice>> devices;
    CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetAllDevices(devices);
    {
        // The list is complete before the first registration below: from then on Update() may run
        // on another thread and read it.
        std::lock_guard<std::mutex> lock(m_listLock);
        m_devices = devices;
    }
    for (std::size_t i = 0; i < devices.size(); ++i) {
        RegisterWith(devices[i].GetObservable());
        SetRow(static_cast<int>(i), devices[i]);
    }
}

DeviceModel::~DeviceModel() {
    // Leave the devices before the list goes, so no notification meets a
    // half-destroyed model.
    for (const auto& device : Snapshot()) {
        UnregisterWith(device.GetObservable());
    }
    // The last handle of a device takes the device's own lock as it goes;
    // dropping the handles outside the list lock keeps the order that
    // notifications use (device first, then list).
    std::vector<CHandle<CDevice>> gone;
    {
        std::lock_guard<std::mutex> lock(m_listLock);
        gone.swap(m_devices);
    }
}

// Callers get a copy, so they can call into the devices with the list lock free. A device removed
// in the meantime may still be in such a copy.
std::vector<CHandle<CDevice>> DeviceModel::Snapshot() const {
    std::lock_guard<std::mutex> lock(m_listLock);
    return m_devices;
}

void DeviceModel::SetRow(int row, const CHandle<CDevice>& device) {
    // One copy of the record fills the whole row, so its name, address and serial belong to the
    // same state of the device.
    const tagDeviceData data = device->GetDeviceData();
    const QString address = qKelo7310::ConvertToUnicode(data.Address, false);
    QList<QStandardItem*> items;
    items << new QStandardItem(qKelo7310::ConvertToUnicode(data.Name, false)) << new QStandardItem(address)
          << new QStandardItem(qKelo7310::ConvertToUnicode(data.Identifier, false)) << new QStandardItem(QString());
    // Compared as text, an address ending in .10 would come before one ending in .9. The key has
    // its own role, so ModifyDevice() has to write it again whenever it writes the address.
    items[ColumnAddress]->setData(qKelo7310::AddressSortKey(address), RoleSortKey);
    for (QStandardItem* item : items) {
        item->setEditable(false);
    }
    insertRow(row, items);
    // The mark is written through index(), which needs the row to be in the model already.
    MarkPasswordNeeded(row, device);
}

// A password that must be entered again takes precedence over one that serves this run. In the
// first case the state of the key decides the advice, since with an unusable key a new password
// could not be kept. Callers treat an empty text as "no mark", so each marked case must give a
// non-empty one.
QString DeviceModel::PasswordMarkTip(const CHandle<CDevice>& device) {
    if (device->IsPasswordNeeded()) {
        if (Kelo7310::CSecretKeyGuard::GetState() == Kelo7310::CSecretKeyGuard::State::Usable) {
            return CSingleton<CErrorInfoMgr>::Instance()->GetInfoMgrErrorInfo(CDevice::ErrorPasswordNotReadable);
        }
        // Entered now, it could not be stored either. The key is judged once
        // a run, so a mended key file serves only after a restart.
        return tr(
            "The stored password cannot be revealed on this computer, and no password can be stored while "
            "the key file of the stored passwords cannot be used. Make the key file usable, restart the program, "
            "then enter the password again.");
    }
    if (device->IsPasswordForThisRunOnly()) {
        return tr(
            "The password entered could not be stored while the key file of the stored passwords cannot be "
            "used: it serves until the program ends. Make the key file usable, restart the program, then enter "
            "the password again.");
    }
    return QString();
}

void DeviceModel::MarkPasswordNeeded(int row, const CHandle<CDevice>& device) {
    const QString mark = tr("Password needed");
    const QModelIndex status = index(row, ColumnStatus);
    const QString why = PasswordMarkTip(device);
    if (!why.isEmpty()) {
        setData(status, mark, Qt::DisplayRole);
        setData(status, why, Qt::ToolTipRole);
        setData(index(row, ColumnName), why, Qt::ToolTipRole);
    } else if (status.data(Qt::ToolTipRole).isValid()) {
        // A valid tool tip here means that the row was marked before. The text is cleared just
        // when it still is the mark, so that a status written over it since, such as "Inactive",
        // stays.
        if (status.data(Qt::DisplayRole).toString() == mark) {
            setData(status, QString(), Qt::DisplayRole);
        }
        // An invalid QVariant removes the role from the item, so the isValid() test above fails on
        // the next call.
        setData(status, QVariant(), Qt::ToolTipRole);
        setData(index(row, ColumnName), QVariant(), Qt::ToolTipRole);
    }
}

// The new device goes to the end: with three devices in the list it becomes element 3 and row 3.
// The list entry is made before SetRow(), so a listener to the row insertion already finds the
// device through GetDevice().
bool DeviceModel::AddDevice(const CHandle<CDevice>& device, bool login) {
    RegisterWith(device.GetObservable());
    int row = 0;
    {
        std::lock_guard<std::mutex> lock(m_listLock);
        m_devices.push_back(device);
        row = static_cast<int>(m_devices.size()) - 1;
    }
    SetRow(row, device);
    if (login) {
        setData(index(row, ColumnName), 1, RoleActive);
        SetActiveLevel(device);
    } else if (device->GetLastErrorNumber() == 250) {
        // Error 250 is the one failure shown as "Inactive", here and in OnDeviceEvent(); other
        // errors leave the status text blank and RoleActive at 1.
        SetStatus(row, tr("Inactive"), 0);
    } else {
        SetStatus(row, QString(), 1);
    }
    return true;
}

// The two values sit in different cells: the text in the status column, RoleActive on the name
// cell.
void DeviceModel::SetStatus(int row, const QString& text, int active) {
    setData(index(row, ColumnStatus), text, Qt::DisplayRole);
    setData(index(row, ColumnName), active, RoleActive);
}

// The flag is flipped and not set, because storing an equal value again emits no dataChanged. An
// unset flag reads as false, so the first call makes it true.
void DeviceModel::ToggleChanged(int row) {
    const QModelIndex cell = index(row, ColumnName);
    setData(cell, !cell.data(RoleChanged).toBool(), RoleChanged);
}

bool DeviceModel::RemoveDevice(int row) {
    // This handle keeps serving the calls below after removeRows() has dropped the list's entry.
    CHandle<CDevice> device = GetDevice(row);
    if (device.Empty()) {
        return false;
    }
    UnregisterWith(device.GetObservable());
    // Names the entry that the rowsRemoved handler has to erase. Without it the row would go while
    // the list kept the device, and later rows would no longer match their elements. The signal is
    // delivered inside removeRows(), so the value can be reset right after it.
    m_removingRow = row;
    const bool removed = removeRows(row, 1);
    m_removingRow = -1;
    const unsigned int key = device->GetLSH();
    CSingleton<Kelo7310::CAlarmMgr>::Instance()->DelGuard(device);
    Kelo7310::CGroupMgr::Instance()->DelDevice(device);
    Kelo7310::CChanelPicture::DeleteDir(key);
    // Deletion from the manager comes last, as the guard and the groups are still given the device
    // to clear. The result returned tells of the table row alone.
    CSingleton<Kelo7310::CDeviceMgr>::Instance()->Delete(device);
    return removed;
}

// Brings the row up to date from the device's present record; the device itself is not changed.
// The status cell is touched just for the password mark. False means that the device is not in the
// list.
bool DeviceModel::ModifyDevice(const CHandle<CDevice>& device) {
    const int row = GetDeviceRowIndex(device);
    if (row < 0) {
        return false;
    }
    const tagDeviceData data = device->GetDeviceData();
    const QString address = qKelo7310::ConvertToUnicode(data.Address, false);
    setData(index(row, ColumnName), qKelo7310::ConvertToUnicode(data.Name, false), Qt::DisplayRole);
    setData(index(row, ColumnAddress), address, Qt::DisplayRole);
    setData(index(row, ColumnAddress), qKelo7310::AddressSortKey(address), RoleSortKey);
    setData(index(row, ColumnSerial), qKelo7310::ConvertToUnicode(data.Identifier, false), Qt::DisplayRole);
    MarkPasswordNeeded(row, device);
    return true;
}

void DeviceModel::SetActiveLevel(const CHandle<CDevice>& device) {
    const tagDeviceData data = device->GetDeviceData();
    const int level = Kelo7310::EncryptLevel::GetEnCryptLevel(data.UserName, data.UserPwd);
    const int row = GetDeviceRowIndex(device);
    if (row < 0) {
        return;
    }
    // The level is the index into these texts: 2 shows "Medium". A level outside 0 to 3 leaves the
    // status as it was.
    const char* texts[] = {QT_TR_NOOP("Risk"), QT_TR_NOOP("Weak"), QT_TR_NOOP("Medium"), QT_TR_NOOP("Strong")};
    // The mark of a password that must be entered again stands over the
    // strength of one that serves this run only.
    if (level >= 0 && level < 4 && PasswordMarkTip(device).isEmpty()) {
        setData(index(row, ColumnStatus), tr(texts[level]), Qt::DisplayRole);
    }
}

void DeviceModel::UpdateActiveState(QModelIndex cell, bool active) {
    SetStatus(cell.row(), active ? tr("Active") : tr("Inactive"), active ? 1 : 0);
}

// Runs the three steps one after the other on the calling thread, which therefore waits for the
// login too. The credentials are remembered after an accepted change and not before. A caller that
// wants the error code has to call ApplyDeviceInfo() itself.
bool DeviceModel::ModifyByDeviceInfo(const tagDeviceData& data, const QModelIndex& cell) {
    const CHandle<CDevice> device = DeviceToModify(data, cell);
    if (device.Empty() || !ApplyDeviceInfo(device, data, nullptr)) {
        return false;
    }
    KeepDeviceInfo(device, data);
    return true;
}

CHandle<CDevice> DeviceModel::DeviceToModify(const tagDeviceData& data, const QModelIndex& cell) const {
    const auto [nameServer, port, address] = RecordLoginOf(data);
    const QString name = QString::fromUtf8(data.Name);
    const QString user = QString::fromUtf8(data.UserName);
    const QString password = QString::fromUtf8(data.UserPwd);
    const QString identifier = qKelo7310::ConvertToUnicode(data.IDForLoginIPServer, false);
    // The apostrophe stays refused: the device records and pages were built
    // on texts without it.
    if (name.isEmpty() || address.isEmpty() || (nameServer && identifier.isEmpty()) || user.isEmpty() ||
        user.contains('\'') || password.contains('\'') || (!nameServer && port < 2000)) {
        // The port limit holds for direct logins: 1999 is refused and 2000 accepted. In the
        // name-server modes the identifier is required instead and the port is not checked.
        return CHandle<CDevice>();
    }
    // An invalid cell has row -1, which GetDevice() answers with an empty handle, the same result
    // as for a refused record.
    return GetDevice(cell.row());
}

bool DeviceModel::ApplyDeviceInfo(const CHandle<CDevice>& device, const tagDeviceData& data, uint64_t* refusal) {
    const auto [nameServer, port, address] = RecordLoginOf(data);
    try {
        // The device logs itself out for the change, under the same hold.
        const std::string nameBytes = qKelo7310::ConvertFromUnicodeQString(QString::fromUtf8(data.Name), false);
        const std::string userBytes = qKelo7310::ConvertFromUnicodeQString(QString::fromUtf8(data.UserName), false);
        const std::string addressBytes = qKelo7310::ConvertFromUnicodeQString(address, false);
        // The password stays in UTF-8, while the name, user and address go through
        // ConvertFromUnicodeQString().
        const std::string passwordBytes = QString::fromUtf8(data.UserPwd).toUtf8().toStdString();
        bool modified = false;
        // LoginType 2 or 3 selects the name-server change. Otherwise the address text decides: a
        // literal IPv4 or IPv6 address takes the IP mode, and other text is treated as a domain
        // name.
        if (nameServer) {
            modified = device->ModifyInPrivateDomainMode(
                nameBytes, userBytes, passwordBytes, addressBytes, port,
                qKelo7310::ConvertFromUnicodeQString(qKelo7310::ConvertToUnicode(data.IDForLoginIPServer, false),
                                                     false),
                static_cast<Kelo7310::LoginType::Type>(data.LoginType), "");
        } else if (qKelo7310::ParseIp4(address) || qKelo7310::ParseIpv6(address)) {
            modified = device->ModifyInIPMode(nameBytes, addressBytes, port, userBytes, passwordBytes, "");
        } else {
            modified = device->ModifyInCommonDomainMode(nameBytes, addressBytes, port, userBytes, passwordBytes, "");
        }
        // Read before the login, which leaves its own error.
        if (!modified && refusal != nullptr) {
            *refusal = device->GetLastErrorCode();
        }
        // Logged in either way: the activated device was offline, and a
        // refused change left it as it was.
        device->Login();
        // The outcome of the login does not count here; the result says whether the change was
        // accepted.
        return modified;
    } catch (const Kelo7310::CGeneralHandleException<CDevice>&) {
        // An exception counts as failure, yet it may come before `refusal` is written, so the
        // caller should give that variable a value beforehand.
        return false;
    }
}

// A device that was removed while the change ran on a worker has no row any more; ModifyDevice()
// then returns false and its credentials are not remembered.
void DeviceModel::KeepDeviceInfo(const CHandle<CDevice>& device, const tagDeviceData& data) {
    if (ModifyDevice(device)) {
        // The store keeps the password protected, never in clear.
        CTemporaryMgr* store = CSingleton<CTemporaryMgr>::Instance();
        store->SetValue(QStringLiteral("Device/UserName"), QString::fromUtf8(data.UserName));
        store->SetValue(QStringLiteral("Device/Password"), QString::fromUtf8(data.UserPwd));
    }
}

CHandle<CDevice> DeviceModel::GetDevice(const QModelIndex& cell) const {
    // A cell of another model, such as a proxy, is refused: its row number could point at a
    // different device here.
    if (!cell.isValid() || cell.model() != this) {
        return CHandle<CDevice>();
    }
    return GetDevice(cell.row());
}

CHandle<CDevice> DeviceModel::GetDevice(int row) const {
    std::lock_guard<std::mutex> lock(m_listLock);
    // The cast turns -1 into 4294967295, so this one comparison refuses negative rows as well as
    // rows past the end.
    if (static_cast<unsigned int>(row) >= m_devices.size()) {
        return CHandle<CDevice>();
    }
    return m_devices[row];
}

// The position in the list is the row number; -1 tells the caller that no row shows the device.
int DeviceModel::GetDeviceRowIndex(const CHandle<CDevice>& device) const {
    std::lock_guard<std::mutex> lock(m_listLock);
    const auto it = std::find(m_devices.begin(), m_devices.end(), device);
    return it == m_devices.end() ? -1 : static_cast<int>(it - m_devices.begin());
}

// Texts longer than the summary's fields are cut: szIP takes 15 characters and the terminator.
// When the row has no device, info is left untouched.
bool DeviceModel::GetDeviceInfo(int row, tagDevInfo* info) const {
    const CHandle<CDevice> device = GetDevice(row);
    if (device.Empty()) {
        return false;
    }
    const tagDeviceData data = device->GetDeviceData();
    CopyCutText(info->szName, data.Name);
    CopyCutText(info->szUserName, data.UserName);
    CopyCutText(info->szPassword, data.UserPwd);
    CopyCutText(info->szIP, data.Address);
    info->nPort = data.Port;
    return true;
}

// Members of the record that are not copied here keep the values the caller gave them.
bool DeviceModel::GetDeviceInfo(const QModelIndex& cell, tagDeviceData* data) const {
    const CHandle<CDevice> device = GetDevice(cell);
    if (device.Empty()) {
        return false;
    }
    // Every connection field whole: a cut address or a missing name-server
    // field would be saved as such by the activation that follows.
    const tagDeviceData source = device->GetDeviceData();
    CopyCutText(data->Name, source.Name);
    CopyCutText(data->UserName, source.UserName);
    CopyCutText(data->UserPwd, source.UserPwd);
    CopyCutText(data->Address, source.Address);
    CopyCutText(data->IPServerAddr, source.IPServerAddr);
    CopyCutText(data->IDForLoginIPServer, source.IDForLoginIPServer);
    data->Port = source.Port;
    data->ServerPort = source.ServerPort;
    data->LoginType = source.LoginType;
    return true;
}

bool DeviceModel::GetDeviceInfo(int row, tagDevInfo* info, QList<tagCamraInfo>& cameras) const {
    if (!GetDeviceInfo(row, info)) {
        return false;
    }
    info->hDevice = GetDevice(row);
    std::vector<CHandle<Kelo7310::CChannel>> channels;
    info->hDevice->GetEnableChannels(channels);
    for (const auto& channel : channels) {
        tagCamraInfo camera;
        // The field holds one byte, so 33 stays 33 and 257 would become 1. The handle stored below
        // still identifies the channel in full.
        camera.nChannel = static_cast<unsigned char>(channel->GetChannelNo() & 0xFF);
        CopyCutText(camera.szPicPath, Kelo7310::CChanelPicture::GetPicturePath(channel, false).c_str());
        camera.hChannel = channel;
        // Cameras are added to whatever the caller's list already holds.
        cameras.append(camera);
    }
    return true;
}

void DeviceModel::Update() {
    for (const auto& device : Snapshot()) {
        if (device.Empty()) {
            return;
        }
        // A notification does not name its device, so the states of the listed devices are read,
        // and those in one of these four states get an event.
        const int state = device->GetState();
        if (state == CObservableDevice::StateLogin || state == CObservableDevice::StateLoginFailed ||
            state == CObservableDevice::StateLogout || state == CObservableDevice::StateRefreshed) {
            CDeviceEvent event(device);
            emit SignalDeviceEvent(event);
        }
    }
}

void DeviceModel::OnDeviceEvent(CDeviceEvent& event) {
    // The device may have been removed while its event was waiting in the queue. The row is then
    // -1 and the row changes are skipped, but DeviceLogin is still emitted for a login.
    const int row = GetDeviceRowIndex(event.m_hDevice);
    switch (event.m_nState) {
        case CObservableDevice::StateLogin:
            if (row >= 0) {
                // The texts are refreshed before DeviceLogin goes out, so its listeners read the
                // device's new name and address.
                ModifyDevice(event.m_hDevice);
            }
            emit DeviceLogin();
            if (row >= 0) {
                ToggleChanged(row);
                setData(index(row, ColumnName), 1, RoleActive);
                SetActiveLevel(event.m_hDevice);
            }
            break;
        case CObservableDevice::StateLoginFailed:
            if (row >= 0) {
                if (event.m_hDevice->GetLastErrorNumber() == 250) {
                    SetStatus(row, tr("Inactive"), 0);
                } else {
                    SetStatus(row, QString(), 1);
                }
                // Comes after SetStatus(), so that a needed mark replaces the text just written
                // there.
                MarkPasswordNeeded(row, event.m_hDevice);
            }
            break;
        case CObservableDevice::StateLogout:
        case CObservableDevice::StateRefreshed:
            if (row >= 0) {
                // No text changes for these two states; flipping the flag is what tells the views
                // and listeners about them.
                ToggleChanged(row);
            }
            break;
        default:
            break;
    }
}
