#include "ServerManage/CSMSConfigDlg.h"

#include <QComboBox>
#include <QTabWidget>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/GroupComboModel.h"
#include "ResourceModel/ResourceItemType.h"

// What the form's generated header includes.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include "ui_SMSConfigUi.h"

using Kelo7310::CHandle;
using Kelo7310::CSMS;

namespace {

const int kSmsConfigChildRole = 32;
const int kSmsConfigCheckable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;

CGroupModel* SmsConfigGroups() {
    return qobject_cast<CGroupModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel));
}

// A port field as a number, 0 when it holds none.
int SmsConfigPort(const QLineEdit* field) {
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    return ok ? value : 0;
}

unsigned short SmsConfigShortPort(const QLineEdit* field) {
    bool ok = false;
    const unsigned int value = field->text().trimmed().toUInt(&ok);
    return ok && value <= 65535 ? static_cast<unsigned short>(value) : 0;
}

}  // namespace

CSMSConfigDlg::CSMSConfigDlg(const CHandle<CSMS>& server, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_SMSConfigUi>()),
      m_server(server) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Stream Media Server Config"));
    SetShowCloseBtn(true);
    setFixedSize(450, 430);
    for (QLineEdit* field : {m_ui->m_pListenLEdit, m_ui->m_pPPortLEdit, m_ui->m_pUPoolLEdit, m_ui->m_pLPoolLEdit}) {
        field->setMaxLength(5);
        field->setValidator(new CIntValidator(0, 65535, field));
    }
    m_ui->m_pPPortLabel->hide();
    m_ui->m_pPPortLEdit->hide();
    m_ui->m_pPPortLEdit->setText(QString::number(kPrivatePort));

    unsigned short lower = 0;
    unsigned short upper = 0;
    unsigned short listen = 0;
    if (!m_server->GetRemoteConfig(lower, upper, listen)) {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
            notices->ShowLastErrorInfo(m_server, qKelo7310::ConvertToUnicode(m_server->GetName().c_str(), false),
                                       QString(), parentWidget());
        }
    }
    m_ui->m_pListenLEdit->setText(QString::number(listen));
    m_ui->m_pUPoolLEdit->setText(QString::number(upper));
    m_ui->m_pLPoolLEdit->setText(QString::number(lower));

    m_groups = new GroupComboModel(false);
    m_groups->setParent(this);
    m_groups->LoadGroupModel(SmsConfigGroups());
    m_ui->m_pcombGroup->setModel(m_groups);
    m_bindings.clear();
    connect(m_ui->m_pcombGroup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSMSConfigDlg::GroupComboSelected);

    CTableView* table = m_ui->m_ptableCamera;
    table->SetHeaderLabels({tr("All")});
    table->SetHeaderCheckState(0, false);
    m_bindings.clear();
    ShowChannel();
}

CSMSConfigDlg::~CSMSConfigDlg() = default;

unsigned int CSMSConfigDlg::ServerKey() const {
    try {
        return m_server.Empty() ? 0xFFFFFFFFu : m_server->GetLSH();
    } catch (const Kelo7310::CHandleException&) {
        return 0xFFFFFFFFu;
    }
}

void CSMSConfigDlg::GroupComboSelected(int) {
    m_bindings.clear();
    ShowChannel();
}

void CSMSConfigDlg::ShowChannel() {
    m_groupRow = m_ui->m_pcombGroup->currentIndex();
    CGroupModel* groups = SmsConfigGroups();
    if (groups == nullptr) {
        return;
    }
    QModelIndex group = groups->index(m_groupRow, 0);
    AddCamerasToTable(groups, group);
}

void CSMSConfigDlg::AddCamerasToTable(QAbstractItemModel* groupModel, QModelIndex& groupIndex) {
    if (groupModel == nullptr || !groupIndex.isValid()) {
        return;
    }
    CTableView* table = m_ui->m_ptableCamera;
    table->Clear();
    auto* groups = qobject_cast<CGroupModel*>(groupModel);
    const unsigned int key = ServerKey();
    for (int a = 0; a < groupModel->rowCount(groupIndex); ++a) {
        const QModelIndex child = groupModel->index(a, 0, groupIndex);
        if (!child.isValid()) {
            break;
        }
        if (child.data(qKelo7310::kItemTypeRole).toInt() != qKelo7310::ItemStream) {
            continue;
        }
        bool bound = false;
        if (groups != nullptr) {
            const CHandle<Kelo7310::CStream> camera = groups->GetStream(m_groupRow, a);
            try {
                bound = !camera.Empty() && static_cast<unsigned int>(camera->GetStreamData().SMSLSH) == key;
            } catch (const Kelo7310::CHandleException&) {
                bound = false;
            }
        }
        const int row = table->AddBottomLevelItem();
        if (row < 0) {
            break;
        }
        table->SetText(row, 0, child.data(Qt::DisplayRole).toString());
        table->SetFlags(row, 0, kSmsConfigCheckable);
        table->SetCheckState(row, 0, bound);
        table->SetUserDefineData(row, 0, a, kSmsConfigChildRole);
        if (bound) {
            m_bindings[a] = true;
        }
    }
}

void CSMSConfigDlg::GetGroupChannel() {
    CTableView* table = m_ui->m_ptableCamera;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        const bool ticked = table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() != Qt::Unchecked;
        const int child = table->GetUserDefineData(row, 0, kSmsConfigChildRole).toInt();
        if (ticked) {
            m_bindings[child] = true;
        } else if (m_bindings.value(child, false)) {
            m_bindings[child] = false;
        }
    }
}

bool CSMSConfigDlg::IsChanged() {
    unsigned short lower = 0;
    unsigned short upper = 0;
    unsigned short listen = 0;
    if (!m_server->GetRemoteConfig(lower, upper, listen)) {
        return true;
    }
    if (SmsConfigShortPort(m_ui->m_pListenLEdit) != listen || SmsConfigShortPort(m_ui->m_pUPoolLEdit) != upper ||
        SmsConfigShortPort(m_ui->m_pLPoolLEdit) != lower) {
        return true;
    }
    const QMap<int, bool> before = m_bindings;
    GetGroupChannel();
    return before != m_bindings;
}

void CSMSConfigDlg::ShowPortTab() { m_ui->m_ptabWidget->setCurrentIndex(0); }

void CSMSConfigDlg::accept() {
    try {
        if (!IsChanged()) {
            CBaseDialog::accept();
            return;
        }
        GetGroupChannel();
        if (CGroupModel* groups = SmsConfigGroups()) {
            try {
                for (auto it = m_bindings.constBegin(); it != m_bindings.constEnd(); ++it) {
                    CHandle<Kelo7310::CStream> camera = groups->GetStream(m_groupRow, it.key());
                    if (!camera.Empty()) {
                        camera->SetSMS(it.value() ? m_server : CHandle<CSMS>());
                    }
                }
            } catch (const Kelo7310::CHandleException&) {
                // A camera went away: the ports are still checked and sent.
            }
        }
        const int listen = SmsConfigPort(m_ui->m_pListenLEdit);
        const int privatePort = SmsConfigPort(m_ui->m_pPPortLEdit);
        const int upper = SmsConfigPort(m_ui->m_pUPoolLEdit);
        const int lower = SmsConfigPort(m_ui->m_pLPoolLEdit);
        CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
        if (lower >= upper) {
            ShowPortTab();
            if (notices != nullptr) {
                notices->ShowInfoAtRightBottomANDAddEvent(tr("Save port pool parameters failed!"), this);
            }
            return;
        }
        if (upper - lower < kMinPoolWidth) {
            ShowPortTab();
            if (notices != nullptr) {
                notices->ShowInformationAtScreenRightBottom(tr("PortPool interval can not be less than 200."), this,
                                                            false);
            }
            return;
        }
        if (listen < kMinListenPort) {
            ShowPortTab();
            m_ui->m_pListenLEdit->setFocus(Qt::OtherFocusReason);
            CToolTip::showText(m_ui->m_pListenLEdit->mapToGlobal(QPoint(0, 0)),
                               tr("Port No. ranges from 554 to 65535."), m_ui->m_pListenLEdit);
            return;
        }
        if (listen == privatePort) {
            ShowPortTab();
            if (notices != nullptr) {
                notices->ShowInformationAtScreenRightBottom(tr("Listen port cannot be same as private port."), this,
                                                            false);
            }
            return;
        }
        if (m_server->SetRemoteConfig(static_cast<unsigned short>(listen), static_cast<unsigned short>(lower),
                                      static_cast<unsigned short>(upper), static_cast<unsigned short>(privatePort))) {
            CBaseDialog::accept();
            if (notices != nullptr) {
                notices->ShowInformationAtScreenRightBottom(
                    tr("Save successful. It will take effect after reconnecting."), nullptr, false);
            }
            return;
        }
        reject();
        if (notices != nullptr) {
            notices->ShowLastErrorInfo(m_server, qKelo7310::ConvertToUnicode(m_server->GetName().c_str(), false),
                                       tr("Remote config failed!"), this);
        }
    } catch (const Kelo7310::CHandleException&) {
        // The server was removed meanwhile: nothing more can be saved.
        reject();
    }
}
