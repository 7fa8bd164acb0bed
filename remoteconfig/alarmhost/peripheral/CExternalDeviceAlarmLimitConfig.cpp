/*
 * Shows the alarm limits of the device at one RS-485 port and slot as table rows, and saves them
 * again. ShowWnd fills the two lists and shows their first entries; a later choice comes through
 * OnCboChanged to the same ShowPicked, which empties the table before the point is read. ShowForm
 * turns the record into rows, and on Apply FormFromWidgets collects the texts into a copy of that
 * record. A row carries no key, so its place in the table is the one link between a text and its
 * limit.
 */
#include "peripheral/CExternalDeviceAlarmLimitConfig.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>

#include "CDevConfigUnify.h"
#include "Public/Table/CTableView.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageHelper.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "common/SerialPortChannel.h"
#include "peripheral/ExternalDeviceLimitRules.h"
#include "ui_CExternalDeviceAlarmLimitConfig.h"

namespace YKConfig {

namespace {

constexpr int kNameWidth = 250;
constexpr int kValueWidth = 150;

// A list without a current entry counts as 0, so the channel can be computed even while the lists
// are empty.
int ItemValue(const QComboBox* box) { return box->currentIndex() >= 0 ? box->currentData().toInt() : 0; }

}  // namespace

// The slot gets callables instead of a fixed channel, so it follows the two lists. Both callables
// look at widgets that setupUi creates below, so they must not run before it.
CExternalDeviceAlarmLimitConfig::CExternalDeviceAlarmLimitConfig(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_CExternalDeviceAlarmLimitConfig>()),
      m_device(AddPointSlot<ExternalDeviceLimitConfig>([this] { return GetCurrentChannel(); },
                                                       [this] { return HasDevices(); })) {
    m_ui->setupUi(GetSetUpUiWidget());
    CTableView* limits = m_ui->m_pTreeViewLimit;
    limits->SetHeaderLabel(0, ExternalDeviceLimitRules::UnknownDevice());
    limits->SetHeaderLabel(1, tr("Limit Value"));
    limits->setColumnWidth(0, kNameWidth);
    connect(m_ui->m_pPushButtonApply, &QPushButton::clicked, this, &CExternalDeviceAlarmLimitConfig::OnSlotApply);
    m_ui->m_pPushButtonApply->setEnabled(false);
}

CExternalDeviceAlarmLimitConfig::~CExternalDeviceAlarmLimitConfig() = default;

QPushButton* CExternalDeviceAlarmLimitConfig::ApplyButton() { return m_ui->m_pPushButtonApply; }

QString CExternalDeviceAlarmLimitConfig::ReadFailureName() const { return ExternalDeviceLimitRules::SettingName(); }

QString CExternalDeviceAlarmLimitConfig::SaveFailureName() const { return ExternalDeviceLimitRules::SettingName(); }

// InitUIControl empties both lists when either count is zero, so entries in both mean that a port
// and slot are really chosen.
bool CExternalDeviceAlarmLimitConfig::HasDevices() const {
    return m_ui->m_pComboBox485No->count() > 0 && m_ui->m_pComboBoxSlotNo->count() > 0;
}

// False means there is no port or slot to show. A failed read does not count: ShowPicked's result
// is dropped, and the page stays up so that another slot can be chosen.
bool CExternalDeviceAlarmLimitConfig::ShowWnd() {
    if (!InitUIControl()) {
        return false;
    }
    ShowPicked();
    return true;
}

bool CExternalDeviceAlarmLimitConfig::InitUIControl() {
    CDevConfigUnify* hub = Context().Hub();
    const CAlarmDeviceAbilityHelper* counts = hub != nullptr ? hub->GetAlarmDevAbilityHepler() : nullptr;
    const int ports = counts != nullptr ? counts->GetTotalRS485Num() : 0;
    const int slotCount = counts != nullptr ? counts->GetRS485SlotNum() : 0;
    // Clearing, filling and selecting below all move the current index. With the handler still
    // connected, each move would read a device, some with only one of the lists ready.
    for (QComboBox* box : {m_ui->m_pComboBox485No, m_ui->m_pComboBoxSlotNo}) {
        disconnect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &CExternalDeviceAlarmLimitConfig::OnCboChanged);
    }
    if (ports <= 0 || slotCount <= 0) {
        m_ui->m_pComboBox485No->clear();
        m_ui->m_pComboBoxSlotNo->clear();
        return false;
    }
    InitCombox(m_ui->m_pComboBox485No, ports, 1);
    InitCombox(m_ui->m_pComboBoxSlotNo, slotCount, 1);
    m_ui->m_pComboBox485No->setCurrentIndex(0);
    m_ui->m_pComboBoxSlotNo->setCurrentIndex(0);
    // Connected once both lists stand on their first entry, so the first read is the one ShowWnd
    // asks for.
    for (QComboBox* box : {m_ui->m_pComboBox485No, m_ui->m_pComboBoxSlotNo}) {
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CExternalDeviceAlarmLimitConfig::OnCboChanged, Qt::UniqueConnection);
    }
    return true;
}

// Port 2 and slot 3 give (2 << 16) + 3 = 131075. The numbers come from the entries' data, not from
// their positions.
int CExternalDeviceAlarmLimitConfig::GetCurrentChannel() const {
    return static_cast<int>(SerialPortChannel(ItemValue(m_ui->m_pComboBox485No), ItemValue(m_ui->m_pComboBoxSlotNo)));
}

void CExternalDeviceAlarmLimitConfig::OnCboChanged(int) { ShowPicked(); }

bool CExternalDeviceAlarmLimitConfig::ShowPicked() {
    m_ui->m_pTreeViewLimit->Clear();
    m_ui->m_pTreeViewLimit->SetHeaderLabel(0, ExternalDeviceLimitRules::UnknownDevice());
    if (Context().Hub() == nullptr) {
        return false;
    }
    return ShowPoint();
}

void CExternalDeviceAlarmLimitConfig::ShowForm() {
    if (m_device.WasRead()) {
        ShowParamters();
    }
}

// The record's device type decides both the heading and the set of rows. Rows are only appended
// here, so the table must have been cleared first, as ShowPicked does; otherwise SaveParamters
// would collect the old texts too.
void CExternalDeviceAlarmLimitConfig::ShowParamters() {
    const NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE& record = m_device.Get();
    m_ui->m_pTreeViewLimit->SetHeaderLabel(0, ExternalDeviceLimitRules::DeviceName(record.byDevType));
    for (const SLimitRow& row : ExternalDeviceLimitRules::Rows(record.byDevType)) {
        doAddRow(row.text, ExternalDeviceLimitRules::ValueText(record, row),
                 ExternalDeviceLimitRules::Pattern(row.tenths));
    }
}

void CExternalDeviceAlarmLimitConfig::doAddRow(const QString& text, const QString& value, const QString& pattern) {
    CTableView* limits = m_ui->m_pTreeViewLimit;
    const int row = limits->AddBottomLevelItem();
    limits->SetText(row, 0, text);
    // The cell itself is not editable; typing goes to the line edit placed over it.
    limits->SetFlags(row, 1, Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    auto* edit = new QLineEdit(limits);
    edit->setFixedWidth(kValueWidth);
    if (!pattern.isEmpty()) {
        // The validator belongs to its edit and is deleted with it. An empty pattern leaves the
        // field unrestricted.
        edit->setValidator(new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), edit));
    }
    // The validator judges only what is typed: the panel's value, a negative
    // one included, is shown as it is.
    edit->setText(value);
    limits->SetItemWidget(row, 1, edit);
}

// A row without an edit gives an empty text instead of being skipped, so the texts after it keep
// their places.
QString CExternalDeviceAlarmLimitConfig::GetParamValueText(int row) const {
    const auto* edit = qobject_cast<const QLineEdit*>(m_ui->m_pTreeViewLimit->GetItemWidget(row, 1));
    return edit != nullptr ? edit->text() : QString();
}

// Starts from the record as held in the slot, so whatever Store does not write keeps its value.
// The texts must go in table order, the order in which Rows gave the limits.
NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE CExternalDeviceAlarmLimitConfig::SaveParamters() const {
    NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE record = m_device.Get();
    std::vector<QString> texts;
    for (int row = 0; row < m_ui->m_pTreeViewLimit->GetRowCount(); ++row) {
        texts.push_back(GetParamValueText(row));
    }
    ExternalDeviceLimitRules::Store(record, texts);
    return record;
}

void CExternalDeviceAlarmLimitConfig::OnSlotApply() { Save(); }

SPageRefusal CExternalDeviceAlarmLimitConfig::FormFromWidgets() {
    m_device.Put(SaveParamters());
    return {};
}

// Without a change the rows stay as typed, and the device is not read again.
bool CExternalDeviceAlarmLimitConfig::AfterSend(bool changed) {
    if (changed) {
        ShowPicked();
    }
    return false;
}

}  // namespace YKConfig
