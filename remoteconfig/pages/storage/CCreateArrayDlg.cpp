#include "storage/CCreateArrayDlg.h"

#include <cstring>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>

#include "CDevConfigUnify.h"
#include "Public/GuiTextCodec.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "RaidOperator.h"
#include "storage/RaidArrayRules.h"
#include "storage/StorageRecords.h"
#include "ui_CreateArrayDlg.h"

namespace YKConfig {

namespace {

// Each disk row keeps the index of its entry in the disk list.
constexpr int kCreateDiskEntryRole = Qt::UserRole;

RaidOperator* CreateArrayOperator(CDevConfigUnify* hub) { return hub != nullptr ? hub->GetRaidOperatorPtr() : nullptr; }

}  // namespace

CCreateArrayDlg::CCreateArrayDlg(void* hub, int raidTypes, tagNET_DVR_PHY_DISK_LIST* disks, RAID* ability,
                                 QWidget* parent)
    : CContextPage(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_CCreateArrayDlgClass>()),
      m_iRaidTypes(raidTypes),
      m_pRaidAbility(ability) {
    m_pDevConfigUnify = static_cast<CDevConfigUnify*>(hub);
    std::memset(&m_struDiskList, 0, sizeof(m_struDiskList));
    if (disks != nullptr) {
        std::memcpy(&m_struDiskList, disks, sizeof(m_struDiskList));
    }
    std::memset(&m_struArrayParam, 0, sizeof(m_struArrayParam));
    m_ui->setupUi(GetSetUpUiWidget());
    SetConfirmBtnText(tr("Apply"));
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);
    SetBottomFixLocation(true);
    SetFixedSizeWithMargin(439, 276);
    InitUi();
    // At the program's font the capacity caption outgrows the library
    // label's cap and the initialisation list its 160 px; the dialog's
    // width has room for both.
    CPageStackFitter::FitPage(this);
    connect(m_ui->m_pNameEdit, &QLineEdit::textChanged, this, &CCreateArrayDlg::OnUpDateArraySize);
    connect(m_ui->m_pDiskList->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&) { OnDiskListDataChanged(topLeft); });
    connect(m_ui->m_pTypeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCreateArrayDlg::OnRaidTypeChanged);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CCreateArrayDlg::OnOK);
}

CCreateArrayDlg::~CCreateArrayDlg() = default;

void CCreateArrayDlg::InitUi() {
    m_ui->m_pCapacityLabel->setText(QStringLiteral("0"));
    m_ui->m_pTypeCmb->clear();
    const bool initShown = RaidArrayRules::ShowsInitType(m_pRaidAbility);
    m_ui->m_plabelInitType->setVisible(initShown);
    m_ui->m_pInitTypeCmb->setVisible(initShown);
    for (const RaidArrayRules::SChoice& level : RaidArrayRules::Levels(m_pRaidAbility, m_iRaidTypes)) {
        m_ui->m_pTypeCmb->addItem(level.text, level.code);
    }
    if (m_pRaidAbility != nullptr && m_pRaidAbility->m_bCapable) {
        m_ui->m_pInitTypeCmb->clear();
        for (const RaidArrayRules::SChoice& type : RaidArrayRules::InitTypes(m_pRaidAbility)) {
            m_ui->m_pInitTypeCmb->addItem(type.text, type.code);
        }
    }

    CTableView* table = m_ui->m_pDiskList;
    table->SetColumnCount(1);
    table->setHeaderHidden(true);
    table->Clear();
    for (const int entry : RaidArrayRules::FreeDisks(m_struDiskList)) {
        const int row = table->AddBottomLevelItem();
        if (row < 0) {
            break;
        }
        table->SetText(row, 0, tr("Disk %1").arg(m_struDiskList.struPhyDiskInfo[entry].wPhySlot + 1));
        table->SetUserDefineData(row, 0, entry, kCreateDiskEntryRole);
        table->SetCheckState(row, 0, false);
    }

    const RaidArrayRules::SNameRule rule = RaidArrayRules::NameRule(m_pRaidAbility, 15);
    QLineEdit* name = m_ui->m_pNameEdit;
    delete name->validator();
    if (rule.pattern) {
        name->setValidator(new QRegExpValidator(QRegExp(rule.expression), name));
        name->setMaxLength(rule.maxChars);
        name->setToolTip(rule.tooltip);
    } else {
        name->setValidator(new CDeviceRegExpValidator(rule.maxBytes, name));
    }
}

void CCreateArrayDlg::GetOperArrayInfo() {
    const std::string deviceName = ConvertFromUnicodeQString(m_ui->m_pNameEdit->text().trimmed(), true);
    const int level = m_ui->m_pTypeCmb->currentIndex() >= 0 ? m_ui->m_pTypeCmb->currentData().toInt() : 0;
    int initType = 0;
    if (RaidArrayRules::ShowsInitType(m_pRaidAbility) && m_ui->m_pInitTypeCmb->currentIndex() >= 0) {
        initType = m_ui->m_pInitTypeCmb->currentData().toInt();
    }
    std::vector<int> entries;
    const CTableView* table = m_ui->m_pDiskList;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetCheckState(row, 0) != Qt::Unchecked) {
            entries.push_back(table->GetUserDefineData(row, 0, kCreateDiskEntryRole).toInt());
        }
    }
    m_struArrayParam =
        RaidArrayRules::ArrayRequest(level, RaidArrayRules::EntrySlots(m_struDiskList, entries),
                                     QByteArray(deviceName.data(), static_cast<int>(deviceName.size())), 0, initType);
}

bool CCreateArrayDlg::GetPhysicalDiskInfo(tagNET_DVR_PHY_DISK_LIST& disks) {
    return ReadRecord<PhyDiskListConfig>(m_pDevConfigUnify, disks, true);
}

void CCreateArrayDlg::OnUpDateArraySize() {
    GetOperArrayInfo();
    unsigned long long size = 0;
    RaidOperator* raid = CreateArrayOperator(m_pDevConfigUnify);
    const bool calculated = raid != nullptr && raid->CalcArraySize(&m_struArrayParam, &size) != FALSE;
    m_ui->m_pCapacityLabel->setText(RaidArrayRules::CapacityText(calculated, size));
}

void CCreateArrayDlg::OnRaidTypeChanged(int index) {
    if (index < 0) {
        return;
    }
    OnUpDateArraySize();
}

void CCreateArrayDlg::OnDiskListDataChanged(const QModelIndex& index) {
    if (!index.isValid() || !index.data(Qt::CheckStateRole).isValid()) {
        return;
    }
    OnUpDateArraySize();
}

void CCreateArrayDlg::OnOK() {
    QLineEdit* name = m_ui->m_pNameEdit;
    if (name->text().trimmed().isEmpty()) {
        name->setFocus();
        CToolTip::showText(name->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."), name);
        return;
    }
    GetOperArrayInfo();
    RaidOperator* raid = CreateArrayOperator(m_pDevConfigUnify);
    if (raid == nullptr || raid->CreateArray(&m_struArrayParam) == FALSE) {
        Context().ShowLastError(this, tr("Create array failed."));
        return;
    }
    Context().Inform(this, tr("Create array succeed."));
    tagNET_DVR_PHY_DISK_LIST fresh;
    std::memset(&fresh, 0, sizeof(fresh));
    if (!GetPhysicalDiskInfo(fresh)) {
        Context().Inform(
            this, tr("Failed to get the information of physical disk!") + QLatin1Char(' ') + GetXRNetSdkErrorInfo());
        return;
    }
    std::memcpy(&m_struDiskList, &fresh, sizeof(m_struDiskList));
    InitUi();
}

void CCreateArrayDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            OnOK();
            event->accept();
            return;
        default:
            CBaseDlgWithBusiness::keyPressEvent(event);
    }
}

}  // namespace YKConfig
