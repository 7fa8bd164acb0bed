/*
 * Lets the device's capability answer decide which rows and choices appear, then moves values
 * between one record slot and the combo boxes. A visit runs ShowWnd(): capability first, record
 * second, widgets last. A save goes the other way through the overrides FormFromWidgets(),
 * SendSlots() and AfterSend(), with m_bRebootWanted carrying the reboot decision from the second
 * to the third. Two rows edit the same byDisplayMode byte, so m_lastChanged remembers which one
 * the operator touched, and m_bFilling keeps the page's own filling out of that.
 */
#include "decoder/CFisheyeDisplayConfigWidget.h"

#include <cstring>
#include <optional>
#include <string>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "Public/ComboBox/CComboBox.h"
#include "YKConfigPageHelper.h"
#include "WindowCloser.h"
#include "request/CCapabilityApp.h"
#include "ui_CFishEyeDisplayConfigUI.h"

namespace YKConfig {

namespace {

using FisheyeDisplayRules::kChannel;

// Refills a box with the value as item data, then selects by value. The cast is unchecked, so each
// box passed here has to be a CComboBox. Clearing and adding can raise currentIndexChanged, which
// is why ShowFisheyeDisplay() sets m_bFilling around the calls.
void FisheyeFill(QComboBox* box, const std::vector<FisheyeDisplayRules::SChoice>& choices, int current) {
    box->clear();
    for (const FisheyeDisplayRules::SChoice& choice : choices) {
        static_cast<CComboBox*>(box)->addItem(choice.text, choice.value);
    }
    // A stored value the device does not list leaves no item current.
    box->setCurrentIndex(box->findData(current));
}

// No current item gives nullopt rather than 0, since 0 could be a real choice value.
std::optional<int> FisheyeCurrent(const QComboBox* box) {
    if (box->currentIndex() < 0) {
        return std::nullopt;
    }
    return box->currentData().toInt();
}

}  // namespace

CFisheyeDisplayConfigWidget::CFisheyeDisplayConfigWidget(QWidget*)
    : CRecordPage(nullptr, false, false, false, false, true),
      m_ui(std::make_unique<Ui_CFishEyeDisplayConfigUI>()),
      m_FishEyeAbility(std::string()),
      m_display(AddSlot<FisheyeDisplayConfig>(kChannel)) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    SetConfirmBtnText(tr("Apply"));
    RemoveMargin();
    SetBottomFixLocation(false);
    RouteConfirmToSave(this, &CFisheyeDisplayConfigWidget::SlotSettings);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CRecordPage::Save);
    connect(m_ui->m_pcomboBoxRTOutput, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int) { NoteChanged(FisheyeDisplayRules::ELastChanged::RealTimeOutput); });
    connect(m_ui->m_pComboBoxPreviewMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int) { NoteChanged(FisheyeDisplayRules::ELastChanged::StreamMode); });
}

CFisheyeDisplayConfigWidget::~CFisheyeDisplayConfigWidget() = default;

bool CFisheyeDisplayConfigWidget::ShowWnd() {
    // The capability comes first because ShowFisheyeDisplay() builds its rows from it.
    GetFisheyeAbility();
    const bool read = CRecordPage::ShowWnd();
    // Never read: the rows the capability lists still show, over zeros that
    // are never sent.
    if (!AnySlotRead()) {
        ShowFisheyeDisplay(m_display.Get());
    }
    setEnabled(read);
    return read;
}

void CFisheyeDisplayConfigWidget::ShowForm() { ShowFisheyeDisplay(m_display.Get()); }

QString CFisheyeDisplayConfigWidget::ReadFailureName() const { return tr("fisheye display parameters"); }

QPushButton* CFisheyeDisplayConfigWidget::ApplyButton() { return m_ui->m_pBtnApply; }

void CFisheyeDisplayConfigWidget::GetFisheyeAbility() {
    // Emptied before the request, so a missing hub or a failed call cannot leave the previous
    // visit's rows on offer.
    m_FishEyeAbility = FishEyeAbility(std::string());
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    unsigned int error = 0;
    // A failure leaves the document empty: no row is offered.
    CCapabilityApp::GetFishEyeAbility(m_FishEyeAbility, error, m_pDevConfigUnify->GetUserID(), kChannel, std::string());
}

void CFisheyeDisplayConfigWidget::ShowFisheyeDisplay(const NET_DVR_PREVIEW_DISPLAYCFG& display) {
    m_bFilling = true;
    const bool mount = m_FishEyeAbility.mountType.m_bCapable;
    m_ui->m_plabel_MountType->setVisible(mount);
    m_ui->m_pcomboBox_MountType->setVisible(mount);
    if (mount) {
        FisheyeFill(m_ui->m_pcomboBox_MountType, FisheyeDisplayRules::MountChoices(m_FishEyeAbility),
                    display.byMountType);
    }

    // Filled before its visibility is decided, because this row shows when it has at least one
    // choice; the other two follow a capability flag. Both this box and the real-time one select
    // by byDisplayMode, so a value listed in only one of them leaves the other with no current
    // item.
    FisheyeFill(m_ui->m_pComboBoxPreviewMode, FisheyeDisplayRules::StreamModeChoices(m_FishEyeAbility),
                display.byDisplayMode);
    const bool stream = m_ui->m_pComboBoxPreviewMode->count() > 0;
    m_ui->label_2->setVisible(stream);
    m_ui->m_pComboBoxPreviewMode->setVisible(stream);

    const bool realTime = m_FishEyeAbility.realTimeOutput.m_bCapable;
    m_ui->m_plabelRTOutput->setVisible(realTime);
    m_ui->m_pcomboBoxRTOutput->setVisible(realTime);
    if (realTime) {
        FisheyeFill(m_ui->m_pcomboBoxRTOutput, FisheyeDisplayRules::RealTimeChoices(m_FishEyeAbility),
                    display.byDisplayMode);
    }
    m_lastChanged = FisheyeDisplayRules::ELastChanged::None;
    m_bFilling = false;
}

void CFisheyeDisplayConfigWidget::NoteChanged(FisheyeDisplayRules::ELastChanged row) {
    if (!m_bFilling) {
        m_lastChanged = row;
    }
}

void CFisheyeDisplayConfigWidget::SetFisheyeDisplay() {
    if (!m_FishEyeAbility.m_bCapable || !m_display.WasRead()) {
        return;
    }
    // Works on a copy of the slot's record, so the fields Apply() leaves alone go back as they
    // were read.
    NET_DVR_PREVIEW_DISPLAYCFG display = m_display.Get();
    FisheyeDisplayRules::SForm form;
    form.mount = FisheyeCurrent(m_ui->m_pcomboBox_MountType);
    // isHidden() tells whether the row itself was hidden; isVisible() would also be false whenever
    // a parent is not on screen.
    form.streamShown = !m_ui->m_pComboBoxPreviewMode->isHidden();
    form.streamMode = FisheyeCurrent(m_ui->m_pComboBoxPreviewMode);
    form.realTimeOutput = FisheyeCurrent(m_ui->m_pcomboBoxRTOutput);
    form.lastChanged = m_lastChanged;
    FisheyeDisplayRules::Apply(m_FishEyeAbility, form, display);
    m_display.Put(display);
}

SPageRefusal CFisheyeDisplayConfigWidget::FormFromWidgets() {
    SetFisheyeDisplay();
    return {};
}

CRecordPage::SPageSent CFisheyeDisplayConfigWidget::SendSlots() {
    // Staged first, so the hub can tell whether the change needs a reboot
    // before the send makes it the device's.
    m_bRebootWanted = false;
    if (m_display.WasRead()) {
        m_display.Stage();
        // The slot must report a change that needs a reboot and the capability must list the
        // real-time output as needing one; either alone leaves the flag false.
        m_bRebootWanted = m_display.NeedsReboot() && m_FishEyeAbility.needReboot.realTimeOutputChange;
    }
    return CRecordPage::SendSlots();
}

// The device names its own reboot rule: only a changed real-time output of a
// device that lists it asks, in this page's words.
bool CFisheyeDisplayConfigWidget::AfterSend(bool changed) {
    CDevConfigUnify* hub = m_pDevConfigUnify;
    if (!changed || !m_bRebootWanted || hub == nullptr) {
        return true;
    }
    // The settings are already sent at this point, so declining the reboot, or a reboot that
    // fails, still returns true and does not undo the save.
    if (CWarnInfoDlg::CheckMessageInfo(
            tr("Information"),
            tr("Save successful. The parameters will take effect after rebooting device, reboot now?"), this) != 1) {
        return true;
    }
    if (hub->RebootDevice() == 0) {
        Context().ShowLastError(this, tr("Reboot failed."));
        return true;
    }
    Context().Inform(this, tr("Reboot successful."));
    if (Context().CanCloseWindow()) {
        Context().CloseWindow(1);
        return true;
    }
    CloseConfigWindow(hub->GetHandle(), 1);
    return true;
}

}  // namespace YKConfig
