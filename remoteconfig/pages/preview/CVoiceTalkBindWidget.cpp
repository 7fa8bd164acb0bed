#include "preview/CVoiceTalkBindWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>

#include "CDevConfigUnify.h"
#include "RecordSlot.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Overlay/CLabel.h"
#include "YKConfigPageHelper.h"
#include "event/ChannelListRules.h"
#include "preview/CVoiceTalkBindRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_VoiceTalkBindConfig.h"
}  // namespace YKConfig

namespace YKConfig {

CVoiceTalkBindWidget::CVoiceTalkBindWidget(QWidget*)
    : CBaseDlgWithBusiness(nullptr, false, false, false, false, true),
      ui(std::make_unique<Ui_CVoiceTalkBindConfigUI>()) {
    ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    SetConfirmBtnText(tr("Apply"));
    RemoveMargin();
    SetBottomFixLocation(false);
    RouteConfirmToSave(this, &CVoiceTalkBindWidget::SlotSettings);
    connect(ui->m_pBtnApply, &QPushButton::clicked, this, &CVoiceTalkBindWidget::SlotSettings);
}

CVoiceTalkBindWidget::~CVoiceTalkBindWidget() = default;

void CVoiceTalkBindWidget::SetPageContext(const CPageContext& context) {
    CBaseDlgWithBusiness::SetPageContext(context);
    m_context = context;
}

// `get` tells a failed read from a failed save, so the box names which.
void CVoiceTalkBindWidget::ShowBindingError(bool get) {
    m_context.ShowLastErrorOf(this, tr("voice talk binding"), get);
}

bool CVoiceTalkBindWidget::ShowWnd() {
    GetVoiceTalkBind();
    return true;
}

void CVoiceTalkBindWidget::ShowVoiceTalkBindInfo() { GetVoiceTalkBind(); }

void CVoiceTalkBindWidget::GetVoiceTalkBind() {
    CComboBox* combo = ui->m_pcomboBox_BindChannel;
    combo->clear();
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    const ChannelListRules::List cameras = ChannelListRules::ReadForVoiceTalk(*m_pDevConfigUnify);
    for (int channel : cameras.analog) {
        combo->addItem(tr("Analog Channel") + QString::number(channel), QVariant(channel));
    }
    if (combo->count() == 0) {
        return;
    }
    const int voice = CVoiceTalkBindRules::VoiceChannel(m_pDevConfigUnify->GetBasicAbility());
    CRecordSlot<VoiceTalkBindConfig> binding(m_pDevConfigUnify, voice);
    if (!binding.Read().ok()) {
        ShowBindingError(true);
        return;
    }
    const CVoiceTalkBindRules::Shown shown = CVoiceTalkBindRules::FromRecord(binding.Get());
    ui->m_pcheckBoxEnable->setChecked(shown.enable);
    combo->setCurrentIndex(shown.enable ? combo->findData(QVariant(shown.camera), Qt::UserRole, Qt::MatchExactly) : 0);
}

void CVoiceTalkBindWidget::SlotSettings() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    const int voice = CVoiceTalkBindRules::VoiceChannel(m_pDevConfigUnify->GetBasicAbility());
    CComboBox* combo = ui->m_pcomboBox_BindChannel;
    const int camera = combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
    CRecordSlot<VoiceTalkBindConfig> binding(m_pDevConfigUnify, voice);
    if (!binding.Read().ok()) {
        // Nothing is stored over a binding never read.
        ShowBindingError(true);
        return;
    }
    binding.Put(CVoiceTalkBindRules::Built(camera, ui->m_pcheckBoxEnable->isChecked()));
    // Against what the device holds, not the working copy: after a refused
    // send the two differ, and Apply sends again.
    if (binding.Send().state == ESlotSend::Failed) {
        ShowBindingError(false);
    }
}

void CVoiceTalkBindWidget::keyPressEvent(QKeyEvent* event) {
    if (IsSaveKey(event)) {
        SlotSettings();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(event);
}

}  // namespace YKConfig
