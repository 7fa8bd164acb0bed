#include "storage/CArrayRepairSteps.h"

#include <cstring>

#include <QDialog>
#include <QLabel>

#include "CPageContext.h"
#include "Public/GuiTextCodec.h"
#include "Zul.h"
#include "storage/RaidArrayRules.h"

namespace YKConfig {

namespace {

// The device needs a moment before a started task shows in its lists.
constexpr unsigned kRepairSettleMs = 1000;

}  // namespace

void CArrayRepairSteps::SetUpFrame(CBaseDialog& dialog, int width, int height, const QString& apply) {
    dialog.SetShowCloseBtn(true);
    dialog.SetFixedSizeWithMargin(width, height);
    dialog.SetBottomFixLocation(true);
    dialog.SetConfirmBtnText(apply);
}

bool CArrayRepairSteps::TakeTarget(STarget& target, RaidOperator* raid, tagNET_DVR_ARRAY_INFO* array,
                                   tagNET_DVR_PHY_DISK_LIST* disks, QLabel* name, QLabel* members) {
    if (raid == nullptr || array == nullptr || disks == nullptr) {
        return false;
    }
    target = STarget{raid, array, disks};
    char text[sizeof(array->byArrayName) + 1] = {};
    std::memcpy(text, array->byArrayName, sizeof(array->byArrayName));
    name->setText(ConvertToUnicode(text, true));
    members->setText(RaidArrayRules::MemberText(array->wPDSlots, array->byPDCount));
    return true;
}

bool CArrayRepairSteps::Run(const CPageContext& context, QDialog& dialog, const std::vector<int>& chosenSlots,
                            const SRequestTexts& texts, const std::function<bool()>& send) {
    if (chosenSlots.empty()) {
        context.Inform(&dialog, texts.nothingChosen);
        return false;
    }
    if (!send()) {
        context.ShowLastError(&dialog, texts.refused);
        return false;
    }
    ZUL_Sleep(kRepairSettleMs);
    context.Inform(&dialog, texts.taken);
    dialog.accept();
    return true;
}

}  // namespace YKConfig
