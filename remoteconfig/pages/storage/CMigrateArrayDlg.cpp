#include "storage/CMigrateArrayDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>

#include "CLabelLeft.h"
#include "Public/Table/CTableView.h"
#include "RaidOperator.h"
#include "YKConfigPageHelper.h"
#include "storage/CArrayRepairSteps.h"
#include "storage/RaidArrayRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after everything it includes.
namespace YKConfig {
#include "ui_CMigrateArrayDlg.h"
}  // namespace YKConfig

namespace YKConfig {

CMigrateArrayDlg::CMigrateArrayDlg(RaidOperator* raidOperator, tagNET_DVR_ARRAY_INFO* array,
                                   tagNET_DVR_PHY_DISK_LIST* disks, std::vector<int> migrateTypes, RAID*,
                                   QWidget* parent)
    : CContextPage(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CMigrateArrayDlgClass>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    CArrayRepairSteps::SetUpFrame(*this, 360, 280, tr("Apply"));
    if (!CArrayRepairSteps::TakeTarget(m_target, raidOperator, array, disks, m_ui->m_pNameLabel, m_ui->m_pDiskLabel)) {
        return;
    }

    // The box names the level the request carries, which the operator picks.
    for (const RaidArrayRules::SChoice& level : RaidArrayRules::MigrateLevels(migrateTypes, array->byRaidType)) {
        m_ui->m_pTypeCombox->addItem(level.text, level.code);
    }
    m_ui->m_pTypeCombox->setCurrentIndex(0);

    CTableView* list = m_ui->m_pDiskList;
    list->SetHeaderLabels(QStringList{QString()});
    list->header()->hide();
    for (const int entry : RaidArrayRules::FreeDisks(*disks)) {
        const int row = list->AddBottomLevelItem();
        if (row < 0) {
            continue;
        }
        list->SetText(row, 0, tr("Disk %1").arg(disks->struPhyDiskInfo[entry].wPhySlot + 1));
        list->SetCheckState(row, 0, false);
        list->SetUserDefineData(row, 0, entry, CArrayRepairSteps::kEntryRole);
    }
    RouteConfirmToSave(this, &CMigrateArrayDlg::OnOK);
}

CMigrateArrayDlg::~CMigrateArrayDlg() = default;

void CMigrateArrayDlg::OnOK() {
    if (m_target.raid == nullptr) {
        return;
    }
    CTableView* list = m_ui->m_pDiskList;
    std::vector<int> entries;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        if (!list->SetIndex(row, 0).isValid()) {
            continue;
        }
        if (list->GetCheckState(row, 0) > 0) {
            entries.push_back(list->GetUserDefineData(row, 0, CArrayRepairSteps::kEntryRole).toInt());
        }
    }
    const std::vector<int> chosenSlots = RaidArrayRules::EntrySlots(*m_target.disks, entries);
    const int level = m_ui->m_pTypeCombox->currentIndex() >= 0 ? m_ui->m_pTypeCombox->currentData().toInt()
                                                               : static_cast<int>(m_target.array->byRaidType);
    CArrayRepairSteps::Run(Context(), *this, chosenSlots,
                           {tr("Please select the physical disk."), tr("Migrate array failed."),
                            tr("Array start to migrate, during the migrate process please do not pull out the "
                               "physical disks.After migration completes, please reboot the device.")},
                           [&] {
                               tagNET_DVR_OPERATE_ARRAY_PARAM request =
                                   RaidArrayRules::ArrayRepairRequest(*m_target.array, level, chosenSlots);
                               return m_target.raid->MigrateArray(&request) != FALSE;
                           });
}

}  // namespace YKConfig
