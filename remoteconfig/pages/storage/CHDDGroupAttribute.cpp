/*
 * Edits which cameras belong to each disk group, holding all changes in one group record until
 * Apply. The table shows a single group, the one in m_iCurrentSlot; choosing another first
 * collects the ticks into the record and then redraws the rows. Saving collects the group on show,
 * brings the device's storage mode into line if needed, and sends the whole record. The rules
 * class decides how ticks and channel numbers translate into each other.
 */
#include "storage/CHDDGroupAttribute.h"

#include <cstring>
#include <vector>

#include <QComboBox>
#include <QKeyEvent>
#include <QStringList>

#include "CDevConfigUnify.h"
#include "Public/Table/CTableView.h"
#include "YKConfigPageHelper.h"
#include "storage/CHDDGroupAttributeRules.h"
#include "storage/StorageRecords.h"
#include "ui_HDDGroupAttribute.h"

namespace YKConfig {

namespace {

using GroupRules = CHDDGroupAttributeRules;

// ShowHDDGroupInfo stores each row's camera index under this role, and the tick functions read it
// back; all of them must use the same role.
constexpr int kGroupPageRole = 32;
// An offset into the raw device record, so it holds only as long as the record's layout does.
constexpr int kGroupPageModeByte = 136;
constexpr uint8_t kGroupPageMode = 0;

}  // namespace

CHDDGroupAttribute::CHDDGroupAttribute(QWidget* parent)
    : CContextPage(parent, true, true, false, false, true), m_ui(std::make_unique<Ui_HDDGroupAttribute>()) {
    std::memset(&m_struHDGroupCfg, 0, sizeof(m_struHDGroupCfg));
    std::memset(&m_struIPParaCfgV40, 0, sizeof(m_struIPParaCfgV40));
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetConfirmBtnText(tr("Apply"));
    RemoveMargin();
    m_ui->m_ptableWidget_Channel->SetHeaderLabels(QStringList() << tr("All"));
    m_ui->m_ptableWidget_Channel->SetHeaderCheckState(0, false);
    m_ui->m_ptableWidget_Channel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RouteConfirmToSave(this, &CHDDGroupAttribute::SaveHDDGroupInfo);
}

// The Ui class is complete only in this source file, and deleting it through unique_ptr requires
// that.
CHDDGroupAttribute::~CHDDGroupAttribute() = default;

void CHDDGroupAttribute::DisconnectAllWidget() {
    disconnect(m_ui->m_pcomboBoxGroup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CHDDGroupAttribute::GetGroupNO);
}

void CHDDGroupAttribute::ConnectAllWidget() {
    DisconnectAllWidget();
    connect(m_ui->m_pcomboBoxGroup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CHDDGroupAttribute::GetGroupNO);
}

void CHDDGroupAttribute::ShowHDDGroupInfo() {
    // Clearing and refilling the combo box changes its current index, which would run GetGroupNO
    // in the middle of the rebuild.
    DisconnectAllWidget();
    CTableView* table = m_ui->m_ptableWidget_Channel;
    table->Clear();
    m_ui->m_pcomboBoxGroup->clear();
    for (const GroupRules::SGroupItem& item : GroupRules::GroupItems(m_struHDGroupCfg)) {
        // The slot travels as item data because empty slots get no item: with groups in slots 0
        // and 2, the box's index 1 means slot 2.
        m_ui->m_pcomboBoxGroup->addItem(item.text, item.slot);
    }
    // The first item's group is the one shown, so edits land where the box
    // says even when the first slot is empty.
    m_iCurrentSlot = GroupRules::FirstSlot(m_struHDGroupCfg);
    for (const GroupRules::SCameraRow& camera : GroupRules::CameraRows(m_byAnalogChanNum, m_struIPParaCfgV40)) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, camera.text);
        // A row whose index is outside the shown range keeps this unticked state, since
        // ShowRelatedChannelInfo passes over it.
        table->SetCheckState(row, 0, false);
        table->SetUserDefineData(row, 0, camera.index, kGroupPageRole);
    }
    ShowRelatedChannelInfo();
    ConnectAllWidget();
}

void CHDDGroupAttribute::ShowRelatedChannelInfo() {
    // No slot means the device has no group to edit, so the whole page is disabled until a later
    // ShowHDDGroupInfo finds one.
    if (m_iCurrentSlot < 0) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    CTableView* table = m_ui->m_ptableWidget_Channel;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        const int index = table->GetUserDefineData(row, 0, kGroupPageRole).toInt();
        if (GroupRules::Shown(index)) {
            table->SetCheckState(row, 0, GroupRules::Ticked(m_struHDGroupCfg, m_iCurrentSlot, index));
        }
    }
}

// Changes only the record in memory. Channels the group holds without a row in the table are kept,
// so missing rows do not remove cameras.
void CHDDGroupAttribute::CollectTicks() {
    CTableView* table = m_ui->m_ptableWidget_Channel;
    std::vector<GroupRules::SRowTick> rows;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        rows.push_back(
            {table->GetUserDefineData(row, 0, kGroupPageRole).toInt(), table->GetCheckState(row, 0) == Qt::Checked});
    }
    GroupRules::Collect(m_struHDGroupCfg, m_iCurrentSlot, rows);
}

void CHDDGroupAttribute::GetGroupNO(int index) {
    // Qt reports -1 when the combo box has no current item.
    if (index < 0) {
        return;
    }
    const int slot = m_ui->m_pcomboBoxGroup->itemData(index).toInt();
    if (slot == m_iCurrentSlot || slot < 0 || m_iCurrentSlot < 0 || m_iCurrentSlot >= GroupRules::kSlots) {
        return;
    }
    // Must come before the slot changes: the table still shows the old group's ticks, and
    // collecting them afterwards would write them into the newly chosen group.
    CollectTicks();
    m_iCurrentSlot = slot;
    ShowRelatedChannelInfo();
}

void CHDDGroupAttribute::SaveHDDGroupInfo() {
    if (m_iCurrentSlot < 0 || m_pDevConfigUnify == nullptr) {
        return;
    }
    // Groups left earlier were collected by GetGroupNO; only the one on show may still have ticks
    // missing from the record.
    CollectTicks();
    // A device record that could not be read is not written back: its zeroes
    // would wipe the device's name, serial and counts.
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    if (!ReadRecord<SoftHardwareConfig>(m_pDevConfigUnify, device)) {
        Context().ShowLastErrorOf(this, tr("device parameters"), true);
        return;
    }
    auto* bytes = reinterpret_cast<uint8_t*>(&device);
    if (bytes[kGroupPageModeByte] != kGroupPageMode) {
        bytes[kGroupPageModeByte] = kGroupPageMode;
        // The mode goes first, and if the device refuses it the groups are not sent; the edits
        // remain in the page's record for another try.
        if (!SendRecord<SoftHardwareConfig>(m_pDevConfigUnify, device, false).ok()) {
            Context().ShowLastErrorOf(this, tr("device parameters"), false);
            return;
        }
        SendGroups();
        // The new storage mode takes effect only after a restart, whatever
        // became of the groups.
        Context().AskReboot(this, QString());
        return;
    }
    SendGroups();
}

void CHDDGroupAttribute::SendGroups() {
    // One record carries all groups, so edits made to several groups since the last save go out
    // together.
    if (!SendRecord<HDGroupV40Config>(m_pDevConfigUnify, m_struHDGroupCfg, true, 0).ok()) {
        Context().ShowLastErrorOf(this, tr("hard disk group"), false);
    }
}

void CHDDGroupAttribute::keyPressEvent(QKeyEvent* event) {
    // The save key does the same as Apply and is accepted so that it goes no further; other keys
    // are left to the base dialog.
    if (IsSaveKey(event)) {
        SaveHDDGroupInfo();
        event->accept();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(event);
}

}  // namespace YKConfig
