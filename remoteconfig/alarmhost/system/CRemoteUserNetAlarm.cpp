#include "system/CRemoteUserNetAlarm.h"

#include <QKeyEvent>

#include "request/CCapabilityApp.h"
#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "Public/DeviceFieldText.h"
#include "Public/Validator/CRegExpValidator.h"
#include "RecordSlot.h"
#include "YKConfigPageHelper.h"
#include "ui_RemoteUserNetAlarm.h"

using AlarmHostspace::tagAlarmDeviceNetUser;
using YKConfig::AlarmHostUserRules;
using YKConfig::CTreeView;

namespace {

const int kNetUserDialogWidth = 604;
const int kNetUserDialogHeight = 461;
const int kNetUserDataRole = Qt::UserRole;

bool NetUserRowChecked(const QModelIndex& index) { return index.data(Qt::CheckStateRole).toInt() == Qt::Checked; }

}  // namespace

CRemoteUserNetAlarm::CRemoteUserNetAlarm(QWidget* parent)
    : YKConfig::CBaseDlgWithBusiness(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_RemoteUserNetAlarm>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetFixedSizeWithMargin(kNetUserDialogWidth, kNetUserDialogHeight);
    SetBottomFixLocation(true);
}

CRemoteUserNetAlarm::~CRemoteUserNetAlarm() = default;

void CRemoteUserNetAlarm::InitData(AlarmHostspace::DlgType type, int loginId, int index,
                                   AlarmHostspace::UserType loginType, int channelCount,
                                   const std::vector<tagAlarmDeviceNetUser>& list, int firstNumber) {
    m_dlgType = type;
    m_loginId = loginId;
    m_index = index;
    m_loginType = loginType;
    m_channelCount = channelCount;
    m_users = list;
    m_firstNumber = firstNumber;
    m_rightNames = AlarmHostUserRules::RightNames(channelCount);
    m_userAbility = YKConfig::UserAbility();
    unsigned int error = 0;
    const bool read = YKConfig::CCapabilityApp::GetUserAbility(m_userAbility, error, loginId, "");
    m_rights = AlarmHostUserRules::RightsLists(read ? &m_userAbility.alarmhostPermission : nullptr, channelCount);
}

bool CRemoteUserNetAlarm::ShowWnd() {
    InitUIControl();
    InitUIData();
    return true;
}

NET_DVR_ALARM_DEVICE_USER& CRemoteUserNetAlarm::Edited() {
    return m_index >= 0 && m_index < static_cast<int>(m_users.size()) ? m_users[static_cast<size_t>(m_index)].struUser
                                                                      : m_spare;
}

const NET_DVR_ALARM_DEVICE_USER& CRemoteUserNetAlarm::Edited() const {
    return const_cast<CRemoteUserNetAlarm*>(this)->Edited();
}

void CRemoteUserNetAlarm::SetRowFlags(int row, bool selectable, bool checkable) {
    int flags = Qt::ItemIsEnabled;
    flags |= selectable ? Qt::ItemIsSelectable : 0;
    flags |= checkable ? Qt::ItemIsUserCheckable : 0;
    m_ui->m_pLeftTreeView->SetFlags(row, 0, flags);
}

void CRemoteUserNetAlarm::InitUIControl() {
    SetTitle(tr("User Privilege"));
    CTreeView* rights = m_ui->m_pLeftTreeView;
    CTreeView* channels = m_ui->m_pRightTreeView;
    rights->header()->hide();
    rights->ShowGridLine(false);
    channels->ShowGridLine(false);

    disconnect(m_ui->m_pBtnConfig, &QPushButton::clicked, this, nullptr);
    disconnect(m_ui->m_pBtnCancel, &QPushButton::clicked, this, nullptr);
    disconnect(rights, &YKConfig::CTableView::currentItemChanged, this, nullptr);
    disconnect(rights->model(), &QAbstractItemModel::dataChanged, this, nullptr);
    disconnect(m_ui->m_pUserComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, nullptr);

    const AlarmHostUserRules::STypeView view = AlarmHostUserRules::TypeView(m_dlgType, m_loginType);
    m_ui->m_pUserComboBox->clear();
    for (const AlarmHostUserRules::STypeItem& item : view.items) {
        m_ui->m_pUserComboBox->addItem(item.text, item.value);
    }
    m_ui->m_pUserComboBox->setCurrentIndex(view.selected);
    m_ui->m_pUserComboBox->setEnabled(view.typeEnabled);
    m_ui->m_pUserName->setEnabled(view.nameEnabled);
    m_ui->m_pIPAddress->setEnabled(view.ipEnabled);
    m_ui->m_pMAC->setEnabled(view.macEnabled);
    if (view.presetAddresses) {
        m_ui->m_pIPAddress->setText(QStringLiteral("0.0.0.0"));
        m_ui->m_pMAC->setText(QStringLiteral("00:00:00:00:00:00"));
    }

    m_ui->m_pUserName->setValidator(new YKConfig::CRegExpValidator(AlarmHostUserRules::kNameBytes, m_ui->m_pUserName));
    m_ui->m_pPassword->setValidator(
        new YKConfig::CRegExpValidator(AlarmHostUserRules::kPasswordBytes, m_ui->m_pPassword));
    m_ui->m_pVerifyPassword->setValidator(
        new YKConfig::CRegExpValidator(AlarmHostUserRules::kPasswordBytes, m_ui->m_pVerifyPassword));
    m_ui->m_pIPAddress->setValidator(
        new YKConfig::CRegExpValidator(AlarmHostUserRules::kAddressBytes, m_ui->m_pIPAddress));
    m_ui->m_pMAC->setValidator(new YKConfig::CRegExpValidator(AlarmHostUserRules::kMacTextBytes, m_ui->m_pMAC));

    rights->SetColumnCount(1);
    channels->Clear();
    channels->SetColumnCount(1);
    const bool locked = AlarmHostUserRules::RowsLocked(m_loginType, m_dlgType);
    for (int c = 0; c < m_channelCount; ++c) {
        const QModelIndex row = channels->InsertRow(QModelIndex());
        SetRightTreeItemStatus(row, tr("Camera ") + QString::asprintf("%02d", c + 1), false, c);
        if (locked && row.isValid()) {
            channels->SetFlags(row.row(), 0, Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        }
    }
    channels->setColumnHidden(0, true);
    channels->setVisible(m_channelCount > 0);
}

void CRemoteUserNetAlarm::InitUIData() {
    OnUserTypeChange(m_ui->m_pUserComboBox->currentIndex());
    if (m_dlgType != AlarmHostspace::kDlgAdd) {
        const NET_DVR_ALARM_DEVICE_USER& user = Edited();
        const int value = AlarmHostUserRules::StoredTypeValue(m_dlgType, user.byUserType);
        const int item = m_ui->m_pUserComboBox->findData(value);
        if (item >= 0) {
            m_ui->m_pUserComboBox->setCurrentIndex(item);
        }
        YKConfig::ShowDeviceText(m_ui->m_pUserName, AlarmHostUserRules::NameOf(user));
        const QString password = YKConfig::DeviceFieldText(user.sPassword, false);
        YKConfig::ShowDeviceText(m_ui->m_pPassword, password);
        YKConfig::ShowDeviceText(m_ui->m_pVerifyPassword, password);
        YKConfig::ShowDeviceText(m_ui->m_pIPAddress, YKConfig::DeviceFieldText(user.struUserIP.sIpV4, false));
        m_ui->m_pMAC->setText(AlarmHostUserRules::MacText(user.byMACAddr));
        for (const AlarmHostUserRules::SRight& right : m_rightNames) {
            const QModelIndex row = GetIndexByRightType(right.number);
            if (row.isValid()) {
                m_ui->m_pLeftTreeView->SetCheckState(row, IsRemoteRight(right.number));
            }
        }
        if (AlarmHostUserRules::RowsLocked(m_loginType, m_dlgType)) {
            for (int row = 0; row < m_ui->m_pLeftTreeView->GetRowCount(); ++row) {
                SetRowFlags(row, true, false);
            }
        }
    }
    CTreeView* rights = m_ui->m_pLeftTreeView;
    connect(m_ui->m_pBtnConfig, &QPushButton::clicked, this, &CRemoteUserNetAlarm::OnSlotApply);
    connect(m_ui->m_pBtnCancel, &QPushButton::clicked, this, &CRemoteUserNetAlarm::OnBtnCancel);
    connect(rights, &YKConfig::CTableView::currentItemChanged, this, &CRemoteUserNetAlarm::OnPerDataChanged);
    connect(rights->model(), &QAbstractItemModel::dataChanged, this, &CRemoteUserNetAlarm::OnCheckedDataChanged);
    connect(m_ui->m_pUserComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRemoteUserNetAlarm::OnUserTypeChange);
}

void CRemoteUserNetAlarm::OnUserTypeChange(int index) {
    const QVariant data = index >= 0 ? m_ui->m_pUserComboBox->itemData(index) : QVariant();
    const int value = data.isValid() ? data.toInt() : -1;
    const std::vector<AlarmHostUserRules::SRight> none;
    const std::vector<AlarmHostUserRules::SRight>& list = value >= 0 && value <= 2 ? m_rights.byType[value] : none;
    CTreeView* rights = m_ui->m_pLeftTreeView;
    rights->Clear();
    rights->SetColumnCount(1);
    if (!list.empty()) {
        m_currentChannelRight = list.front().number;
    }
    for (const AlarmHostUserRules::SRightRow& row : AlarmHostUserRules::RightRows(list, value)) {
        const QModelIndex item = rights->InsertRow(QModelIndex());
        if (!item.isValid()) {
            continue;
        }
        rights->SetText(item, row.name);
        rights->model()->setData(item, row.right, kNetUserDataRole);
        rights->SetCheckState(item, true);
        SetRowFlags(item.row(), row.selectable, row.checkable);
        rights->SetCheckState(item, row.checked);
    }
    const NET_DVR_ALARM_DEVICE_USER& user = Edited();
    if (AlarmHostUserRules::RebuildRestoresStored(m_dlgType, m_index, user.byUserType, value)) {
        for (const AlarmHostUserRules::SRight& right : m_rightNames) {
            const QModelIndex row = GetIndexByRightType(right.number);
            if (row.isValid()) {
                rights->SetCheckState(row, IsRemoteRight(right.number));
            }
        }
    }
}

bool CRemoteUserNetAlarm::IsRemoteRight(int right) const { return AlarmHostUserRules::IsRemoteRight(Edited(), right); }

void CRemoteUserNetAlarm::SetRemoteRight(int right, const std::vector<bool>& values) {
    AlarmHostUserRules::SetRemoteRight(Edited(), right, values, m_channelCount);
}

std::vector<AlarmHostUserRules::SChannelRow> CRemoteUserNetAlarm::ChannelRows() const {
    std::vector<AlarmHostUserRules::SChannelRow> rows;
    const QAbstractItemModel* model = m_ui->m_pRightTreeView->model();
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        rows.push_back({index.data(kNetUserDataRole).toInt(), NetUserRowChecked(index)});
    }
    return rows;
}

void CRemoteUserNetAlarm::SaveChannelRight(int right) {
    AlarmHostUserRules::SaveChannelRight(Edited(), right, ChannelRows(), m_channelCount);
}

void CRemoteUserNetAlarm::SetChannelRight(int right) {
    if (!AlarmHostUserRules::IsChannelRight(right)) {
        return;
    }
    CTreeView* channels = m_ui->m_pRightTreeView;
    const std::vector<bool> checked = AlarmHostUserRules::ChannelRight(Edited(), right, channels->GetRowCount());
    for (int row = 0; row < static_cast<int>(checked.size()) && row < AlarmHostUserRules::kBitmapChannels; ++row) {
        channels->SetCheckState(row, 0, checked[static_cast<size_t>(row)]);
    }
}

void CRemoteUserNetAlarm::SaveRightTree(int right, bool checked) {
    CTreeView* channels = m_ui->m_pRightTreeView;
    const QAbstractItemModel* model = channels->model();
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(kNetUserDataRole).toInt() < AlarmHostUserRules::kBitmapChannels) {
            channels->SetCheckState(row, 0, checked);
        }
    }
    SaveChannelRight(right);
}

QModelIndex CRemoteUserNetAlarm::GetIndexByRightType(int right) const {
    const QAbstractItemModel* model = m_ui->m_pLeftTreeView->model();
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QVariant data = index.data(kNetUserDataRole);
        if (data.isValid() && data.toInt() == right) {
            return index;
        }
    }
    return QModelIndex();
}

void CRemoteUserNetAlarm::SetRightTreeItemStatus(const QModelIndex& index, const QString& text, bool checked,
                                                 int channel) {
    if (!index.isValid()) {
        return;
    }
    CTreeView* channels = m_ui->m_pRightTreeView;
    channels->SetText(index, text);
    channels->SetCheckState(index, checked);
    channels->model()->setData(index, channel, kNetUserDataRole);
}

void CRemoteUserNetAlarm::OnPerDataChanged(const QModelIndex& index) {
    const int right = index.isValid() ? index.data(kNetUserDataRole).toInt() : 0;
    if (right != m_currentChannelRight) {
        SaveChannelRight(m_currentChannelRight);
    }
    m_ui->m_pRightTreeView->setColumnHidden(0, !AlarmHostUserRules::IsChannelRight(right));
    SetChannelRight(right);
    m_currentChannelRight = right;
}

void CRemoteUserNetAlarm::OnCheckedDataChanged(const QModelIndex& index) {
    if (!index.isValid() || index.model() != m_ui->m_pLeftTreeView->model()) {
        return;
    }
    const QModelIndex first = index.sibling(index.row(), 0);
    const QVariant data = first.data(kNetUserDataRole);
    if (!data.isValid() || !AlarmHostUserRules::IsKnownRight(data.toInt(), m_rightNames)) {
        return;
    }
    SaveRightTree(data.toInt(), NetUserRowChecked(first));
}

void CRemoteUserNetAlarm::OnSlotApply() {
    AlarmHostUserRules::SNetUserForm form;
    form.name = m_ui->m_pUserName->text();
    form.password = m_ui->m_pPassword->text();
    form.verify = m_ui->m_pVerifyPassword->text();
    form.ip = m_ui->m_pIPAddress->text();
    form.mac = m_ui->m_pMAC->text();
    const AlarmHostUserRules::SRefusal refusal = AlarmHostUserRules::CheckNetUser(form, m_users, m_index);
    const YKConfig::CPageContext context(m_pDevConfigUnify);
    if (refusal.Refused()) {
        QWidget* field = m_ui->m_pUserName;
        switch (refusal.field) {
            case AlarmHostUserRules::EField::Password:
                field = m_ui->m_pPassword;
                break;
            case AlarmHostUserRules::EField::Verify:
                field = m_ui->m_pVerifyPassword;
                break;
            case AlarmHostUserRules::EField::Ip:
                field = m_ui->m_pIPAddress;
                break;
            case AlarmHostUserRules::EField::Mac:
                field = m_ui->m_pMAC;
                break;
            default:
                break;
        }
        context.TipAt(this, field, refusal.message, refusal.focus);
        return;
    }
    NET_DVR_ALARM_DEVICE_USER& user = Edited();
    const QVariant type = m_ui->m_pUserComboBox->currentData();
    AlarmHostUserRules::WriteNetUser(form, type.isValid() ? type.toInt() : 0, user);
    SaveChannelRight(m_currentChannelRight);
    const QAbstractItemModel* model = m_ui->m_pLeftTreeView->model();
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const int right = index.data(kNetUserDataRole).toInt();
        if (right < AlarmHostUserRules::kFirstChannelRight) {
            SetRemoteRight(right, {NetUserRowChecked(index)});
        }
    }
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    YKConfig::CRecordSlot<YKConfig::NetUserConfig> slot =
        m_pDevConfigUnify->Record<YKConfig::NetUserConfig>(AlarmHostUserRules::UserNumber(m_firstNumber, m_index));
    slot.Put(user);
    if (!slot.SendCommand().ok()) {
        context.ShowLastErrorOf(this, tr("Basic info"), false);
        return;
    }
    if (m_index >= 0 && m_index < static_cast<int>(m_users.size())) {
        m_users[static_cast<size_t>(m_index)].inUse = true;
    }
    accept();
}

void CRemoteUserNetAlarm::OnBtnCancel() { reject(); }

void CRemoteUserNetAlarm::keyPressEvent(QKeyEvent* event) {
    if (YKConfig::IsSaveKey(event)) {
        OnSlotApply();
        event->accept();
        return;
    }
    YKConfig::CBaseDlgWithBusiness::keyPressEvent(event);
}
