#include "storage/CCreateVirtualDiskDlg.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Public/GuiTextCodec.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "RaidOperator.h"
#include "YKConfigPageHelper.h"
#include "CWarnInfoDlg.h"
#include "storage/RaidPageRules.h"
#include "storage/StorageRecords.h"
#include "ui_CreateVirtualDiskDlg.h"

namespace YKConfig {

namespace {

constexpr int kVdDlgStatusColumn = 3;
constexpr int kVdDlgSlotRole = Qt::UserRole;

}  // namespace

CCreateVirtualDiskDlg::CCreateVirtualDiskDlg(void* hub, int arrayIndex, tagNET_DVR_ARRAY_LIST* arrays,
                                             tagNET_DVR_VD_LIST* virtuals,
                                             tagNET_DVR_ARRAY_SPACE_ALLOC_INFO* allocation, RAID* raidAbility,
                                             QWidget* parent)
    : CContextPage(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_CCreateVirtualDiskDlgClass>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetConfirmBtnText(QObject::tr("Save"));
    SetShowOKBtn(false);
    SetFixedSizeWithMargin(400, 350);
    SetBottomFixLocation(true);
    m_ui->m_pNameEdit->setValidator(new CRegExpValidator(15, this));
    m_ui->m_pCapacityEdit->setMaxLength(8);
    m_ui->m_pCapacityEdit->setValidator(new CIntValidator(1, 99999999, this));
    auto* devHub = static_cast<CDevConfigUnify*>(hub);
    if (devHub == nullptr || arrayIndex < 0 || arrayIndex >= RaidPageRules::kArrayRows || arrays == nullptr ||
        virtuals == nullptr || allocation == nullptr) {
        return;
    }
    m_pDevConfigUnify = devHub;
    m_iArrayIndex = arrayIndex;
    m_pArrayList = arrays;
    m_pVirtualDiskList = virtuals;
    m_pAllocInfo = allocation;
    m_ui->m_pNameLabel->setText(RaidPageRules::DeviceName(arrays->struArrayInfo[arrayIndex].byArrayName));
    if (raidAbility != nullptr) {
        const RaidPageRules::SInitTypes types = RaidPageRules::VdInitTypes(raidAbility);
        m_ui->m_plabelType->setVisible(types.shown);
        m_ui->m_pTypeCmb->setVisible(types.shown);
        for (const int code : types.codes) {
            m_ui->m_pTypeCmb->addItem(RaidPageRules::InitTypeText(code), code);
        }
    }
    CTableView* table = m_ui->m_pVirtualDiskList;
    table->SetHeaderLabels({tr("Index"), tr("Name"), tr("Capacity(GB)"), tr("Status")});
    const int widths[] = {40, 100, 100, 80};
    for (int column = 0; column < 4; ++column) {
        table->setColumnWidth(column, widths[column]);
    }
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CCreateVirtualDiskDlg::OnListSelectionChanged);
    connect(m_ui->m_pDeleteBtn, &QPushButton::clicked, this, &CCreateVirtualDiskDlg::OnDelete);
    connect(m_ui->m_pCreateBtn, &QPushButton::clicked, this, &CCreateVirtualDiskDlg::OnCreate);
    // The slots' states close the table: grown first columns must not leave
    // "Unallocated" less than it needs.
    CColumnFitter::GrowLastToCells(table);
    UpdateList();
    // At the program's font the name caption, the initialisation list and
    // the table's headers outgrow the widths the form gives them.
    CPageStackFitter::FitPage(this);
}

CCreateVirtualDiskDlg::~CCreateVirtualDiskDlg() = default;

int CCreateVirtualDiskDlg::ArrayNumber() const { return m_pArrayList->struArrayInfo[m_iArrayIndex].wArrayID; }

void CCreateVirtualDiskDlg::UpdateList() {
    CTableView* table = m_ui->m_pVirtualDiskList;
    table->Clear();
    const std::vector<RaidPageRules::SSlotRow> rows = RaidPageRules::SlotRows(*m_pAllocInfo, *m_pVirtualDiskList);
    for (const RaidPageRules::SSlotRow& slot : rows) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, QString::number(slot.index));
        table->SetText(row, 1, slot.name);
        table->SetText(row, 2, QString::number(slot.gigabytes));
        table->SetText(row, kVdDlgStatusColumn, slot.allocated ? tr("Allocated") : tr("Unallocated"));
        table->SetUserDefineData(row, kVdDlgStatusColumn, slot.slot, kVdDlgSlotRole);
    }
    const int current = RaidPageRules::CurrentSlotRow(rows);
    if (current >= 0) {
        table->setCurrentIndex(table->SetIndex(current, 0));
    }
    UpdateSelectInfo();
}

int CCreateVirtualDiskDlg::GetVirtualDiskSelectIndex() const {
    return RaidPageRules::SelectIndex(m_ui->m_pVirtualDiskList->currentIndex().row(), RaidPageRules::kVirtualRows);
}

int CCreateVirtualDiskDlg::GetAvailableSlot() const {
    return m_ui->m_pVirtualDiskList
        ->GetUserDefineData(m_ui->m_pVirtualDiskList->currentIndex().row(), kVdDlgStatusColumn, kVdDlgSlotRole)
        .toInt();
}

void CCreateVirtualDiskDlg::UpdateSelectInfo() {
    const int row = GetVirtualDiskSelectIndex();
    if (row < 0 || m_pAllocInfo == nullptr) {
        m_ui->m_pCreateBtn->setEnabled(false);
        m_ui->m_pDeleteBtn->setEnabled(false);
        return;
    }
    const std::vector<RaidPageRules::SSlotRow> rows = RaidPageRules::SlotRows(*m_pAllocInfo, *m_pVirtualDiskList);
    const int slot = GetAvailableSlot();
    bool allocated = false;
    QString name;
    unsigned long long gigabytes = 0;
    if (row < static_cast<int>(rows.size())) {
        allocated = rows[static_cast<size_t>(row)].allocated;
        gigabytes = rows[static_cast<size_t>(row)].gigabytes;
    }
    // The name of the virtual disk holding the slot, whatever the slot row
    // says: a free slot has none.
    for (int i = 0; i < RaidPageRules::VirtualCount(*m_pVirtualDiskList); ++i) {
        if (m_pVirtualDiskList->struVDInfo[i].wSlot == slot) {
            name = RaidPageRules::DeviceName(m_pVirtualDiskList->struVDInfo[i].byName);
        }
    }
    m_ui->m_pDeleteBtn->setEnabled(allocated);
    m_ui->m_pCreateBtn->setEnabled(!allocated);
    m_ui->m_pNameEdit->setText(name);
    m_ui->m_pCapacityEdit->setText(QString::number(gigabytes));
}

void CCreateVirtualDiskDlg::OnListSelectionChanged(const QItemSelection&, const QItemSelection&) { UpdateSelectInfo(); }

bool CCreateVirtualDiskDlg::GetArrayInfo() {
    if (!ReadRecord<ArraySpaceAllocConfig>(m_pDevConfigUnify, *m_pAllocInfo, true, ArrayNumber())) {
        const QString text =
            tr("Failed to get array capacity allocation information!") + QLatin1Char(' ') + GetXRNetSdkErrorInfo();
        Context().Inform(this, text);
        return false;
    }
    if (!ReadRecord<VirtualDiskConfig>(m_pDevConfigUnify, *m_pVirtualDiskList, true)) {
        const QString text =
            tr("Failed to get the information of virtual disk!") + QLatin1Char(' ') + GetXRNetSdkErrorInfo();
        Context().Inform(this, text);
        return false;
    }
    return true;
}

void CCreateVirtualDiskDlg::OnCreate() {
    if (m_pAllocInfo == nullptr || GetVirtualDiskSelectIndex() < 0) {
        return;
    }
    const RaidPageRules::ECreateRefusal refusal =
        RaidPageRules::CheckCreate(m_ui->m_pNameEdit->text(), m_ui->m_pCapacityEdit->text());
    if (refusal != RaidPageRules::ECreateRefusal::None) {
        QLineEdit* edit =
            refusal == RaidPageRules::ECreateRefusal::NameEmpty ? m_ui->m_pNameEdit : m_ui->m_pCapacityEdit;
        edit->setFocus();
        const QWidget* holder = edit->parentWidget() != nullptr ? edit->parentWidget() : this;
        CToolTip::showText(holder->mapToGlobal(edit->pos()), RaidPageRules::RefusalText(refusal), edit);
        return;
    }
    const QString name = m_ui->m_pNameEdit->text().trimmed();
    const int initType = m_ui->m_pTypeCmb->currentIndex() >= 0 ? m_ui->m_pTypeCmb->currentData().toInt() : 0;
    tagNET_DVR_OPERATE_VD_PARAM request = RaidPageRules::VirtualDiskRequest(
        ArrayNumber(), GetAvailableSlot(), initType, m_ui->m_pCapacityEdit->text().trimmed().toULongLong(),
        QByteArray::fromStdString(KELO_GUI_NS::ConvertFromUnicodeQString(name, true)));
    RaidOperator* raid = m_pDevConfigUnify->GetRaidOperatorPtr();
    if (raid == nullptr || raid->CreatVD(&request) == 0) {
        Context().ShowLastError(this, tr("Create virtual disk failed."));
        return;
    }
    if (GetArrayInfo()) {
        UpdateList();
    }
    UpdateHardDiskInfo(m_pDevConfigUnify, this);
}

void CCreateVirtualDiskDlg::OnDelete() {
    if (m_pAllocInfo == nullptr || GetVirtualDiskSelectIndex() < 0) {
        return;
    }
    const int slot = GetAvailableSlot();
    if (CWarnInfoDlg::CheckMessageInfo(tr("Delete Virtual Disk"),
                                       tr("Delete virtual disk will make all the data of the virtual disk "
                                          "lost,are you sure you want to continue?"),
                                       this) == 0) {
        return;
    }
    RaidOperator* raid = m_pDevConfigUnify->GetRaidOperatorPtr();
    if (raid == nullptr || raid->DelVD(static_cast<unsigned>(slot)) == 0) {
        Context().ShowLastError(this, tr("Delete virtual disk failed."));
        return;
    }
    Context().Inform(this, tr("Delete virtual disk succeed."));
    if (GetArrayInfo()) {
        UpdateList();
    }
    UpdateHardDiskInfo(m_pDevConfigUnify, this);
}

}  // namespace YKConfig
