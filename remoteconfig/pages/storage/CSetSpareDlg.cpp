/*
 * Turns the array list and the device's RAID capability into a set of radio buttons, and the
 * ticked button into one spare request. The constructor takes the visible choices and the content
 * size from RaidArrayRules::SpareChoices. Button i stands for row i of the array list, and OnOK
 * relies on that pairing to find the array's ID. The list is read again through the kept pointer
 * when the operator saves, so its rows must not move while the dialog is open.
 */
#include "storage/CSetSpareDlg.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include <QApplication>
#include <QGridLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>

#include "CLabelLeft.h"
#include "Public/GuiTextCodec.h"
#include "RaidOperator.h"
#include "YKConfigPageHelper.h"
#include "storage/RaidArrayRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after everything it includes.
namespace YKConfig {
#include "ui_CSetSpareDlg.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

constexpr int kSpareDesignWidth = 377;
constexpr int kSpareDesignHeight = 257;
// The same codes that SpareChoices looks up in the capability's spare types; SpareRequest also
// tests for 1.
constexpr int kSpareKindGlobal = 1;
constexpr int kSpareKindArray = 2;

}  // namespace

CSetSpareDlg::CSetSpareDlg(RaidOperator* raidOperator, int diskSlot, tagNET_DVR_ARRAY_LIST* arrays, RAID* raidAbility,
                           QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CSetSpareDlgClass>()) {
    std::memset(&m_struSpareParam, 0, sizeof(m_struSpareParam));
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetFixedSizeWithMargin(kSpareDesignWidth, kSpareDesignHeight);
    SetBottomFixLocation(true);
    SetConfirmBtnText(tr("Save"));
    // Leaving here keeps m_pRaidOperator null, which is what makes OnOK return before it touches
    // the unset buttons and list.
    if (raidOperator == nullptr || arrays == nullptr) {
        return;
    }
    m_pRaidOperator = raidOperator;
    m_iDiskSlot = diskSlot;
    m_pArrayList = arrays;
    QRadioButton* const buttons[] = {m_ui->m_pArray1Check, m_ui->m_pArray2Check, m_ui->m_pArray3Check,
                                     m_ui->m_pArray4Check, m_ui->m_pArray5Check, m_ui->m_pArray6Check,
                                     m_ui->m_pArray7Check, m_ui->m_pArray8Check, m_ui->m_pRadioGlobal};
    std::copy(std::begin(buttons), std::end(buttons), m_pButtons);
    // All array buttons start hidden; only rows named by SpareChoices come back. The global button
    // is handled on its own below.
    for (int i = 0; i < kArrayButtons; ++i) {
        m_pButtons[i]->hide();
    }
    m_ui->m_pPhysicalDiskLabel->setText(tr("Disk %1").arg(diskSlot + 1));

    const RaidArrayRules::SSpareChoices choices = RaidArrayRules::SpareChoices(raidAbility, *arrays);
    for (const int entry : choices.arrays) {
        // One byte longer than the field and zeroed, so a name that fills the whole field still
        // ends in a zero.
        char name[sizeof(arrays->struArrayInfo[entry].byArrayName) + 1] = {};
        std::memcpy(name, arrays->struArrayInfo[entry].byArrayName, sizeof(name) - 1);
        m_pButtons[entry]->setText(ConvertToUnicode(name, true));
        m_pButtons[entry]->show();
    }
    m_ui->m_pRadioGlobal->setVisible(choices.globalShown);
    m_ui->m_pRadioGlobal->setChecked(choices.globalChecked);
    RouteConfirmToSave(this, &CSetSpareDlg::OnOK);
    SetFixedSizeWithMargin(choices.contentWidth, choices.contentHeight);
    // At the program's font the 320 px content holds the choices whole but
    // not the kind caption beside them: the choices keep the width their
    // texts need, the caption takes the rest, drawn elided by the style and
    // named whole in its tooltip.
    for (QRadioButton* choice : m_pButtons) {
        // The hint depends on the button's text, so this has to come after the array names are
        // set.
        choice->setMinimumWidth(choice->sizeHint().width());
    }
    m_ui->label_3->setMinimumWidth(1);
    m_ui->label_3->setToolTip(m_ui->label_3->text());
}

CSetSpareDlg::~CSetSpareDlg() = default;

void CSetSpareDlg::SetPageContext(const CPageContext& context) { m_context = context; }

void CSetSpareDlg::OnOK() {
    if (m_pRaidOperator == nullptr) {
        return;
    }
    if (m_ui->m_pRadioGlobal->isChecked()) {
        m_struSpareParam = RaidArrayRules::SpareRequest(m_iDiskSlot, kSpareKindGlobal, RaidArrayRules::kNoArray);
    } else {
        // The first ticked button ends the loop, and its index is the array's row in the list.
        int chosen = -1;
        for (int i = 0; i < kArrayButtons && chosen < 0; ++i) {
            chosen = m_pButtons[i]->isChecked() ? i : -1;
        }
        // Nothing chosen: the operator has not decided yet.
        if (chosen < 0) {
            return;
        }
        m_struSpareParam =
            RaidArrayRules::SpareRequest(m_iDiskSlot, kSpareKindArray, m_pArrayList->struArrayInfo[chosen].wArrayID);
    }
    // A refused request leaves the dialog open with the choice intact, so the operator can try
    // again or pick another array.
    if (m_pRaidOperator->SetSpareDisk(&m_struSpareParam) == FALSE) {
        Context().Inform(this, tr("Failed to set spare disk!") + QLatin1Char(' ') + GetXRNetSdkErrorInfo());
        return;
    }
    accept();
}

}  // namespace YKConfig
