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

AccessConfigWidget::AccessConfigWidget(QWidget* parent)
    : CRecordPage(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_AccessConfigUI>()),
      m_gateway(
          AddPointSlot<GatewayConfig>([this] { return CurrentGateway(); }, [this] { return CurrentGateway() > 0; })) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    RemoveMargin();
    SetConfirmBtnText(tr("Apply"));
    SetBottomFixLocation(false);
    SetOKBtnPos(m_ui->combLockWorkMode);
    RouteConfirmToSave<AccessConfigWidget>(this, &AccessConfigWidget::SlotSettings);
}

AccessConfigWidget::~AccessConfigWidget() = default;

bool AccessConfigWidget::ShowWnd() {
    InitControl();
    if (Context().Hub() == nullptr) {
        return true;
    }
    if (m_ui->combAccessID->count() > 0) {
        // Clearing the list already selected nothing; the first gateway is
        // shown here once, with its own read.
        const QSignalBlocker quiet(m_ui->combAccessID);
        m_ui->combAccessID->setCurrentIndex(0);
    }
    ShowPicked();
    return true;
}

bool AccessConfigWidget::ShowPicked() {
    if (ShowPoint()) {
        return true;
    }
    // A panel without the setting shows nothing of it.
    if (!LastErrorIsNotSupported()) {
        ShowGateway(m_gateway.Get());
    }
    return false;
}

void AccessConfigWidget::ShowForm() { ShowGateway(m_gateway.Get()); }

void AccessConfigWidget::InitControl() {
    CDevConfigUnify* hub = Context().Hub();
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

void AccessConfigWidget::OnAccessIDChanged(int index) {
    if (Context().Hub() == nullptr || index < 0) {
        return;
    }
    ShowPicked();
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
    m_shown = FormValues();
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

void AccessConfigWidget::SlotSettings() { Save(); }

SPageRefusal AccessConfigWidget::FormFromWidgets() {
    const SGatewayForm form = FormValues();
    const QString refused = AccessConfigRules::NameRefusal(form, m_controls);
    if (!refused.isEmpty()) {
        return {m_ui->editAccessName, refused};
    }
    NET_DVR_GATEWAY_CFG record = m_gateway.Get();
    AccessConfigRules::Store(record, form, m_controls, m_shown);
    m_gateway.Put(record);
    return {};
}

QString AccessConfigWidget::ReadFailureName() const { return tr("Gate way"); }

}  // namespace YKConfig
