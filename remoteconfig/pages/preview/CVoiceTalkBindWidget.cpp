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
#include "Public/ComboBox/CComboBox.h"
#include "Public/Overlay/CLabel.h"
#include "YKConfigPageHelper.h"
#include "ChannelListRules.h"
#include "preview/CVoiceTalkBindRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_VoiceTalkBindConfig.h"
}  // namespace YKConfig

namespace YKConfig {

CVoiceTalkBindWidget::CVoiceTalkBindWidget(QWidget*)
    : CRecordPage(nullptr, false, false, false, false, true),
      ui(std::make_unique<Ui_CVoiceTalkBindConfigUI>()),
      m_binding(AddSlot<VoiceTalkBindConfig>(0)) {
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

QString CVoiceTalkBindWidget::ReadFailureName() const { return tr("voice talk binding"); }

QString CVoiceTalkBindWidget::SaveFailureName() const { return tr("voice talk binding"); }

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
    // Without a camera the form keeps what it showed and nothing is read.
    if (combo->count() != 0) {
        PointAtVoiceChannel();
        // A visit tells one failure: with the binding unread there is
        // nothing to choose a camera for, so its box stands for the list's.
        if (!CRecordPage::ShowWnd()) {
            return;
        }
    }
    TellListUnread(cameras.unread);
}

void CVoiceTalkBindWidget::TellListUnread(const ChannelListRules::SUnread& unread) {
    if (!unread.Failed()) {
        return;
    }
    // The binding's read came after and may have replaced the pair.
    Context().SetLastError(unread.errorKind, unread.errorCode);
    Context().ShowLastErrorOf(
        ReportParent(), unread.OfDeviceParameters() ? tr("device parameters") : tr("IP channel parameters"), true);
}

void CVoiceTalkBindWidget::PointAtVoiceChannel() {
    // The device may list its voice-talk channels otherwise after a new
    // login: the binding is then another record, read anew.
    const int voice = CVoiceTalkBindRules::VoiceChannel(m_pDevConfigUnify->GetBasicAbility());
    if (voice != m_binding.Channel()) {
        PointSlots(voice);
    }
}

void CVoiceTalkBindWidget::ShowForm() {
    if (!m_binding.WasRead()) {
        return;
    }
    CComboBox* combo = ui->m_pcomboBox_BindChannel;
    const CVoiceTalkBindRules::Shown shown = CVoiceTalkBindRules::FromRecord(m_binding.Get());
    ui->m_pcheckBoxEnable->setChecked(shown.enable);
    combo->setCurrentIndex(shown.enable ? combo->findData(QVariant(shown.camera), Qt::UserRole, Qt::MatchExactly) : 0);
}

SPageRefusal CVoiceTalkBindWidget::FormFromWidgets() {
    CComboBox* combo = ui->m_pcomboBox_BindChannel;
    const int camera = combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
    m_binding.Put(CVoiceTalkBindRules::Built(camera, ui->m_pcheckBoxEnable->isChecked()));
    return {};
}

void CVoiceTalkBindWidget::SlotSettings() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    PointAtVoiceChannel();
    // A binding never read (none is while no camera is listed) is read
    // now, the operator's choice kept in the widgets; nothing is stored
    // over one that still cannot be read.
    if (!AnySlotRead() && !m_binding.Read().ok()) {
        Context().ShowLastErrorOf(this, ReadFailureName(), true);
        return;
    }
    // Sent against what the device holds, not the working copy: after a
    // refused send the two differ, and Apply sends again.
    Save();
}

void CVoiceTalkBindWidget::keyPressEvent(QKeyEvent* event) {
    if (IsSaveKey(event)) {
        SlotSettings();
        event->accept();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(event);
}

}  // namespace YKConfig
