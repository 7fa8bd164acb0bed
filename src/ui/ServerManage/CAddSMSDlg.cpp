#include "ServerManage/CAddSMSDlg.h"

#include <QKeyEvent>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "Public/AddressValidate.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "ResourceModel/SMSModel.h"

// What the form's generated header includes.
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include "Public/LineEdit/CValidateLineEdit.h"
#include "ui_AddSMSDlgUi.h"

using Kelo7310::CHandle;
using Kelo7310::CSingleton;
using Kelo7310::CSMS;

namespace {

std::string AddSmsText(const QString& text) { return qKelo7310::ConvertFromUnicodeQString(text, false); }

QString AddSmsField(const std::string& text) { return qKelo7310::ConvertToUnicode(text.c_str(), false); }

SMSModel* AddSmsModel() {
    return qobject_cast<SMSModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kSMSModel));
}

}  // namespace

CAddSMSDlg::CAddSMSDlg(const CHandle<CSMS>& server, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_AddSMSDlgUi>()),
      m_server(server) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);
    m_ui->m_pNickLEdit->setValidator(new CRegExpValidator(32, this));
    m_ui->m_pIpLEdit->setValidator(new CRegExpValidator(15, this));
    m_ui->m_pPortLEdit->setMaxLength(5);
    m_ui->m_pPortLEdit->setValidator(new CIntValidator(0, 65535, this));
    m_ui->m_pPortLEdit->setToolTip(tr("Port No. ranges from 554 to 65535."));
    m_ui->m_pNickLEdit->setFocus();

    disconnect(this, &CBaseDialog::ClickedOKBtnSig, this, nullptr);
    if (m_server.Empty()) {
        connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CAddSMSDlg::OnAddSMS);
    } else {
        const Kelo7310::tagSMSData data = m_server->GetSMSData();
        m_ui->m_pNickLEdit->setText(qKelo7310::ConvertToUnicode(data.Name, false));
        m_ui->m_pIpLEdit->setText(qKelo7310::ConvertToUnicode(data.Address, false));
        m_ui->m_pPortLEdit->setText(QString::number(data.Port));
        connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CAddSMSDlg::OnModifySMS);
    }
    setFixedSize(325, 220);
}

CAddSMSDlg::~CAddSMSDlg() = default;

void CAddSMSDlg::Refuse(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::OtherFocusReason);
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}

unsigned int CAddSMSDlg::ReadPort() const {
    bool ok = false;
    const unsigned int port = m_ui->m_pPortLEdit->text().trimmed().toUInt(&ok);
    return ok ? port : 0;
}

void CAddSMSDlg::OnAddSMS() {
    const QString name = m_ui->m_pNickLEdit->text().trimmed();
    const QString address = m_ui->m_pIpLEdit->text().trimmed();
    const unsigned int port = ReadPort();
    auto* servers = CSingleton<Kelo7310::CSMSMgr>::Instance();
    if (name.isEmpty()) {
        Refuse(m_ui->m_pNickLEdit, tr("Nick name cannot be empty."));
        return;
    }
    if (!servers->FindSMSByName(AddSmsText(name)).Empty()) {
        Refuse(m_ui->m_pNickLEdit, tr("This nick name already exist."));
        return;
    }
    if (address.isEmpty()) {
        Refuse(m_ui->m_pIpLEdit, tr("IP cannot be empty."));
        return;
    }
    if (!qKelo7310::ParseIp4(address)) {
        Refuse(m_ui->m_pIpLEdit, tr("IP Address is not correct."));
        return;
    }
    if (!servers->FindSMSByIp(AddSmsText(address)).Empty()) {
        Refuse(m_ui->m_pIpLEdit, tr("This IP already exist."));
        return;
    }
    if (port < kMinPort || port > 65535) {
        Refuse(m_ui->m_pPortLEdit, tr("Port No. ranges from 554 to 65535."));
        return;
    }
    const CHandle<CSMS> server =
        servers->CreateSMS(AddSmsText(name), AddSmsText(address), static_cast<unsigned short>(port));
    if (server.Empty()) {
        reject();
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
            notices->ShowLastErrorInfo(servers, QString(), QString(), this);
        }
        return;
    }
    if (SMSModel* model = AddSmsModel()) {
        model->AddSMS(server);
    }
    accept();
}

void CAddSMSDlg::OnModifySMS() {
    if (m_server.Empty()) {
        return;
    }
    try {
        const QString name = m_ui->m_pNickLEdit->text().trimmed();
        const QString address = m_ui->m_pIpLEdit->text().trimmed();
        const unsigned int port = ReadPort();
        auto* servers = CSingleton<Kelo7310::CSMSMgr>::Instance();
        if (name.isEmpty()) {
            Refuse(m_ui->m_pNickLEdit, tr("Name cannot be empty."));
            return;
        }
        if (name != AddSmsField(m_server->GetName()) && !servers->FindSMSByName(AddSmsText(name)).Empty()) {
            Refuse(m_ui->m_pNickLEdit, tr("This name already exist."));
            return;
        }
        if (address.isEmpty()) {
            Refuse(m_ui->m_pIpLEdit, tr("IP cannot be empty."));
            return;
        }
        if (address != AddSmsField(m_server->GetAddress())) {
            if (!qKelo7310::ParseIp4(address)) {
                Refuse(m_ui->m_pIpLEdit, tr("IP Address is not correct."));
                return;
            }
            if (!servers->FindSMSByIp(AddSmsText(address)).Empty()) {
                Refuse(m_ui->m_pIpLEdit, tr("This IP already exist."));
                return;
            }
        }
        if (port < kMinPort || port > 65535) {
            Refuse(m_ui->m_pPortLEdit, tr("Port No. ranges from 554 to 65535."));
            return;
        }
        bool saved = m_server->SetName(AddSmsText(name)) &&
                     m_server->SetAddrAndPort(AddSmsText(address), static_cast<unsigned short>(port));
        if (saved) {
            SMSModel* model = AddSmsModel();
            saved = model != nullptr && model->ModifySMS(m_server);
        }
        if (saved) {
            accept();
            return;
        }
        reject();
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
            notices->ShowLastErrorInfo(m_server, AddSmsField(m_server->GetName()),
                                       tr("Modify stream media server failed!"), this);
        }
    } catch (const Kelo7310::CHandleException&) {
        // Removed meanwhile; the dialog stays open and the page shows that.
    }
}

void CAddSMSDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            if (m_server.Empty()) {
                OnAddSMS();
            } else {
                OnModifySMS();
            }
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}
