#include "decoder/CFisheyeDisplayConfigWidget.h"

#include <cstring>
#include <optional>
#include <string>

#include <QKeyEvent>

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

void FisheyeFill(QComboBox* box, const std::vector<FisheyeDisplayRules::SChoice>& choices, int current) {
    box->clear();
    for (const FisheyeDisplayRules::SChoice& choice : choices) {
        static_cast<CComboBox*>(box)->addItem(choice.text, choice.value);
    }
    // A stored value the device does not list leaves no item current.
    box->setCurrentIndex(box->findData(current));
}

std::optional<int> FisheyeCurrent(const QComboBox* box) {
    if (box->currentIndex() < 0) {
        return std::nullopt;
    }
    return box->currentData().toInt();
}

}  // namespace

CFisheyeDisplayConfigWidget::CFisheyeDisplayConfigWidget(QWidget*)
    : CBaseDlgWithBusiness(nullptr, false, false, false, false, true),
      m_ui(std::make_unique<Ui_CFishEyeDisplayConfigUI>()),
      m_FishEyeAbility(std::string()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    SetConfirmBtnText(tr("Apply"));
    RemoveMargin();
    SetBottomFixLocation(false);
    RouteConfirmToSave(this, &CFisheyeDisplayConfigWidget::SlotSettings);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CFisheyeDisplayConfigWidget::SlotSettings);
    connect(m_ui->m_pcomboBoxRTOutput, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int) { NoteChanged(FisheyeDisplayRules::ELastChanged::RealTimeOutput); });
    connect(m_ui->m_pComboBoxPreviewMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int) { NoteChanged(FisheyeDisplayRules::ELastChanged::StreamMode); });
}

CFisheyeDisplayConfigWidget::~CFisheyeDisplayConfigWidget() = default;

void CFisheyeDisplayConfigWidget::SetPageContext(const CPageContext& context) {
    m_context = context;
    CBaseDlgWithBusiness::SetPageContext(context);
}

bool CFisheyeDisplayConfigWidget::ShowWnd() {
    ShowFisheyeInfo();
    return true;
}

void CFisheyeDisplayConfigWidget::ShowFisheyeInfo() {
    GetFisheyeAbility();
    ReadAndShowDisplay();
}

void CFisheyeDisplayConfigWidget::GetFisheyeDisplay() { ReadAndShowDisplay(); }

void CFisheyeDisplayConfigWidget::ReadAndShowDisplay() {
    // Each visit reads afresh: only its own read lets the page write.
    m_display.Bind(m_pDevConfigUnify);
    m_display.Clear();
    const bool read = m_pDevConfigUnify != nullptr && m_display.Read().ok();
    setEnabled(read);
    if (!read && m_pDevConfigUnify != nullptr) {
        m_context.ShowLastErrorOf(this, tr("fisheye display parameters"), true);
    }
    ShowFisheyeDisplay(m_display.Get());
}

void CFisheyeDisplayConfigWidget::GetFisheyeAbility() {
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
    if (!m_FishEyeAbility.m_bCapable || m_pDevConfigUnify == nullptr) {
        return;
    }
    if (!m_display.WasRead()) {
        return;
    }
    NET_DVR_PREVIEW_DISPLAYCFG display = m_display.Get();
    FisheyeDisplayRules::SForm form;
    form.mount = FisheyeCurrent(m_ui->m_pcomboBox_MountType);
    form.streamShown = !m_ui->m_pComboBoxPreviewMode->isHidden();
    form.streamMode = FisheyeCurrent(m_ui->m_pComboBoxPreviewMode);
    form.realTimeOutput = FisheyeCurrent(m_ui->m_pcomboBoxRTOutput);
    form.lastChanged = m_lastChanged;
    FisheyeDisplayRules::Apply(m_FishEyeAbility, form, display);
    m_display.Put(display);
}

void CFisheyeDisplayConfigWidget::SlotSettings() {
    CDevConfigUnify* hub = m_pDevConfigUnify;
    // A setting never read is never written back.
    if (hub == nullptr || !m_display.WasRead()) {
        return;
    }
    SetFisheyeDisplay();
    // Staged first, so the hub can tell whether the change needs a reboot
    // before the send makes it the device's.
    m_display.Stage();
    const bool reboot = m_display.NeedsReboot() && m_FishEyeAbility.needReboot.realTimeOutputChange;
    const SSlotSendResult sent = m_display.Send();
    if (sent.state == ESlotSend::Unchanged) {
        return;
    }
    if (!sent.ok()) {
        m_context.ShowLastErrorOf(this, tr("fisheye display parameters"), false);
        return;
    }
    if (!reboot) {
        return;
    }
    if (CWarnInfoDlg::CheckMessageInfo(
            tr("Information"),
            tr("Save successful. The parameters will take effect after rebooting device, reboot now?"), this) != 1) {
        return;
    }
    if (hub->RebootDevice() == 0) {
        m_context.ShowLastError(this, tr("Reboot failed."));
        return;
    }
    m_context.Inform(this, tr("Reboot successful."));
    if (m_context.CanCloseWindow()) {
        m_context.CloseWindow(1);
        return;
    }
    CloseConfigWindow(hub->GetHandle(), 1);
}

void CFisheyeDisplayConfigWidget::keyPressEvent(QKeyEvent* event) {
    if (IsSaveKey(event)) {
        SlotSettings();
        event->accept();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(event);
}

}  // namespace YKConfig
