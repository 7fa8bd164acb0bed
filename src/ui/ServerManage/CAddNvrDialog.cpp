#include "ServerManage/CAddNvrDialog.h"

#include <QKeyEvent>
#include <QMetaType>
#include <QPushButton>

#include "DeviceManage/CAddDeviceThread.h"
#include "DeviceManage/CDeviceChangeThread.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "ResourceModel/CModelManager.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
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
#include "ResourceModel/NVRModel.h"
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
using Kelo7310::CNVR;
using Kelo7310::CSingleton;

namespace {

const QChar kAddNvrApostrophe('\'');
const char kAddNvrUserNameKey[] = "NVR/UserName";
const char kAddNvrPasswordKey[] = "NVR/Password";

std::string AddNvrText(const QString& text) { return qKelo7310::ConvertFromUnicodeQString(text, false); }

// The password travels as UTF-8 both ways, as the device dialog sends it.
std::string AddNvrPassword(const QString& text) { return text.toUtf8().toStdString(); }

NVRModel* AddNvrModel() {
    return dynamic_cast<NVRModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kNVRModel));
}

}  // namespace

CAddNvrDialog::CAddNvrDialog(const CHandle<CNVR>& server, QWidget* parent)
    : CBaseDialog(parent, true, true, true, true, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_AddDVRWidgetClass>()),
      m_server(server),
      m_modify(!server.Empty()) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_pImportCheck->hide();
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);

    m_ui->m_pNickNameLEdit->setValidator(new CRegExpValidator(32, this));
    m_ui->m_pIpLEdit->setValidator(new CRegExpValidator(64, this));
    m_ui->m_pDSLEdit->setValidator(new CRegExpValidator(255, this));
    m_ui->m_pUserNameLEdit->setValidator(new CRegExpValidator(32, this));
    m_ui->m_pPasswordLEdit->setMaxLength(16);
    m_ui->m_pPortLEdit->setMaxLength(5);
    m_ui->m_pPortLEdit->setValidator(new CIntValidator(1, 65535, this));
    m_ui->m_pPortLEdit->setToolTip(tr("Port No. ranges from 2000 to 65535."));

    m_ui->m_pProTypeLabel->hide();
    m_ui->m_pRadioBtnIPServer->hide();
    m_ui->m_pRadioBtnQVDDNS->hide();

    auto* remembered = CSingleton<CTemporaryMgr>::Instance();
    m_ui->m_pUserNameLEdit->setText(remembered->GetValue(QLatin1String(kAddNvrUserNameKey), QString()).toString());
    m_ui->m_pPasswordLEdit->setText(remembered->GetValue(QLatin1String(kAddNvrPasswordKey), QString()).toString());

    if (!m_modify) {
        m_ui->m_pDevSerialLabel->hide();
        m_ui->m_pDevSerialLEdit->hide();
        DomainStateChanged(0);
        ConfirmGoesTo(&CAddNvrDialog::OnAddNVR);
        m_ui->m_pCheckDNS->setChecked(false);
    } else {
        const Kelo7310::tagNVRData data = m_server->GetNVRData();
        if (data.LoginType == 2) {
            DomainStateChanged(Qt::Checked);
            m_ui->m_pCheckDNS->setChecked(true);
            m_ui->m_pIpLEdit->setText(qKelo7310::ConvertToUnicode(data.IPServerAddr, false));
        } else if (data.LoginType == 0 || data.LoginType == 1) {
            DomainStateChanged(0);
            m_ui->m_pCheckDNS->setChecked(false);
            m_ui->m_pIpLEdit->setText(qKelo7310::ConvertToUnicode(data.Address, false));
        }
        m_ui->m_pDSLEdit->setText(qKelo7310::ConvertToUnicode(data.IDForLoginIPServer, false));
        m_ui->m_pDSLEdit->setCursorPosition(0);
        m_ui->m_pNickNameLEdit->setText(qKelo7310::ConvertToUnicode(data.Name, false));
        m_ui->m_pPortLEdit->setText(QString::number(data.Port));
        m_ui->m_pUserNameLEdit->setText(qKelo7310::ConvertToUnicode(data.UserName, false));
        m_ui->m_pPasswordLEdit->setText(QString::fromUtf8(data.UserPwd));
        m_ui->m_pDevSerialLEdit->setText(qKelo7310::ConvertToUnicode(data.Identifier, false));
        m_ui->m_pDevSerialLEdit->setCursorPosition(0);
        ConfirmGoesTo(&CAddNvrDialog::OnModifyNVR);
    }

    connect(m_ui->m_pCheckDNS, &QCheckBox::stateChanged, this, &CAddNvrDialog::DomainStateChanged);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddNvrDialog::OrbisSearch);
    m_ui->m_pNickNameLEdit->setFocus();
    setFixedSize(355, 355);
}

CAddNvrDialog::~CAddNvrDialog() = default;

void CAddNvrDialog::ConfirmGoesTo(void (CAddNvrDialog::*slot)()) {
    disconnect(this, &CBaseDialog::ClickedOKBtnSig, this, nullptr);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, slot);
}

void CAddNvrDialog::ShowIPAndPort(const QString& address, const QString& port) {
    m_ui->m_pIpLEdit->setText(address);
    m_ui->m_pPortLEdit->setText(port);
}

void CAddNvrDialog::SetBatchDevData(const QList<UiORBIS_DEVICE_INFO>& devices) { m_batchDevices = devices; }

void CAddNvrDialog::DomainStateChanged(int state) {
    if (state == Qt::Checked) {
        m_ui->labelIP_DNS->setText(tr("DNS Address:"));
    } else {
        m_ui->labelIP_DNS->setText(tr("Address:"));
        m_ui->m_pLabelDevName->hide();
        m_ui->m_pDSLEdit->hide();
    }
    m_ui->m_pIpLEdit->clear();
    m_ui->m_pPortLEdit->setText(QStringLiteral("8000"));
}

CAddNvrDialog::Input CAddNvrDialog::ReadInput() const {
    Input input;
    input.privateDomain = m_ui->m_pCheckDNS->isChecked();
    input.name = m_ui->m_pNickNameLEdit->text().trimmed();
    input.address = m_ui->m_pIpLEdit->text().trimmed();
    input.identifier = m_ui->m_pDSLEdit->text().trimmed();
    input.userName = m_ui->m_pUserNameLEdit->text().trimmed();
    input.password = m_ui->m_pPasswordLEdit->text();
    bool ok = false;
    const uint port = m_ui->m_pPortLEdit->text().trimmed().toUInt(&ok);
    input.port = ok && port <= 65535 ? static_cast<unsigned short>(port) : 0;
    return input;
}

void CAddNvrDialog::ShowFieldTip(QWidget* field, const QString& text, bool focus) {
    if (focus) {
        field->setFocus(Qt::OtherFocusReason);
    }
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}

bool CAddNvrDialog::CheckCredentials(const QString& userName, const QString& password) {
    if (userName.isEmpty()) {
        ShowFieldTip(m_ui->m_pUserNameLEdit, tr("User name cannot be empty."));
        return false;
    }
    if (userName.contains(kAddNvrApostrophe)) {
        ShowFieldTip(m_ui->m_pUserNameLEdit, tr("User name cannot contain the following symbol (')."));
        return false;
    }
    if (password.contains(kAddNvrApostrophe)) {
        ShowFieldTip(m_ui->m_pPasswordLEdit, tr("Password cannot contain the following symbol (')."));
        return false;
    }
    return true;
}

bool CAddNvrDialog::CheckInput(const Input& input, const CHandle<CNVR>& self) {
    auto* servers = CSingleton<Kelo7310::CNVRMgr>::Instance();
    if (input.name.isEmpty()) {
        ShowFieldTip(m_ui->m_pNickNameLEdit, tr("Nick name cannot be empty."));
        return false;
    }
    const bool renamed = self.Empty() || input.name != qKelo7310::ConvertToUnicode(self->GetName().c_str(), false);
    if (renamed && !servers->FindNVR(AddNvrText(input.name)).Empty()) {
        ShowFieldTip(m_ui->m_pNickNameLEdit, tr("This nick name already exist."));
        return false;
    }
    if (input.address.isEmpty()) {
        ShowFieldTip(m_ui->m_pIpLEdit, tr("Address cannot be empty."));
        return false;
    }
    if (input.address.contains(kAddNvrApostrophe)) {
        ShowFieldTip(m_ui->m_pIpLEdit, tr("Address cannot contain the following symbol (')."));
        return false;
    }
    if (input.privateDomain) {
        if (input.identifier.isEmpty()) {
            ShowFieldTip(m_ui->m_pDSLEdit, tr("Device identification cannot be empty."));
            return false;
        }
    } else {
        const CHandle<CNVR> found = servers->FindNVR(AddNvrText(input.address), input.port);
        if (!found.Empty() && (self.Empty() || !(found == self))) {
            ShowFieldTip(m_ui->m_pIpLEdit, tr("This NVR already exist."));
            return false;
        }
    }
    if (!CheckCredentials(input.userName, input.password)) {
        return false;
    }
    if (input.port < kMinPort) {
        ShowFieldTip(m_ui->m_pPortLEdit, tr("Port No. ranges from 2000 to 65535."), self.Empty());
        return false;
    }
    return true;
}

void CAddNvrDialog::ReportLoginFailure(const CHandle<CNVR>& server) {
    const uint64_t lastError = server->GetLastErrorCode();
    const unsigned int code = Kelo7310::CErrorMgr::NumberOf(lastError);
    if (code != CNVR::ErrorNotNVR && code != CNVR::ErrorNVRExist) {
        return;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(Kelo7310::CErrorMgr::ModuleCodeOf(lastError), code,
                                   qKelo7310::ConvertToUnicode(server->GetName().c_str(), false), QString(),
                                   parentWidget());
    }
}

bool CAddNvrDialog::RefusePassword(const std::string& password) {
    if (!m_server->RefusesPassword(password)) {
        return false;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(
            CSingleton<CErrorInfoMgr>::Instance()->GetInfoMgrErrorInfo(CNVR::ErrorPasswordNotReplaceable), this, false);
    }
    return true;
}

// The store keeps the password encrypted at rest and gives it back in clear.
void CAddNvrDialog::RememberCredentials(const QString& userName, const QString& password) {
    auto* remembered = CSingleton<CTemporaryMgr>::Instance();
    remembered->SetValue(QLatin1String(kAddNvrUserNameKey), userName);
    remembered->SetValue(QLatin1String(kAddNvrPasswordKey), password);
}

void CAddNvrDialog::OnAddNVR() {
    const Input input = ReadInput();
    if (!CheckInput(input, CHandle<CNVR>())) {
        return;
    }
    auto* servers = CSingleton<Kelo7310::CNVRMgr>::Instance();
    const std::string name = AddNvrText(input.name);
    const std::string address = AddNvrText(input.address);
    const std::string user = AddNvrText(input.userName);
    const std::string password = AddNvrPassword(input.password);
    CHandle<CNVR> server;
    if (input.privateDomain) {
        server =
            servers->CreateNVRByPrivateDomain(name, input.port, user, password, address, AddNvrText(input.identifier));
    } else if (qKelo7310::ParseIp4(input.address)) {
        server = servers->CreateNVRByIP(name, address, input.port, user, password);
    } else {
        server = servers->CreateNVRByCommonDomain(name, address, input.port, user, password);
    }
    if (server.Empty()) {
        reject();
        return;
    }
    const auto outcome = CDeviceChangeThread::LoginBehindBusyDialog(server, this);
    if (outcome == CDeviceChangeThread::LoginOutcome::Removed) {
        // Removed while it was being added: nothing is left to show.
        reject();
        return;
    }
    const bool loggedIn = outcome == CDeviceChangeThread::LoginOutcome::LoggedIn;
    try {
        if (!loggedIn) {
            ReportLoginFailure(server);
        }
        if (NVRModel* model = AddNvrModel()) {
            model->AddNVR(server);
        }
        CSingleton<Kelo7310::CAlarmMgr>::Instance()->OnGuard(server);
        RememberCredentials(input.userName, input.password);
        accept();
    } catch (const Kelo7310::CHandleException&) {
        // Removed while it was being added: nothing is left to show.
        reject();
    }
}

void CAddNvrDialog::OnModifyNVR() {
    if (m_server.Empty()) {
        return;
    }
    try {
        const Input input = ReadInput();
        if (!CheckInput(input, m_server)) {
            return;
        }
        if (RefusePassword(AddNvrPassword(input.password))) {
            return;
        }
        // The server logs itself out for the change, under the same hold.
        const std::string name = AddNvrText(input.name);
        const std::string address = AddNvrText(input.address);
        const std::string user = AddNvrText(input.userName);
        const std::string password = AddNvrPassword(input.password);
        const std::string identifier = AddNvrText(input.identifier);
        const bool privateDomain = input.privateDomain;
        const bool byIp = qKelo7310::ParseIp4(input.address);
        const unsigned short port = input.port;
        const CHandle<CNVR> server = m_server;
        bool changed = false;
        bool loggedIn = false;
        bool removed = false;
        CDeviceChangeThread change([&, server] {
            try {
                if (privateDomain) {
                    changed = server->ModifyInPrivateDomainMode(name, port, user, password, address, identifier);
                } else if (byIp) {
                    changed = server->ModifyInIPMode(name, address, port, user, password);
                } else {
                    changed = server->ModifyInCommonDomainMode(name, address, port, user, password);
                }
                loggedIn = changed && server->Login();
            } catch (const Kelo7310::CHandleException&) {
                removed = true;
            }
        });
        change.RunBehindBusyDialog(this);
        if (removed) {
            return;
        }
        if (!changed) {
            // Refused where it is decided (a server added since the checks
            // above): the operator is told why and may change the form.
            if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
                service->ShowInformationAtScreenRightBottom(
                    CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(m_server->GetLastErrorModuleCode(),
                                                                        m_server->GetLastErrorNumber()),
                    this, false);
            }
            return;
        }
        if (!loggedIn) {
            ReportLoginFailure(m_server);
        }
        NVRModel* model = AddNvrModel();
        if (model != nullptr && model->ModifyNVR(m_server)) {
            RememberCredentials(input.userName, input.password);
            accept();
        } else {
            reject();
        }
    } catch (const Kelo7310::CHandleException&) {
        // The server was removed meanwhile; the list page shows that.
    }
}

void CAddNvrDialog::OrbisSearch() {
    QtOrbis search(QtOrbis::FilterStorageServer, this);
    search.SetTitle(tr("Online Device"));
    search.HideActive();
    if (CModalSeam::ExecDialog(search) != QDialog::Accepted) {
        return;
    }
    const QList<UiORBIS_DEVICE_INFO>& chosen = search.ChosenDevices();
    if (chosen.size() == 1) {
        const UiORBIS_DEVICE_INFO& device = chosen.first();
        if (m_ui->m_pCheckDNS->isChecked()) {
            m_ui->m_pIpLEdit->clear();
            m_ui->m_pPortLEdit->setText(QStringLiteral("8000"));
            m_ui->m_pDSLEdit->setText(OrbisSearchRules::FieldText(device.szSerialNo));
            m_ui->m_pDSLEdit->setCursorPosition(0);
        } else {
            m_ui->m_pIpLEdit->setText(OrbisSearchRules::FieldText(device.szIpv4));
            m_ui->m_pPortLEdit->setText(QString::number(device.iPort));
        }
        m_ui->m_pNickNameLEdit->setFocus();
    } else if (chosen.size() > 1 && !m_modify) {
        // A modification concerns one server: a choice of several is no way
        // to add servers from it, so it changes nothing there.
        SetBatchMode();
        SetBatchDevData(chosen);
    }
}

void CAddNvrDialog::SetBatchMode() {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_ui->label_2, m_ui->m_pNickNameLEdit, m_ui->labelIP_DNS, m_ui->m_pIpLEdit, m_ui->labelPort,
             m_ui->m_pPortLEdit, m_ui->m_pLabelDevName, m_ui->m_pDSLEdit, m_ui->m_pCheckDNS}) {
        widget->hide();
    }
    SetShowLeftBtn(false);
    m_ui->m_pUserNameLEdit->setFocus();
    setFixedSize(320, 200);
    m_batch = true;
    ConfirmGoesTo(&CAddNvrDialog::OnBatchAddNVR);
}

void CAddNvrDialog::OnBatchAddNVR() {
    const QString userName = m_ui->m_pUserNameLEdit->text().trimmed();
    const QString password = m_ui->m_pPasswordLEdit->text();
    if (!CheckCredentials(userName, password)) {
        return;
    }
    accept();
    CAddDeviceThread worker(m_batchDevices, userName, password, CAddDeviceThread::KindStorageServer, false);
    qRegisterMetaType<QList<unsigned int>>("QList<unsigned int>");
    connect(&worker, &CAddDeviceThread::SignalAddEnd, this, &CAddNvrDialog::OnAddEnd, Qt::QueuedConnection);
    ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Adding..."), true);
    connect(&worker, &CAddDeviceThread::SignalOver, &busy, &ChaseDialog::SetStopChase, Qt::QueuedConnection);
    connect(&busy, &ChaseDialog::SignalCancel, &worker, &CAddDeviceThread::OnStopThread, Qt::DirectConnection);
    m_cancelled = false;
    // The summary may already be under way when the operator cancels.
    connect(&busy, &ChaseDialog::SignalCancel, this, [this] { m_cancelled = true; });
    worker.start(QThread::InheritPriority);
    if (CModalSeam::ExecDialog(busy) == QDialog::Rejected) {
        m_cancelled = true;
        disconnect(&worker, &CAddDeviceThread::SignalAddEnd, this, &CAddNvrDialog::OnAddEnd);
    }
}

void CAddNvrDialog::OnAddEnd(const QList<unsigned int>&, const QStringList& addFailedList, bool bMax,
                             const QString& keyRefusal) {
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (service == nullptr || m_cancelled) {
        return;
    }
    if (addFailedList.isEmpty()) {
        service->ShowInformationAtScreenRightBottom(tr("Add succeed!"), parentWidget(), false);
        return;
    }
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

void CAddNvrDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            if (m_modify) {
                OnModifyNVR();
            } else if (m_batch) {
                OnBatchAddNVR();
            } else {
                OnAddNVR();
            }
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}
