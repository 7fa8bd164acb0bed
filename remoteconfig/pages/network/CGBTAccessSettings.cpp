#include "network/CGBTAccessSettings.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "request/CCapabilityApp.h"
#include "CDevConfigUnify.h"
#include "CMaxLenRegExpValidator.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "ui_DlgGBTAccess.h"

namespace YKConfig {

namespace {

const int kGbtNameColumn = 0;
const int kGbtIdColumn = 1;
const int kGbtNameWidth = 100;
const int kGbtIndexRole = 32;

using GbtRules = CGBTAccessSettingsRules;

void SetGbtByteLimit(QLineEdit* edit, int bytes, QObject* owner) {
    delete edit->validator();
    edit->setValidator(new CMaxLenRegExpValidator(bytes, owner));
}

void SetGbtRange(QLineEdit* edit, const SGbtRange& range, QObject* owner) {
    delete edit->validator();
    edit->setValidator(new CIntValidator(static_cast<int>(range.min), static_cast<int>(range.max), owner));
}

}  // namespace

CGBTAccessSettings::CGBTAccessSettings(QWidget*)
    : CRecordPage(nullptr, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DlgGBTAccess>()),
      m_access(AddSlot<GBTAccessConfig>()),
      m_channelId(AddSlot<GBTChanInfoConfig>()) {
    m_channelId.SetCondition(GbtRules::ChannelCondition());
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    SetConfirmBtnText(tr("Apply"));
    RemoveMargin();
    SetBottomFixLocation(false);
    RouteConfirmToSave(this, &CGBTAccessSettings::SlotSettings);
    m_ui->m_plineEditAuthPword->setEchoMode(QLineEdit::Password);
    CTableView* table = m_ui->m_ptreeViewAlarmInID;
    table->SetHeaderLabels({tr("ID"), tr("Alarm Input ID")});
    table->setColumnWidth(kGbtNameColumn, kGbtNameWidth);
    connect(m_ui->m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CGBTAccessSettings::SetAllState);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CGBTAccessSettings::SlotSettings);
    // Nothing was read yet: Apply has nothing it could write.
    setEnabled(false);
}

CGBTAccessSettings::~CGBTAccessSettings() = default;

bool CGBTAccessSettings::ShowWnd() {
    ShowGBTAccessInfo();
    return true;
}

QString CGBTAccessSettings::ReadFailureName() const { return tr("28181 Settings"); }

void CGBTAccessSettings::ShowGBTAccessInfo() {
    m_iAlarmIdsRead = 0;
    // A failed read the kit named speaks for the alarm inputs' too.
    m_bLoadFailureShown = !CRecordPage::ShowWnd();
    if (!AnySlotRead()) {
        ShowForm();
    }
    InitAlarmInView();
    // Without the access record there is nothing to edit.
    setEnabled(m_access.WasRead());
}

void CGBTAccessSettings::ShowForm() {
    if (m_access.WasRead()) {
        m_struAccessCfg = m_access.Get();
    }
    // A channel id never read shows empty, not a stale one.
    const NET_DVR_GBT28181_CHANINFO_CFG noChannelId{};
    const NET_DVR_GBT28181_CHANINFO_CFG& channelId = m_channelId.WasRead() ? m_channelId.Get() : noChannelId;
    m_ui->m_plabelCameraID->setEnabled(m_channelId.WasRead());
    m_ui->m_plineEditCameraID->setEnabled(m_channelId.WasRead());

    GetGBTAccessAbility();
    m_limits = GbtRules::Limits(m_gbtAbility);

    const SGbtForm form = GbtRules::Form(m_struAccessCfg);
    // The frame follows the box through SetAllState; set it here as well,
    // since an unchanged box emits nothing.
    m_ui->m_pcheckBox_Enable->setChecked(form.enabled);
    SetAllState();
    ShowDeviceText(m_ui->m_plineEditLocalPort, form.localPort);
    ShowDeviceText(m_ui->m_plineEditSeverID, form.serverId);
    ShowDeviceText(m_ui->m_plineEditServerDomain, form.domain);
    ShowDeviceText(m_ui->m_plineEditServerAddress, form.address);
    ShowDeviceText(m_ui->m_plineEditServerPort, form.serverPort);
    ShowDeviceText(m_ui->m_plineEditUsername, form.userName);
    ShowDeviceText(m_ui->m_plineEditAuthID, form.authId);
    ShowDeviceText(m_ui->m_plineEditAuthPword, form.password);
    ShowDeviceText(m_ui->m_plineEditRegExpiration, form.expiry);
    ShowDeviceText(m_ui->m_plineEditHBPeriod, form.heartbeat);
    ShowDeviceText(m_ui->m_plineEditMaxTHbeat, form.timeout);
    FillStreams();
    ShowDeviceText(m_ui->m_plineEditCameraID, GbtRules::ChannelId(channelId));
}

void CGBTAccessSettings::GetGBTAccessAbility() {
    m_gbtAbility = GBTAccessAbility();
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    // A failed request leaves the capability empty; the limits then fall
    // back to what the records hold.
    unsigned int error = 0;
    CCapabilityApp::GetGBTAccessAbility(m_gbtAbility, error, hub->GetUserID(), GbtRules::kChannel);
}

void CGBTAccessSettings::FillStreams() {
    CComboBox* streams = m_ui->m_pcomboBoxStream;
    m_ui->m_plabelStream->setVisible(m_limits.streamShown);
    streams->setVisible(m_limits.streamShown);
    if (!m_limits.streamShown) {
        return;
    }
    streams->clear();
    for (const SGbtStreamChoice& choice : m_limits.streams) {
        streams->addItem(choice.text, choice.code);
    }
    streams->setCurrentIndex(streams->findData(static_cast<int>(m_struAccessCfg.streamType)));
}

void CGBTAccessSettings::InitAlarmInView() {
    CDevConfigUnify* hub = Context().Hub();
    CTableView* table = m_ui->m_ptreeViewAlarmInID;
    m_iAlarmIdsRead = 0;
    m_alarmIds.clear();
    if (hub == nullptr) {
        return;
    }
    // 160 records of about a kilobyte each, and the IP channels' record of
    // some fifty kilobytes: their slots are kept off the stack.
    auto analog = std::make_unique<CRecordSlot<AlarmInConfig>>(hub, -1);
    auto ipInputs = std::make_unique<CRecordSlot<IPAlarmInConfig>>(hub, -1);
    auto ipChannels = std::make_unique<CRecordSlot<IPParamConfig>>(hub, -1);
    table->Clear();
    table->SetOpenMouseState(true);
    // An unread list reads as zeros: no analog input.
    analog->Read();
    // An unread record reads as zeros: no IP input.
    ipInputs->Read();
    const bool ipRead = ipChannels->Read().ok();

    const std::vector<SGbtAlarmRow> rows =
        GbtRules::AlarmRows(analog->Get().entries, ipInputs->Get(), ipRead ? &ipChannels->Get() : nullptr);
    for (const SGbtAlarmRow& entry : rows) {
        const int row = table->AddBottomLevelItem();
        if (row < 0) {
            continue;
        }
        table->SetText(row, kGbtNameColumn, entry.name);
        table->SetText(row, kGbtIdColumn, QString());
        table->SetUserDefineData(row, kGbtNameColumn, entry.index, kGbtIndexRole);
        table->SetFlags(row, kGbtIdColumn, Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    bool allRead = true;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        auto slot = std::make_unique<CRecordSlot<GBTAlarmInConfig>>(hub, -1);
        slot->SetCondition(
            GbtRules::AlarmInCondition(table->GetUserDefineData(row, kGbtNameColumn, kGbtIndexRole).toInt()));
        if (!slot->Read().ok()) {
            allRead = false;
            // One report for the whole visit.
            if (!m_bLoadFailureShown) {
                m_bLoadFailureShown = true;
                Context().ShowLastErrorOf(this, ReadFailureName(), true);
            }
            break;
        }
        table->SetText(row, kGbtIdColumn, GbtRules::AlarmInId(slot->Get()));
        m_alarmIds.push_back(std::move(slot));
        table->SetMaxLength(row, kGbtIdColumn, m_limits.alarmInIdBytes);
        m_iAlarmIdsRead = row + 1;
    }
    // Rows from a failed one on were never read: they stay without ids and
    // a save leaves the device's ids alone.
    for (int row = m_iAlarmIdsRead; row < table->GetRowCount(); ++row) {
        table->SetFlags(row, kGbtIdColumn, Qt::ItemIsSelectable);
    }
    m_ui->m_plabelAlarmInID->setEnabled(allRead);
    table->setEnabled(allRead);
    SetValidators();
}

void CGBTAccessSettings::SetValidators() {
    SetGbtByteLimit(m_ui->m_plineEditSeverID, m_limits.serverIdBytes, this);
    SetGbtByteLimit(m_ui->m_plineEditServerDomain, m_limits.domainBytes, this);
    SetGbtByteLimit(m_ui->m_plineEditUsername, m_limits.userNameBytes, this);
    SetGbtByteLimit(m_ui->m_plineEditAuthID, m_limits.authIdBytes, this);
    SetGbtByteLimit(m_ui->m_plineEditAuthPword, m_limits.passwordBytes, this);
    SetGbtByteLimit(m_ui->m_plineEditCameraID, m_limits.cameraIdBytes, this);
    SetGbtRange(m_ui->m_plineEditRegExpiration, m_limits.registerValid, this);
    SetGbtRange(m_ui->m_plineEditHBPeriod, m_limits.heartbeat, this);
    SetGbtRange(m_ui->m_plineEditMaxTHbeat, m_limits.timeout, this);
}

void CGBTAccessSettings::SetAllState() { m_ui->m_pframeGBTAccess->setEnabled(m_ui->m_pcheckBox_Enable->isChecked()); }

SPageRefusal CGBTAccessSettings::FormFromWidgets() {
    SGbtInput input;
    input.enabled = m_ui->m_pcheckBox_Enable->isChecked();
    input.localPort = m_ui->m_plineEditLocalPort->text();
    input.serverId = m_ui->m_plineEditSeverID->text();
    input.domain = m_ui->m_plineEditServerDomain->text();
    input.address = m_ui->m_plineEditServerAddress->text();
    input.serverPort = m_ui->m_plineEditServerPort->text();
    input.userName = m_ui->m_plineEditUsername->text();
    input.authId = m_ui->m_plineEditAuthID->text();
    input.password = m_ui->m_plineEditAuthPword->text();
    input.expiry = m_ui->m_plineEditRegExpiration->text();
    input.heartbeat = m_ui->m_plineEditHBPeriod->text();
    input.timeout = m_ui->m_plineEditMaxTHbeat->text();
    const QVariant stream = m_ui->m_pcomboBoxStream->currentData();
    input.stream = stream.isValid() ? stream.toInt() : -1;
    input.cameraId = m_ui->m_plineEditCameraID->text();

    const SGbtRefusal refusal = GbtRules::Check(input, m_limits);
    if (refusal.Refused()) {
        QWidget* field = nullptr;
        switch (refusal.field) {
            case EGbtField::LocalPort:
                field = m_ui->m_plineEditLocalPort;
                break;
            case EGbtField::ServerId:
                field = m_ui->m_plineEditSeverID;
                break;
            case EGbtField::Domain:
                field = m_ui->m_plineEditServerDomain;
                break;
            case EGbtField::Address:
                field = m_ui->m_plineEditServerAddress;
                break;
            case EGbtField::ServerPort:
                field = m_ui->m_plineEditServerPort;
                break;
            case EGbtField::UserName:
                field = m_ui->m_plineEditUsername;
                break;
            case EGbtField::AuthId:
                field = m_ui->m_plineEditAuthID;
                break;
            case EGbtField::Password:
                field = m_ui->m_plineEditAuthPword;
                break;
            case EGbtField::Heartbeat:
                field = m_ui->m_plineEditHBPeriod;
                break;
            case EGbtField::Timeout:
                field = m_ui->m_plineEditMaxTHbeat;
                break;
            case EGbtField::CameraId:
                field = m_ui->m_plineEditCameraID;
                break;
            case EGbtField::None:
                break;
        }
        // A refusal without a field of its own stops the save unshown.
        return {field != nullptr ? field : this, refusal.message, true, field == nullptr};
    }
    if (input.enabled) {
        CTableView* table = m_ui->m_ptreeViewAlarmInID;
        QStringList ids;
        for (int row = 0; row < m_iAlarmIdsRead && row < table->GetRowCount(); ++row) {
            ids << table->GetText(row, kGbtIdColumn);
        }
        const int refused = GbtRules::RefusedAlarmInId(ids);
        if (refused >= 0) {
            table->setCurrentIndex(table->model()->index(refused, kGbtIdColumn));
            table->scrollTo(table->currentIndex());
            return {table, GbtRules::AlarmInIdRefusal()};
        }
    }
    // The access record never read is never sent: without it the page is
    // disabled and nothing is saved.
    if (!m_access.WasRead()) {
        return {this, QString(), false, true};
    }
    GbtRules::Store(input, m_limits, m_struAccessCfg);
    m_access.Put(m_struAccessCfg);
    // A channel id that was never read is the device's, not an empty one:
    // its slot sends nothing.
    m_channelId.Put(GbtRules::ChannelIdRecord(input.cameraId.trimmed()));
    return {};
}

CRecordPage::SPageSent CGBTAccessSettings::SendSlots() {
    SPageSent sent = CRecordPage::SendSlots();
    if (!sent.failed && !SetAlarmInID()) {
        sent.failed = true;
    }
    return sent;
}

bool CGBTAccessSettings::SetAlarmInID() {
    CTableView* table = m_ui->m_ptreeViewAlarmInID;
    if (Context().Hub() == nullptr) {
        return false;
    }
    for (int row = 0; row < m_iAlarmIdsRead && row < table->GetRowCount() && row < static_cast<int>(m_alarmIds.size());
         ++row) {
        CRecordSlot<GBTAlarmInConfig>& slot = *m_alarmIds[static_cast<size_t>(row)];
        slot.Put(GbtRules::AlarmInIdRecord(table->GetText(row, kGbtIdColumn)));
        if (slot.Send().state == ESlotSend::Failed) {
            Context().ShowLastError(this);
            return false;
        }
    }
    return true;
}

}  // namespace YKConfig
