#include "peripheral/AccessConfigWidget.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "ui_AccessConfigUI.h"

namespace YKConfig {

namespace {

constexpr int kPageWidth = 382;
constexpr int kPageHeight = 142;

}  // namespace

AccessConfigWidget::AccessConfigWidget(QWidget* parent)
    : CRecordPage(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_AccessConfigUI>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    RemoveMargin();
    SetConfirmBtnText(tr("Apply"));
    SetBottomFixLocation(false);
    SetOKBtnPos(m_ui->combLockWorkMode);
    SetFixedSizeWithMargin(kPageWidth, kPageHeight);
    RouteConfirmToSave<AccessConfigWidget>(this, &AccessConfigWidget::SlotSettings);
    SetApplyEnabled(false);
}

AccessConfigWidget::~AccessConfigWidget() = default;

bool AccessConfigWidget::ShowWnd() {
    InitControl();
    FillControl();
    return true;
}

void AccessConfigWidget::SetApplyEnabled(bool enabled) {
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        confirm->setEnabled(enabled);
    }
}

void AccessConfigWidget::InitControl() {
    CDevConfigUnify* hub = Context().Hub();
    m_shownRead = false;
    SetApplyEnabled(false);
    m_controls = hub != nullptr ? AccessConfigRules::Controls(hub->GetAlarmHostAbility().GatewayConfig,
                                                              hub->GetBasicAbility().m_hardware.mobileGateNo)
                                : SGatewayControls{};

    disconnect(m_ui->combAccessID, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &AccessConfigWidget::OnAccessIDChanged);
    m_ui->combAccessID->clear();
    for (int gateway = 1; gateway <= m_controls.gateways; ++gateway) {
        m_ui->combAccessID->addItem(QString::number(gateway), gateway);
    }
    connect(m_ui->combAccessID, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AccessConfigWidget::OnAccessIDChanged, Qt::UniqueConnection);

    m_ui->checkEnable->setVisible(m_controls.enable);
    m_ui->checkEnableLocal->setVisible(m_controls.local);

    m_ui->labelAccessName->setVisible(m_controls.name);
    m_ui->editAccessName->setVisible(m_controls.name);
    if (m_controls.name) {
        m_ui->editAccessName->setValidator(new CRegExpValidator(m_controls.nameBytes, m_ui->editAccessName));
    }

    m_ui->labelDelayTime->setVisible(m_controls.delay);
    m_ui->editDelayTime->setVisible(m_controls.delay);
    m_ui->m_pLblS->setVisible(m_controls.delay);
    if (m_controls.delay) {
        m_ui->editDelayTime->setValidator(
            new CIntValidator(m_controls.delayMin, m_controls.delayMax, m_ui->editDelayTime));
        m_ui->editDelayTime->setToolTip(AccessConfigRules::DelayHint(m_controls.delayMin, m_controls.delayMax));
    }

    m_ui->combLockWorkMode->clear();
    const bool lock = !m_controls.lockModes.empty();
    m_ui->labelLockWorkMode->setVisible(lock);
    m_ui->combLockWorkMode->setVisible(lock);
    for (const SGatewayOption& mode : m_controls.lockModes) {
        m_ui->combLockWorkMode->addItem(mode.text, mode.value);
    }
}

void AccessConfigWidget::FillControl() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    // Gateway 1 answers for them all: a panel without the setting is told
    // once, and no gateway is asked after it.
    CRecordSlot<GatewayConfig> probe = hub->Record<GatewayConfig>(1);
    if (probe.Read().state == ESlotRead::NotSupported) {
        Context().ShowLastError(this);
        return;
    }
    if (m_ui->combAccessID->count() > 0) {
        // Clearing the list already selected nothing; the first gateway is
        // shown here once, with its own read.
        const QSignalBlocker quiet(m_ui->combAccessID);
        m_ui->combAccessID->setCurrentIndex(0);
    }
    OnAccessIDChanged(m_ui->combAccessID->currentIndex());
    CRecordPage::ShowWnd();
    SetApplyEnabled(m_shownRead);
}

void AccessConfigWidget::OnAccessIDChanged(int index) {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr || index < 0) {
        return;
    }
    CRecordSlot<GatewayConfig> slot = hub->Record<GatewayConfig>(m_ui->combAccessID->itemData(index).toInt());
    m_shownRead = slot.Read().ok();
    SetApplyEnabled(m_shownRead);
    if (!m_shownRead) {
        Context().ShowLastError(this);
    }
    // A failed read shows the zeroed record.
    ShowGateway(slot.Get());
}

void AccessConfigWidget::ShowGateway(const NET_DVR_GATEWAY_CFG& record) {
    const SGatewayForm form = AccessConfigRules::View(record);
    if (m_controls.enable) {
        m_ui->checkEnable->setChecked(form.enabled);
    }
    if (m_controls.local) {
        m_ui->checkEnableLocal->setChecked(form.local);
    }
    if (m_controls.name) {
        ShowDeviceText(m_ui->editAccessName, form.name);
    }
    if (m_controls.delay) {
        ShowDeviceText(m_ui->editDelayTime, form.delay);
    }
    if (!m_controls.lockModes.empty()) {
        SelectItemByValue(m_ui->combLockWorkMode, form.lockMode);
    }
}

SGatewayForm AccessConfigWidget::FormValues() const {
    SGatewayForm form;
    form.enabled = m_ui->checkEnable->isChecked();
    form.local = m_ui->checkEnableLocal->isChecked();
    form.name = m_ui->editAccessName->text();
    form.delay = m_ui->editDelayTime->text();
    form.lockMode = m_ui->combLockWorkMode->currentIndex() >= 0 ? SelectedItemValue(m_ui->combLockWorkMode) : -1;
    return form;
}

int AccessConfigWidget::CurrentGateway() const {
    return m_ui->combAccessID->currentIndex() >= 0 ? m_ui->combAccessID->currentData().toInt() : 0;
}

void AccessConfigWidget::SlotSettings() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr || !m_shownRead || CurrentGateway() <= 0) {
        return;
    }
    const QString refused = AccessConfigRules::NameRefusal(FormValues(), m_controls);
    if (!refused.isEmpty()) {
        Context().TipAt(this, m_ui->editAccessName, refused);
        return;
    }
    CRecordSlot<GatewayConfig> slot = hub->Record<GatewayConfig>(CurrentGateway());
    if (!slot.Read().ok()) {
        Context().ShowLastError(this);
        return;
    }
    NET_DVR_GATEWAY_CFG record = slot.Get();
    AccessConfigRules::Store(record, FormValues(), m_controls);
    slot.Put(record);
    if (slot.Send().state == ESlotSend::Failed) {
        Context().ShowLastError(this);
    }
}

void AccessConfigWidget::keyPressEvent(QKeyEvent* e) {
    if (IsSaveKey(e)) {
        SlotSettings();
        e->accept();
        return;
    }
    CRecordPage::keyPressEvent(e);
}

}  // namespace YKConfig
