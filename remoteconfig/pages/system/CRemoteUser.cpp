#include "system/CRemoteUser.h"

#include <QKeyEvent>
#include <QPixmap>

#include <cstring>

#include "CDevConfigUnify.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "system/CUtf8BytesValidator.h"
#include "ui_RemoteUser.h"

namespace YKConfig {

namespace {

const int kRemoteUserWidth = 606;
const int kRemoteUserHeight = 471;
// The rows' type and channel number.
const int kRemoteUserDataRole = Qt::UserRole;
// The channel rows marked once the permission list stands, before any
// permission is shown.
const int kRemoteUserPremarkedRows = 64;

void RemoteUserSetCheckable(CTreeView* view, int row, bool checkable) {
    const int flags = view->GetFlags(row, 0);
    view->SetFlags(row, 0, checkable ? (flags | Qt::ItemIsUserCheckable) : (flags & ~Qt::ItemIsUserCheckable));
}

bool RemoteUserChecked(const QModelIndex& index) { return index.data(Qt::CheckStateRole).toInt() == Qt::Checked; }

}  // namespace

CRemoteUser::CRemoteUser(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, true, false, true),
      m_struUserCfg(new NET_DVR_USER_V40()),
      m_ui(std::make_unique<Ui_RemoteUser>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetFixedSizeWithMargin(kRemoteUserWidth, kRemoteUserHeight);
    SetBottomFixLocation(true);
    SetConfirmBtnText(tr("Apply"));
    // Apply checks first: the frame's own accept must never run.
    RouteConfirmToSave(this, &CRemoteUser::SlotSettings);
    std::memset(&m_struUserInfo, 0, sizeof(m_struUserInfo));
    m_ui->m_pIPAddress->setValidator(new CRegExpValidator(RemoteUserRules::kAddressBytes, this));
    m_ui->m_pMAC->setValidator(new CRegExpValidator(RemoteUserRules::kMacTextBytes, this));

    CTreeView* rights = m_ui->m_pLeftTreeView;
    connect(rights, &CTableView::currentItemChanged, this, &CRemoteUser::OnPerDataChanged);
    connect(rights->model(), &QAbstractItemModel::dataChanged, this, &CRemoteUser::OnCheckedDataChanged);
    ConnectHeader();
    connect(m_ui->m_pUserComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRemoteUser::OnUserComboxChanged);
    connect(m_ui->m_pPassword, &QLineEdit::textChanged, this, &CRemoteUser::OnEditPassword);
    ShowStrength(0);
}

CRemoteUser::~CRemoteUser() = default;

void CRemoteUser::ConnectHeader() {
    m_headerConnection = connect(m_ui->m_pLeftTreeView, &CTableView::SignalHeaderCheckStateChanged, this,
                                 &CRemoteUser::OnHeaderDataChanged);
}

void CRemoteUser::ShowRemoteUserInfo() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    m_struUserAbility = m_pDevConfigUnify->GetUserAbility();
    m_ui->m_pUserName->setValidator(
        new CDeviceRegExpValidator(RemoteUserRules::NameLimit(m_struUserAbility), m_ui->m_pUserName));
    const int passwordLimit = RemoteUserRules::PasswordLimit(m_struUserAbility);
    m_ui->m_pPassword->setValidator(new CUtf8BytesValidator(passwordLimit, m_ui->m_pPassword));
    m_ui->m_pVerifyPassword->setValidator(new CUtf8BytesValidator(passwordLimit, m_ui->m_pVerifyPassword));

    InitAllControls();
    GetUserIndex();
    if (m_nOperType != kAddUser) {
        const NET_DVR_USER_INFO_V40& user = m_struUserInfo;
        // The name first: the password's rating reads it.
        ShowDeviceText(m_ui->m_pUserName, RemoteUserRules::NameText(user));
        const QString password = RemoteUserRules::PasswordText(user);
        ShowDeviceText(m_ui->m_pPassword, password);
        ShowDeviceText(m_ui->m_pVerifyPassword, password);
        ShowDeviceText(m_ui->m_pIPAddress, RemoteUserRules::AddressText(user));
        ShowDeviceText(m_ui->m_pMAC, RemoteUserRules::MacText(user));
        ShowStoredRights();
    }
    if (m_pDevConfigUnify->GetDeviceType() == RemoteUserRules::kUnboundDeviceType) {
        InitForCVR();
    }
    m_bShown = true;
}

void CRemoteUser::InitAllControls() {
    CComboBox* levels = m_ui->m_pUserComboBox;
    levels->clear();
    const std::vector<RemoteUserRules::SLevelItem> items = RemoteUserRules::LevelItems(m_nOperType);
    for (const RemoteUserRules::SLevelItem& item : items) {
        levels->addItem(item.text, item.level);
    }
    if (m_nOperType == kAddUser) {
        m_ui->m_pIPAddress->setText(QStringLiteral("0.0.0.0"));
        m_ui->m_pMAC->setText(QStringLiteral("00:00:00:00:00:00"));
    } else if (m_nOperType == kModifyAdministrator || m_nOperType == kModifyOwnAccount) {
        m_ui->m_pUserName->setEnabled(false);
        levels->setEnabled(false);
    }

    CTreeView* channels = m_ui->m_pRightTreeView;
    channels->Clear();
    m_vecChannelNo.clear();
    const NET_DVR_IPPARACFG_V40* first = m_vecIPParaCfg.empty() ? nullptr : &m_vecIPParaCfg.front();
    for (const RemoteUserRights::SChannelRow& row : RemoteUserRights::ChannelRows(m_byChanNum, first)) {
        SetRightTreeItemStatus(channels->InsertRow(QModelIndex()), row.text, 0, row.channel);
    }
    CTreeView* rights = m_ui->m_pLeftTreeView;
    rights->SetColumnCount(1);
    if (RemoteUserRules::RowsCheckable(m_nOperType)) {
        for (CTreeView* view : {rights, channels}) {
            view->SetHeaderLabel(0, tr("All"));
            view->SetHeaderCheckState(0, false);
        }
    } else {
        rights->header()->hide();
        channels->header()->hide();
    }

    const RemoteUserRules::SPreselection view =
        RemoteUserRules::Preselect(m_nOperType, m_struUserInfo.byPriority, m_bSupportPriority, items);
    if (view.guestOnly) {
        levels->clear();
        levels->addItem(tr("Guest"), RemoteUserRules::kNoLevels);
    }
    if (view.levelIndex >= 0) {
        m_nLevelIndex = view.levelIndex;
    }
    levels->setCurrentIndex(view.index);
    if (!view.listEnabled) {
        levels->setEnabled(false);
    }
    if (!view.nameEnabled) {
        m_ui->m_pUserName->setEnabled(false);
    }

    RebuildPermissionList();
    channels->setColumnHidden(0, true);
    for (int row = 0; row < kRemoteUserPremarkedRows && row < channels->GetRowCount(); ++row) {
        channels->SetCheckState(row, 0, true);
    }
}

void CRemoteUser::GetUserIndex() { m_nUserIndex = RemoteUserRules::UserIndex(*m_struUserCfg, m_struUserInfo); }

void CRemoteUser::InitForCVR() {
    m_ui->m_pIPAddress->setEnabled(false);
    m_ui->m_pMAC->setEnabled(false);
    m_ui->m_pLeftTreeView->setEnabled(false);
    m_ui->m_pRightTreeView->setEnabled(false);
}

void CRemoteUser::RebuildPermissionList() {
    m_ui->m_pLeftTreeView->Clear();
    RemoteUserRights::SContext context;
    context.mode = m_nOperType;
    const QVariant level = m_ui->m_pUserComboBox->currentData();
    context.level = level.isValid() ? level.toInt() : -1;
    context.levelChanged = m_bLevelChanged;
    context.ipChannels = !m_vecIPParaCfg.empty() && RemoteUserRights::HasIpChannels(&m_vecIPParaCfg.front());
    for (const RemoteUserRights::SRow& row : RemoteUserRights::PermissionRows(m_struUserAbility, context)) {
        AppendPermissionRow(row);
    }
    if (m_nOperType == kAddUser) {
        InitChanPermission();
    }
}

void CRemoteUser::AppendPermissionRow(const RemoteUserRights::SRow& row) {
    CTreeView* rights = m_ui->m_pLeftTreeView;
    const QModelIndex index = rights->InsertRow(QModelIndex());
    if (!index.isValid()) {
        return;
    }
    rights->model()->setData(index, row.type, kRemoteUserDataRole);
    rights->SetCheckState(index, row.checked);
    rights->SetTextToolTip(index, RemoteUserRights::PermissionTypeToString(row.type),
                           RemoteUserRights::PermissionTypeToTooltipString(row.type));
    RemoteUserSetCheckable(rights, index.row(), RemoteUserRules::RowsCheckable(m_nOperType));
}

std::vector<RemoteUserRights::SRow> CRemoteUser::PermissionRowsShown() const {
    std::vector<RemoteUserRights::SRow> rows;
    const QAbstractItemModel* model = m_ui->m_pLeftTreeView->model();
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        rows.push_back({index.data(kRemoteUserDataRole).toInt(), RemoteUserChecked(index)});
    }
    return rows;
}

QModelIndex CRemoteUser::GetIndexByType(int type) const {
    const QAbstractItemModel* model = m_ui->m_pLeftTreeView->model();
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(kRemoteUserDataRole).toInt() == type) {
            return index;
        }
    }
    return QModelIndex();
}

void CRemoteUser::SetRightTreeItemStatus(QModelIndex index, QString text, int checked, int channelNo) {
    CTreeView* channels = m_ui->m_pRightTreeView;
    if (!index.isValid()) {
        return;
    }
    channels->SetText(index, text);
    channels->SetCheckState(index, checked != 0);
    RemoteUserSetCheckable(channels, index.row(), RemoteUserRules::RowsCheckable(m_nOperType));
    channels->model()->setData(index, channelNo, kRemoteUserDataRole);
    m_vecChannelNo.push_back(channelNo);
}

void CRemoteUser::InitChanPermission() {
    RemoteUserRights::InitChanPermission(m_struUserInfo, PermissionRowsShown(), m_vecChannelNo);
}

void CRemoteUser::ShowRightTree(int type) {
    if (m_nCurPermissionType >= 0 && m_nCurPermissionType <= RemoteUserRights::kRemotePreview &&
        m_nCurPermissionType != type) {
        SaveChannelRight(m_nCurPermissionType);
    }
    ShowChannelRight(type);
    SetChannelRight(type);
    m_nCurPermissionType = type;
}

void CRemoteUser::ShowChannelRight(int type) {
    m_ui->m_pRightTreeView->setColumnHidden(0, !RemoteUserRights::IsChannelBound(type));
}

void CRemoteUser::SetChannelRight(int type) {
    if (!RemoteUserRights::IsChannelBound(type)) {
        return;
    }
    const auto flags = RemoteUserRights::ChannelFlags(m_struUserInfo, type);
    CTreeView* channels = m_ui->m_pRightTreeView;
    for (size_t row = 0; row < m_vecChannelNo.size(); ++row) {
        const int channel = m_vecChannelNo[row];
        if (RemoteUserRights::MarkableChannel(channel)) {
            channels->SetCheckState(static_cast<int>(row), 0, flags.test(channel - 1));
        }
    }
}

void CRemoteUser::SaveChannelRight(int type) {
    if (!RemoteUserRights::IsChannelBound(type)) {
        return;
    }
    std::vector<RemoteUserRights::SChannelMark> marks;
    const QAbstractItemModel* model = m_ui->m_pRightTreeView->model();
    for (size_t row = 0; row < m_vecChannelNo.size(); ++row) {
        marks.push_back({m_vecChannelNo[row], RemoteUserChecked(model->index(static_cast<int>(row), 0))});
    }
    RemoteUserRights::SaveChannelRight(m_struUserInfo, type, marks);
}

void CRemoteUser::SaveRightTree(int type, int checked) {
    CTreeView* channels = m_ui->m_pRightTreeView;
    for (size_t row = 0; row < m_vecChannelNo.size(); ++row) {
        if (RemoteUserRights::MarkableChannel(m_vecChannelNo[row])) {
            channels->SetCheckState(static_cast<int>(row), 0, checked != 0);
        }
    }
    SaveChannelRight(type);
}

void CRemoteUser::ShowStoredRights() {
    // Checking the stored rows must not reach the channel lists through
    // the header's aggregate state.
    disconnect(m_headerConnection);
    for (int type = 0; type < RemoteUserRights::kTypeCount; ++type) {
        const QModelIndex index = GetIndexByType(type);
        if (index.isValid() && RemoteUserRights::StoredGranted(m_struUserInfo, type)) {
            m_ui->m_pLeftTreeView->SetCheckState(index, true);
        }
    }
    ConnectHeader();
}

void CRemoteUser::OnPerDataChanged(const QModelIndex& current) {
    ShowRightTree(RemoteUserRights::StringToPermissionType(current.data().toString(), RemoteUserRights::kLocalKind));
}

void CRemoteUser::OnCheckedDataChanged(const QModelIndex& index) {
    if (!m_bShown || !index.isValid() || index != m_ui->m_pLeftTreeView->SelectedModeIndex()) {
        return;
    }
    const int type = RemoteUserRights::StringToPermissionType(index.data().toString(), RemoteUserRights::kLocalKind);
    SaveRightTree(type, RemoteUserChecked(index) ? 1 : 0);
}

void CRemoteUser::OnHeaderDataChanged(int state) { RemoteUserRights::HeaderStateChanged(m_struUserInfo, state); }

void CRemoteUser::OnUserComboxChanged(int index) {
    if (index < 0) {
        return;
    }
    if (m_struUserAbility.remotePermissions[0].m_bCapable && m_nLevelIndex != -1) {
        if (index == m_nLevelIndex) {
            m_bLevelChanged = false;
        } else {
            m_bLevelChanged = true;
            m_nLevelIndex = index;
        }
    }
    RebuildPermissionList();
}

void CRemoteUser::OnEditPassword(const QString& text) {
    m_nPasswordLevel = RemoteUserRules::PasswordLevel(m_ui->m_pUserName->text(), text);
    ShowStrength(m_nPasswordLevel);
}

void CRemoteUser::ShowStrength(int level) {
    const std::array<QString, 3> pictures = RemoteUserRules::StrengthPictures(level);
    CLabel* const steps[] = {m_ui->m_pLabel_7, m_ui->m_pLabel_8, m_ui->m_pLabel_9};
    for (int i = 0; i < 3; ++i) {
        steps[i]->setScaledContents(true);
        steps[i]->setPixmap(QPixmap(pictures[i]));
    }
}

void CRemoteUser::SlotSettings() {
    RemoteUserRules::SForm form;
    form.name = m_ui->m_pUserName->text();
    form.password = m_ui->m_pPassword->text();
    form.verify = m_ui->m_pVerifyPassword->text();
    form.address = m_ui->m_pIPAddress->text().trimmed();
    form.mac = m_ui->m_pMAC->text().trimmed();
    // Rated again: the name may have changed since the password was typed.
    m_nPasswordLevel = RemoteUserRules::PasswordLevel(form.name, form.password);
    const RemoteUserRules::SRefusal refusal =
        RemoteUserRules::CheckSave(form, m_nOperType, m_nUserIndex, *m_struUserCfg);
    if (refusal.Refused()) {
        QLineEdit* field = m_ui->m_pUserName;
        switch (refusal.field) {
            case RemoteUserRules::EField::Password:
                field = m_ui->m_pPassword;
                break;
            case RemoteUserRules::EField::Verify:
                field = m_ui->m_pVerifyPassword;
                break;
            case RemoteUserRules::EField::Address:
                field = m_ui->m_pIPAddress;
                break;
            case RemoteUserRules::EField::Mac:
                field = m_ui->m_pMAC;
                break;
            default:
                break;
        }
        RefuseField(this, field, refusal.text);
        return;
    }
    const CComboBox* levels = m_ui->m_pUserComboBox;
    const int level = RemoteUserRules::StoredLevel(m_nOperType, m_struUserInfo.byPriority, levels->currentIndex() >= 0,
                                                   levels->currentData().toInt());
    RemoteUserRules::WriteRecord(form, level, m_struUserInfo);
    SaveChannelRight(m_nCurPermissionType);
    RemoteUserRights::CollectRights(m_struUserInfo, PermissionRowsShown());
    accept();
}

void CRemoteUser::keyPressEvent(QKeyEvent* event) {
    if (IsSaveKey(event)) {
        SlotSettings();
        event->accept();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(event);
}

}  // namespace YKConfig
