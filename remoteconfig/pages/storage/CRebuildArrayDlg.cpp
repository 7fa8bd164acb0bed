#include "storage/CRebuildArrayDlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>

#include "CLabelLeft.h"
#include "Public/ComboBox/CComboBox.h"
#include "RaidOperator.h"
#include "YKConfigPageHelper.h"
#include "storage/CArrayRepairSteps.h"
#include "storage/RaidArrayRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after everything it includes.
namespace YKConfig {
#include "ui_CRebuildArrayDlg.h"
}  // namespace YKConfig

namespace YKConfig {

CRebuildArrayDlg::CRebuildArrayDlg(RaidOperator* raidOperator, tagNET_DVR_ARRAY_INFO* array,
                                   tagNET_DVR_PHY_DISK_LIST* disks, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CRebuildArrayDlgClass>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    CArrayRepairSteps::SetUpFrame(*this, 280, 115, tr("Apply"));
    if (!CArrayRepairSteps::TakeTarget(m_target, raidOperator, array, disks, m_ui->m_pNameLabel, m_ui->m_pDiskLabel)) {
        return;
    }
    m_ui->m_pTypeLabel->setText(GetArrayTypeStr(array->byRaidType));
    for (const int entry : RaidArrayRules::FreeDisks(*disks)) {
        m_ui->m_pDiskCmb->addItem(tr("Disk %1").arg(disks->struPhyDiskInfo[entry].wPhySlot + 1), entry);
    }
    m_ui->m_pDiskCmb->setCurrentIndex(m_ui->m_pDiskCmb->count() > 0 ? 0 : -1);
    // At the program's font the captions leave the 280 px content a few
    // pixels short of the list's 160: the list gives them back rather than
    // reaching past the dialog's edge, never narrower than its disks' names,
    // and takes the room there is up to its 160 (the centring spacers took
    // that room from it).
    m_ui->m_pDiskCmb->setMinimumWidth(0);
    for (QSpacerItem* spacer : {m_ui->horizontalSpacer, m_ui->horizontalSpacer_2}) {
        m_ui->gridLayout->removeItem(spacer);
        delete spacer;
    }
    RouteConfirmToSave(this, &CRebuildArrayDlg::OnOK);
}

CRebuildArrayDlg::~CRebuildArrayDlg() = default;

void CRebuildArrayDlg::SetPageContext(const CPageContext& context) { m_context = context; }

void CRebuildArrayDlg::OnOK() {
    if (m_target.raid == nullptr) {
        return;
    }
    const int current = m_ui->m_pDiskCmb->currentIndex();
    const std::vector<int> chosenSlots =
        current < 0
            ? std::vector<int>()
            : RaidArrayRules::EntrySlots(*m_target.disks,
                                         {m_ui->m_pDiskCmb->itemData(current, CArrayRepairSteps::kEntryRole).toInt()});
    CArrayRepairSteps::Run(
        m_context, *this, chosenSlots,
        {tr("Please select the physical disk."), tr("Rebuild array failed."), tr("Rebuild array succeed.")}, [&] {
            tagNET_DVR_OPERATE_ARRAY_PARAM request =
                RaidArrayRules::ArrayRepairRequest(*m_target.array, m_target.array->byRaidType, chosenSlots);
            return m_target.raid->RebuildArray(&request) != FALSE;
        });
}

}  // namespace YKConfig
