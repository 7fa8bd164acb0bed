/*
 * Runs the form that adds one encoding device, changes a stored one, or adds several found by the
 * online search with one user name and password. The device handle given to the constructor
 * decides between adding and changing, and a search that yields several devices turns an adding
 * form into a batch form. Confirming a single device reads the form into an Input, checks it,
 * hands it to the device by the way it is reached, logs in behind a busy dialog and then updates
 * the device list model. A batch goes to a CAddDeviceThread, whose results come back as queued
 * signals and are shown as notices. The confirm button and the Enter key must lead to the same
 * slot, so the mode flags and the button's connection change together.
 */
#include "DeviceManage/CAddDvrDialog.h"

#include <QKeyEvent>
#include <QMetaType>
#include <QPushButton>

#include "DeviceManage/CAddDeviceThread.h"
#include "DeviceManage/CDeviceChangeThread.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "Public/ClientConfig.h"
#include "Public/ClientConfigMgr.h"
#include "ResourceModel/CModelManager.h"
#include "BroadCast/DeviceBroadCastModel.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "Public/AddressValidate.h"
#include "Public/CErrorMgr.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/CTemporaryMgr.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/GuiTextCodec.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "ResourceModel/DeviceModel.h"
#include "orbis/OrbisSearchRules.h"
#include "orbis/QtOrbis.h"

// What the form's generated header includes.
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>

#include "Public/LineEdit/CPasswordLineEdit.h"
#include "Public/LineEdit/CValidateLineEdit.h"
#include "ui_AddDVRWidgetClass.h"

using Kelo7310::CHandle;
using Kelo7310::CSingleton;

namespace {

const QChar kAddDvrApostrophe('\'');
// The constructor reads these two keys to prefill the form and RememberCredentials writes them, so
// both must use the same pair.
const char kAddDvrUserNameKey[] = "Device/UserName";
const char kAddDvrPasswordKey[] = "Device/Password";
const int kAddDvrDdnsServerSetting = 4;

std::string AddDvrText(const QString& text) { return qKelo7310::ConvertFromUnicodeQString(text, false); }

// Adding and changing reach a device the same way: through a name server, at
// an IP address, or by domain name; each way gets the form's texts converted.
template <class Input, class ByServer, class ByIp, class ByDomain>
auto AddDvrReach(const Input& input, ByServer byServer, ByIp byIp, ByDomain byDomain) {
    // The return type is deduced, so the three callables must return exactly the same type: a
    // device handle when adding, a bool when changing.
    const std::string name = AddDvrText(input.name);
    const std::string address = AddDvrText(input.address);
    const std::string user = AddDvrText(input.userName);
    // The password goes out as UTF-8 and not through AddDvrText; the constructor reads it back
    // with fromUtf8 and RefusePassword converts it the same way, so the three must stay in step.
    const std::string password = input.password.toUtf8().toStdString();
    // The port field is hidden in this mode and its value ignored. The ipServer choice picks the
    // server port and the login type together; changing one without the other would pair a port
    // with the wrong kind of server.
    if (input.privateDomain) {
        return byServer(name, user, password, address,
                        input.ipServer ? CAddDvrDialog::kIpServerPort : CAddDvrDialog::kDdnsServerPort,
                        AddDvrText(input.identifier),
                        input.ipServer ? Kelo7310::LoginType::PrivateDomain : Kelo7310::LoginType::DynamicDomain,
                        std::string());
    }
    // Only text that parses as an IPv4 or IPv6 address takes the IP way. A host name such as
    // "recorder" fails both parsers and falls through to the domain way below.
    if (qKelo7310::ParseIp4(input.address) || qKelo7310::ParseIpv6(input.address)) {
        return byIp(name, address, input.port, user, password, std::string());
    }
    return byDomain(name, address, input.port, user, password, std::string());
}

}  // namespace

// An empty handle opens the form for adding, any other for changing that device; m_modify records
// the choice for the later branches.
CAddDvrDialog::CAddDvrDialog(const CHandle<Kelo7310::CDevice>& device, QWidget* parent)
    : CBaseDialog(parent, true, true, true, true, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_AddDVRWidgetClass>()),
      m_device(device),
      m_modify(!device.Empty()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    // The confirm slots call accept() or reject() themselves, so a failed check can leave the form
    // open with its texts intact.
    SetOKBtnBehavior(false);

    m_ui->m_pNickNameLEdit->setValidator(new CRegExpValidator(32, this));
    m_ui->m_pIpLEdit->setValidator(new CRegExpValidator(64, this));
    m_ui->m_pDSLEdit->setValidator(new CRegExpValidator(255, this));
    m_ui->m_pDSLEdit->setPlaceholderText(tr("Device Name / Serial No."));
    m_ui->m_pUserNameLEdit->setValidator(new CRegExpValidator(32, this));
    m_ui->m_pPasswordLEdit->setMaxLength(16);
    m_ui->m_pPortLEdit->setMaxLength(5);
    // The range here starts at 1; the lower limit kMinPort is applied by CheckInput when the form
    // is confirmed.
    m_ui->m_pPortLEdit->setValidator(new CIntValidator(1, 65535, this));
    m_ui->m_pPortLEdit->setToolTip(tr("Port No. ranges from 2000 to 65535."));

    auto* remembered = CSingleton<CTemporaryMgr>::Instance();
    // A prefill for adding. When a device is being changed, its own user name and password replace
    // these texts further down.
    m_ui->m_pUserNameLEdit->setText(remembered->GetValue(QLatin1String(kAddDvrUserNameKey), QString()).toString());
    m_ui->m_pPasswordLEdit->setText(remembered->GetValue(QLatin1String(kAddDvrPasswordKey), QString()).toString());

    if (!m_modify) {
        m_ui->m_pDevSerialLabel->hide();
        m_ui->m_pDevSerialLEdit->hide();
        m_ui->m_pImportCheck->show();
        // Importing creates groups, so the box is enabled and ticked only for a user who holds the
        // group management permission.
        const bool mayGroup = CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
            Kelo7310::tagPermissionData::GroupManagement, Kelo7310::CUser::s_uNoneParam);
        m_ui->m_pImportCheck->setEnabled(mayGroup);
        m_ui->m_pImportCheck->setChecked(mayGroup);
        // Called directly because the check box is not connected yet. It lays out the address mode
        // and fills in the default port.
        DomainStateChanged(DomainAddress);
        ConfirmGoesTo(&CAddDvrDialog::OnAddDVR);
        m_ui->m_pCheckDNS->setChecked(false);
    } else {
        m_ui->m_pImportCheck->hide();
        const Kelo7310::tagDeviceData data = m_device->GetDeviceData();
        QString address;
        unsigned int port = 0;
        // Login types 2 and 3 are the two name server ways: 3 selects the QVDDNS button, 2 the
        // IPServer button. For both, the address field shows the server's address and not the
        // device's.
        if (data.LoginType == 2 || data.LoginType == 3) {
            (data.LoginType == 3 ? m_ui->m_pRadioBtnQVDDNS : m_ui->m_pRadioBtnIPServer)->setChecked(true);
            // Must come after the radio button is set, because it reads that button to choose the
            // labels, and before the texts are filled in below, because it clears address and
            // port.
            DomainStateChanged(DomainPrivate);
            m_ui->m_pCheckDNS->setChecked(true);
            address = qKelo7310::ConvertToUnicode(data.IPServerAddr, false);
            port = data.ServerPort;
        } else {
            DomainStateChanged(DomainAddress);
            m_ui->m_pCheckDNS->setChecked(false);
            address = qKelo7310::ConvertToUnicode(data.Address, false);
            port = data.Port;
        }
        m_ui->m_pNickNameLEdit->setText(qKelo7310::ConvertToUnicode(data.Name, false));
        m_ui->m_pIpLEdit->setText(address);
        m_ui->m_pPortLEdit->setText(QString::number(port));
        m_ui->m_pUserNameLEdit->setText(qKelo7310::ConvertToUnicode(data.UserName, false));
        m_ui->m_pPasswordLEdit->setText(QString::fromUtf8(data.UserPwd));
        m_ui->m_pDSLEdit->setText(qKelo7310::ConvertToUnicode(data.IDForLoginIPServer, false));
        // Puts the cursor at the start so that a long identifier shows its beginning and not its
        // end.
        m_ui->m_pDSLEdit->setCursorPosition(0);
        m_ui->m_pDevSerialLEdit->setText(qKelo7310::ConvertToUnicode(data.Identifier, false));
        m_ui->m_pDevSerialLEdit->setCursorPosition(0);
        ConfirmGoesTo(&CAddDvrDialog::OnModifyDVR);
    }

    // Connected only after the fields are filled: the setChecked calls above would otherwise run
    // DomainStateChanged through the signal and wipe the address and port just set.
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddDvrDialog::OnOrbisSearch);
    connect(m_ui->m_pCheckDNS, &QCheckBox::stateChanged, this, &CAddDvrDialog::DomainStateChanged);
    connect(m_ui->m_pRadioBtnIPServer, &QRadioButton::clicked, this, &CAddDvrDialog::OnPrivateDomainChanged);
    connect(m_ui->m_pRadioBtnQVDDNS, &QRadioButton::clicked, this, &CAddDvrDialog::OnPrivateDomainChanged);
    m_ui->m_pNickNameLEdit->setFocus();
    setFixedSize(390, 400);
}

CAddDvrDialog::~CAddDvrDialog() = default;

QString CAddDvrDialog::DefaultDdnsServer() {
    // A missing setting gives an empty string, which leaves the server address blank for the
    // operator to fill in; CheckInput rejects an empty address.
    const ClientConfig* setting = CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(kAddDvrDdnsServerSetting);
    return setting != nullptr ? setting->GetValue().trimmed() : QString();
}

void CAddDvrDialog::ConfirmGoesTo(void (CAddDvrDialog::*slot)()) {
    // Removes every connection from the confirm signal to this dialog before making the new one.
    // Without it, a switch to batch mode would leave OnAddDVR connected, and one click would run
    // both slots.
    disconnect(this, &CBaseDialog::ClickedOKBtnSig, this, nullptr);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, slot);
}

void CAddDvrDialog::ShowIPAndPort(const QString& address, const QString& port) {
    m_ui->m_pIpLEdit->setText(address);
    m_ui->m_pPortLEdit->setText(port);
}

bool CAddDvrDialog::IsImportToGroup() const { return m_ui->m_pImportCheck->isChecked(); }

void CAddDvrDialog::SetBatchDevData(const QList<UiORBIS_DEVICE_INFO>& devices) { m_batchDevices = devices; }

// Called by hand with the Domain constants and by the check box with its Qt state, so
// DomainPrivate must equal the state sent for a ticked box. Each call discards the typed address
// and port; callers that want to set them must do so afterwards.
void CAddDvrDialog::DomainStateChanged(int state) {
    if (m_modify) {
        m_ui->m_pDevSerialLabel->show();
        m_ui->m_pDevSerialLEdit->show();
    }
    m_ui->m_pPortLEdit->clear();
    m_ui->m_pIpLEdit->clear();
    const bool privateDomain = state == DomainPrivate;
    m_ui->m_pProTypeLabel->setVisible(privateDomain);
    m_ui->m_pRadioBtnIPServer->setVisible(privateDomain);
    m_ui->m_pRadioBtnQVDDNS->setVisible(privateDomain);
    // No port is asked for in private domain mode, since AddDvrReach supplies a fixed one for the
    // chosen kind of server.
    m_ui->labelPort->setVisible(!privateDomain);
    m_ui->m_pPortLEdit->setVisible(!privateDomain);
    if (privateDomain) {
        m_ui->labelIP_DNS->setText(tr("Server Address:"));
        m_ui->m_pLabelDevName->show();
        m_ui->m_pDSLEdit->show();
        if (m_ui->m_pRadioBtnIPServer->isChecked()) {
            m_ui->m_pLabelDevName->setText(tr("Device ID:"));
            m_ui->m_pDSLEdit->setPlaceholderText(tr("Device Name / Serial No."));
        } else {
            m_ui->m_pLabelDevName->setText(tr("Device Domain Name:"));
            // Only this kind of server has a configured default address; for the other the field
            // stays blank after the clearing above.
            m_ui->m_pIpLEdit->setText(DefaultDdnsServer());
            m_ui->m_pDSLEdit->setPlaceholderText(QString());
        }
    } else {
        m_ui->labelIP_DNS->setText(tr("Address:"));
        m_ui->labelPort->setText(tr("Port:"));
        m_ui->m_pPortLEdit->setText(QStringLiteral("8000"));
        m_ui->m_pLabelDevName->hide();
        m_ui->m_pDSLEdit->hide();
    }
    m_ui->m_pNickNameLEdit->setFocus();
}

// The radio buttons are visible only in private domain mode, so the mode is fixed here and only
// the labels and the default address follow the button. Clicking the button already selected also
// resets the address.
void CAddDvrDialog::OnPrivateDomainChanged(bool) { DomainStateChanged(DomainPrivate); }

CAddDvrDialog::Input CAddDvrDialog::ReadInput() const {
    Input input;
    input.privateDomain = m_ui->m_pCheckDNS->isChecked();
    input.ipServer = m_ui->m_pRadioBtnIPServer->isChecked();
    input.name = m_ui->m_pNickNameLEdit->text().trimmed();
    input.address = m_ui->m_pIpLEdit->text().trimmed();
    input.identifier = m_ui->m_pDSLEdit->text().trimmed();
    input.userName = m_ui->m_pUserNameLEdit->text().trimmed();
    // Unlike the other texts, the password is not trimmed: leading and trailing spaces count as
    // part of it.
    input.password = m_ui->m_pPasswordLEdit->text();
    bool ok = false;
    const uint port = m_ui->m_pPortLEdit->text().trimmed().toUInt(&ok);
    // Empty, unreadable or too large text becomes 0. Without the range test, 70000 would narrow to
    // 4464 (70000 - 65536) and look like a valid port.
    input.port = ok && port <= 65535 ? static_cast<unsigned short>(port) : 0;
    return input;
}

void CAddDvrDialog::ShowFieldTip(QWidget* field, const QString& text) {
    field->setFocus();
    // The tip takes screen coordinates, so the field's top left corner is mapped to them first.
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}

// Shared by the single and the batch way. Returns false after pointing at the first field that
// fails; an empty password passes.
bool CAddDvrDialog::CheckCredentials(const QString& userName, const QString& password) {
    if (userName.isEmpty()) {
        ShowFieldTip(m_ui->m_pUserNameLEdit, tr("User name cannot be empty."));
        return false;
    }
    if (userName.contains(kAddDvrApostrophe)) {
        ShowFieldTip(m_ui->m_pUserNameLEdit, tr("User name cannot contain the following symbol (')."));
        return false;
    }
    if (password.contains(kAddDvrApostrophe)) {
        ShowFieldTip(m_ui->m_pPasswordLEdit, tr("Password cannot contain the following symbol (')."));
        return false;
    }
    return true;
}

// Stops at the first failure, which is shown at its field, so the operator gets one tip per
// attempt. An empty self means a new device; otherwise self is the device being changed and must
// not count as its own duplicate.
bool CAddDvrDialog::CheckInput(const Input& input, const CHandle<Kelo7310::CDevice>& self) {
    auto* devices = CSingleton<Kelo7310::CDeviceMgr>::Instance();
    // Tells a real conflict from the device finding itself. If the device with key 7 keeps its
    // address, the lookup returns key 7 and passes; a result with key 9 is a conflict.
    const auto isOther = [&self](const CHandle<Kelo7310::CDevice>& found) {
        return !found.Empty() && (self.Empty() || found->GetLSH() != self->GetLSH());
    };
    if (input.name.isEmpty()) {
        ShowFieldTip(m_ui->m_pNickNameLEdit, tr("Nick name cannot be empty."));
        return false;
    }
    // An unchanged name is not looked up, because the lookup would find the device itself and
    // refuse every change that keeps the name.
    const bool renamed = self.Empty() || input.name != qKelo7310::ConvertToUnicode(self->GetName().c_str(), false);
    if (renamed && !devices->FindDevice(AddDvrText(input.name)).Empty()) {
        ShowFieldTip(m_ui->m_pNickNameLEdit, tr("This nick name already exist."));
        return false;
    }
    if (input.address.isEmpty()) {
        ShowFieldTip(m_ui->m_pIpLEdit, tr("Address cannot be empty."));
        return false;
    }
    if (input.address.contains(kAddDvrApostrophe)) {
        ShowFieldTip(m_ui->m_pIpLEdit, tr("Address cannot contain the following symbol (')."));
        return false;
    }
    // In private domain mode the address is the server's, which several devices may share, so an
    // identifier is required and the search for a duplicate address and port is made only in the
    // other mode.
    if (input.privateDomain) {
        if (input.identifier.isEmpty()) {
            ShowFieldTip(m_ui->m_pDSLEdit,
                         input.ipServer ? tr("Device ID cannot be empty.") : tr("Device domain name cannot be empty."));
            return false;
        }
    } else if (isOther(devices->FindDevice(AddDvrText(input.address), input.port))) {
        ShowFieldTip(m_ui->m_pIpLEdit, tr("This device already exist."));
        return false;
    }
    if (!CheckCredentials(input.userName, input.password)) {
        return false;
    }
    // Skipped for private domain mode, where the port field was cleared and reads as 0.
    if (!input.privateDomain && input.port < kMinPort) {
        ShowFieldTip(m_ui->m_pPortLEdit, tr("Port No. ranges from 2000 to 65535."));
        return false;
    }
    return true;
}

void CAddDvrDialog::ReportLoginFailure(const CHandle<Kelo7310::CDevice>& device) {
    const uint64_t lastError = device->GetLastErrorCode();
    const unsigned int code = Kelo7310::CErrorMgr::NumberOf(lastError);
    // Only these two error numbers are told here; for any other the method returns without a
    // notice. The stored code holds both a module and a number, which CErrorMgr takes apart.
    if (code != 65802 && code != 65803) {
        return;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(Kelo7310::CErrorMgr::ModuleCodeOf(lastError), code,
                                   qKelo7310::ConvertToUnicode(device->GetName().c_str(), false), QString(),
                                   parentWidget());
    }
}

// Asks the device before anything is changed. True means the reason was already shown and the
// caller must stop, leaving the form open for another password.
bool CAddDvrDialog::RefusePassword(const QString& password) {
    if (!m_device->RefusesPassword(password.toUtf8().toStdString())) {
        return false;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(
            CSingleton<CErrorInfoMgr>::Instance()->GetInfoMgrErrorInfo(Kelo7310::CDevice::ErrorPasswordNotReplaceable),
            this, false);
    }
    return true;
}

void CAddDvrDialog::RememberCredentials(const QString& userName, const QString& password) {
    auto* remembered = CSingleton<CTemporaryMgr>::Instance();
    remembered->SetValue(QLatin1String(kAddDvrUserNameKey), userName);
    remembered->SetValue(QLatin1String(kAddDvrPasswordKey), password);
}

void CAddDvrDialog::OnAddDVR() {
    const Input input = ReadInput();
    if (!CheckInput(input, CHandle<Kelo7310::CDevice>())) {
        return;
    }
    auto* devices = CSingleton<Kelo7310::CDeviceMgr>::Instance();
    // The generic lambdas forward whatever list AddDvrReach passes: eight arguments for the server
    // way, six for the other two.
    CHandle<Kelo7310::CDevice> device = AddDvrReach(
        input, [devices](const auto&... a) { return devices->CreateDeviceByPrivateDomain(a...); },
        [devices](const auto&... a) { return devices->CreateDeviceByIP(a...); },
        [devices](const auto&... a) { return devices->CreateDeviceByCommonDomain(a...); });
    if (device.Empty()) {
        // The form closes although nothing was added, so the notice below is attached to the
        // parent widget and not to this dialog.
        reject();
        // A row the store refused was told of by the store's own words.
        CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
        if (service != nullptr && devices->GetLastErrorNumber() != Kelo7310::CDevice::ErrorNotStored) {
            service->ShowInfoAtRightBottomANDAddEvent(
                CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
                    Kelo7310::CErrorMgr::CreateModuleCode(Kelo7310::CErrorMgr::EMM_INFOMGR,
                                                          Kelo7310::CErrorMgr::EMS_CLIENT),
                    devices->GetLastErrorNumber()),
                parentWidget());
        }
        return;
    }
    const auto outcome = CDeviceChangeThread::LoginBehindBusyDialog(device, this);
    if (outcome == CDeviceChangeThread::LoginOutcome::Removed) {
        // Removed while it was being added: nothing is left to show.
        return;
    }
    const bool loggedIn = outcome == CDeviceChangeThread::LoginOutcome::LoggedIn;
    // Using the handle can throw once the device has been removed, so all the steps that touch it
    // stand in one try block; a removal part way skips the rest.
    try {
        // A failed login does not undo the adding. The device keeps its place, is passed to the
        // alarm manager, and enters the list with loggedIn false; the credentials are remembered
        // too.
        if (!loggedIn) {
            ReportLoginFailure(device);
        }
        accept();
        m_deviceLsh = device->GetLSH();
        CSingleton<Kelo7310::CAlarmMgr>::Instance()->OnGuard(device);
        RememberCredentials(input.userName, input.password);
        if (auto* model = dynamic_cast<DeviceModel*>(
                CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kDeviceModel))) {
            model->AddDevice(device, loggedIn);
        }
    } catch (const Kelo7310::CHandleException&) {
        // Removed while it was being added: nothing is left to show.
    }
}

void CAddDvrDialog::OnModifyDVR() {
    if (m_device.Empty()) {
        return;
    }
    try {
        const unsigned int key = m_device->GetLSH();
        // The change logs the device out, which would cut a running preview or recording, so the
        // operator has to stop it first. The broadcast check below guards voice talk in the same
        // way.
        if (CSingleton<Kelo7310::CWorkStateMgr>::Instance()->IsDeviceWork(key)) {
            if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
                service->ShowInformationAtScreenRightBottom(
                    QCoreApplication::translate(
                        "QObject",
                        "There is some channel at preview or recording in this device, please stop it before "
                        "proceeding!"),
                    this, false);
            }
            return;
        }
        // The cast gives null when there is no such model or it has another type; the broadcast
        // check is then passed over.
        auto* broadcast = dynamic_cast<DeviceBroadCastModel*>(
            CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kBroadcastModel));
        if (broadcast != nullptr && broadcast->IsDeviceBroadcast(key)) {
            if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
                service->ShowInformationAtScreenRightBottom(
                    QCoreApplication::translate("QObject",
                                                "The device is proceeding voice talk broadcast, please stop first."),
                    this, false);
            }
            return;
        }
        const Input input = ReadInput();
        if (!CheckInput(input, m_device)) {
            return;
        }
        if (RefusePassword(input.password)) {
            return;
        }
        // The device logs itself out for the change, under the same hold.
        const Kelo7310::CHandle<Kelo7310::CDevice> device = m_device;
        // The callable writes these flags by reference, so they may be read only once
        // RunBehindBusyDialog has returned with the work finished.
        bool changed = false;
        bool loggedIn = false;
        bool removed = false;
        CDeviceChangeThread change([&input, &device, &changed, &loggedIn, &removed] {
            // Caught inside the callable and turned into a flag, because the catch at the end of
            // this method cannot receive an exception thrown on another thread.
            try {
                changed = AddDvrReach(
                    input, [&device](const auto&... a) { return device->ModifyInPrivateDomainMode(a...); },
                    [&device](const auto&... a) { return device->ModifyInIPMode(a...); },
                    [&device](const auto&... a) { return device->ModifyInCommonDomainMode(a...); });
                // Login is tried only after a successful change. A refused change therefore also
                // leaves loggedIn false, which is why changed has to be tested first below.
                loggedIn = changed && device->Login();
            } catch (const Kelo7310::CHandleException&) {
                removed = true;
            }
        });
        change.RunBehindBusyDialog(this);
        if (removed) {
            return;
        }
        if (!changed) {
            // Refused where it is stored (a name stored since the checks
            // above): the operator is told why and may change the form.
            if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
                service->ShowInformationAtScreenRightBottom(
                    CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(m_device->GetLastErrorModuleCode(),
                                                                        m_device->GetLastErrorNumber()),
                    this, false);
            }
            return;
        }
        // The change is already stored at this point, so a failed login is only reported and the
        // list is updated all the same.
        if (!loggedIn) {
            ReportLoginFailure(m_device);
        }
        auto* model =
            dynamic_cast<DeviceModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kDeviceModel));
        // The form counts as accepted, and the credentials are remembered, only if the list model
        // took the change.
        if (model != nullptr && model->ModifyDevice(m_device)) {
            m_deviceLsh = key;
            RememberCredentials(input.userName, input.password);
            accept();
        } else {
            reject();
        }
    } catch (const Kelo7310::CHandleException&) {
        // The device was removed meanwhile; the list page shows that.
    }
}

void CAddDvrDialog::OnOrbisSearch() {
    QtOrbis search(QtOrbis::FilterEncoder, this);
    search.SetTitle(tr("Online Device"));
    // Cancelling the search, or accepting it with nothing chosen, leaves the form as it was.
    if (CModalSeam::ExecDialog(search) != QDialog::Accepted) {
        return;
    }
    const QList<UiORBIS_DEVICE_INFO>& chosen = search.ChosenDevices();
    if (chosen.size() == 1) {
        const UiORBIS_DEVICE_INFO& device = chosen.first();
        // In private domain mode the device is found by its serial number, which goes into the
        // identifier field. The address is cleared because the search knows the device's address,
        // not that of the server.
        if (m_ui->m_pCheckDNS->isChecked()) {
            m_ui->m_pIpLEdit->clear();
            m_ui->m_pDSLEdit->setText(OrbisSearchRules::FieldText(device.szSerialNo));
            m_ui->m_pDSLEdit->setCursorPosition(0);
        } else {
            m_ui->m_pIpLEdit->setText(OrbisSearchRules::FieldText(device.szIpv4));
            m_ui->m_pPortLEdit->setText(QString::number(device.iPort));
        }
        m_ui->m_pNickNameLEdit->setFocus();
    } else if (chosen.size() > 1 && !m_modify) {
        // A modification concerns one device: a choice of several is not a
        // way to add devices from it, so it changes nothing there.
        SetBatchMode();
        SetBatchDevData(chosen);
    }
}

// Leaves the user name, the password and the import box, since names, addresses and ports come
// from the search result. No method here leads back to the single form.
void CAddDvrDialog::SetBatchMode() {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_ui->label_2, m_ui->labelIP_DNS, m_ui->labelPort, m_ui->m_pLabelDevName, m_ui->m_pCheckDNS,
             m_ui->m_pNickNameLEdit, m_ui->m_pIpLEdit, m_ui->m_pPortLEdit, m_ui->m_pDSLEdit}) {
        widget->hide();
    }
    // Neither the protocol row nor the serial row belongs to a batch.
    m_ui->m_pProTypeLabel->hide();
    m_ui->m_pRadioBtnIPServer->hide();
    m_ui->m_pRadioBtnQVDDNS->hide();
    // Hides the button that starts the search, so the batch cannot be replaced by another search.
    SetShowLeftBtn(false);
    m_ui->m_pUserNameLEdit->setFocus();
    setFixedSize(320, 200);
    // Routes the Enter key in keyPressEvent to the batch slot; ConfirmGoesTo below does the same
    // for the confirm button, and both are needed.
    m_batch = true;
    m_batchLshs.clear();
    ConfirmGoesTo(&CAddDvrDialog::OnBatchAddDVR);
}

void CAddDvrDialog::OnBatchAddDVR() {
    const QString userName = m_ui->m_pUserNameLEdit->text().trimmed();
    const QString password = m_ui->m_pPasswordLEdit->text();
    if (!CheckCredentials(userName, password)) {
        return;
    }
    // The form closes first, but this slot goes on until the run is over, because the worker and
    // the busy dialog are its locals.
    accept();
    // Declared before the busy dialog and so destroyed after it. After a cancel, its destructor
    // holds this slot until the device under way is finished.
    CAddDeviceThread worker(m_batchDevices, userName, password, CAddDeviceThread::KindEncoder, IsImportToGroup());
    // A queued connection stores its arguments by registered type name; without this Qt could not
    // deliver SignalAddEnd.
    qRegisterMetaType<QList<unsigned int>>("QList<unsigned int>");
    // Queued, because the worker emits from its own thread while the handlers show notices and
    // must run in the GUI thread.
    connect(&worker, &CAddDeviceThread::SignalAddEnd, this, &CAddDvrDialog::OnAddEnd, Qt::QueuedConnection);
    connect(&worker, &CAddDeviceThread::SignalImportEnd, this, &CAddDvrDialog::OnImportEnd, Qt::QueuedConnection);
    ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Adding..."), true);
    connect(&worker, &CAddDeviceThread::SignalOver, &busy, &ChaseDialog::SetStopChase, Qt::QueuedConnection);
    // Direct, so the stop request takes effect at once in the thread of the click and does not
    // wait behind other events.
    connect(&busy, &ChaseDialog::SignalCancel, &worker, &CAddDeviceThread::OnStopThread, Qt::DirectConnection);
    worker.start(QThread::InheritPriority);
    // After a cancel, the results of the last device, which may still be finishing, are not to be
    // reported.
    if (CModalSeam::ExecDialog(busy) == QDialog::Rejected) {
        disconnect(&worker, &CAddDeviceThread::SignalAddEnd, this, &CAddDvrDialog::OnAddEnd);
        disconnect(&worker, &CAddDeviceThread::SignalImportEnd, this, &CAddDvrDialog::OnImportEnd);
    }
}

void CAddDvrDialog::OnAddEnd(const QList<unsigned int>&, const QStringList& addFailedList, bool bMax,
                             const QString& keyRefusal) {
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (service == nullptr) {
        return;
    }
    // One failed device is enough for the failure text, even if others were added; the list tells
    // which ones failed.
    if (addFailedList.isEmpty()) {
        service->ShowInformationAtScreenRightBottom(tr("Add succeed!"), parentWidget(), false);
        return;
    }
    // Builds one notice from the parts that apply. With the limit reached and two devices failed,
    // it reads "Add failed! Devices number already achieved maximum. The failed device(s) are:"
    // followed by two lines, one address each.
    QString text = tr("Add failed!");
    if (bMax) {
        text += QLatin1Char(' ') + tr("Devices number already achieved maximum.");
    }
    if (!keyRefusal.isEmpty()) {
        text += QLatin1Char(' ') + keyRefusal;
    }
    text += QLatin1Char(' ') + tr("The failed device(s) are:");
    for (const QString& device : addFailedList) {
        text += QLatin1Char('\n') + device;
    }
    service->ShowInfoAtRightBottomANDAddEvent(text, parentWidget());
}

void CAddDvrDialog::OnImportEnd(const QStringList& importFailedList) {
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (service == nullptr) {
        return;
    }
    if (importFailedList.isEmpty()) {
        service->ShowInformationAtScreenRightBottom(tr("Import succeed!"), parentWidget(), false);
        return;
    }
    QString text = tr("Import failed!") + QLatin1Char(' ') + tr("The import failed device(s) are:");
    // The lines arrive ready made, each holding the address and its reason, and are only joined
    // here.
    for (const QString& line : importFailedList) {
        text += QLatin1Char('\n') + line;
    }
    service->ShowInfoAtRightBottomANDAddEvent(text, parentWidget());
}

void CAddDvrDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // Enter does what the confirm button does in the current mode. The order is not
            // critical: m_modify and m_batch are never both set, since OnOrbisSearch does not
            // start a batch while a device is being changed.
            if (m_modify) {
                OnModifyDVR();
            } else if (m_batch) {
                OnBatchAddDVR();
            } else {
                OnAddDVR();
            }
            return;
        default:
            // Other keys, Escape among them, keep the base dialog's handling.
            CBaseDialog::keyPressEvent(event);
    }
}
