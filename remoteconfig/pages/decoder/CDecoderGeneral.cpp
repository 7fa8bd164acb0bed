#include "decoder/CDecoderGeneral.h"

#include <QLineEdit>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "RecordSlot.h"
#include "YKConfigPageHelper.h"
#include "ui_DecoderGeneral.h"

namespace YKConfig {

CDecoderGeneral::CDecoderGeneral(QWidget* parent)
    : CDecoderPage(parent),
      m_ui(std::make_unique<Ui_DecoderGeneralPage>()),
      m_device(AddSlot<SoftHardwareConfig>()),
      m_mode(AddSlot<DecoderWorkModeConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetApplyButton(m_ui->m_pBtnApplyGeneral);
    m_ui->m_plineEdit_DeviceName->setValidator(
        new CRegExpValidator(DecoderConfigRules::kDeviceNameBytes, m_ui->m_plineEdit_DeviceName));
    m_ui->m_plineEdit_DeviceNumber->setValidator(new CIntValidator(1, 255, m_ui->m_plineEdit_DeviceNumber));
    m_ui->m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
    ExplainRefusedKeys(m_ui->m_plineEdit_DeviceNumber);
}

CDecoderGeneral::~CDecoderGeneral() = default;

void CDecoderGeneral::ShowModeLists(const std::vector<int>& workModes, const std::vector<int>& displayModes,
                                    int devWorkModeChange) {
    m_workModes = workModes;
    m_displayModes = displayModes;
    m_devWorkModeChange = devWorkModeChange;
}

const NET_DVR_DEV_WORK_MODE& CDecoderGeneral::WorkMode() const { return m_mode.Get(); }

DecoderConfigRules::SLoadedDevice CDecoderGeneral::LoadedDevice() const {
    DecoderConfigRules::SLoadedDevice loaded;
    if (const CDevConfigUnify* hub = Context().Hub()) {
        loaded.deviceType = hub->GetDeviceType();
        loaded.matrixBoard = hub->GetMatrixUserID() >= 0;
    }
    return loaded;
}

void CDecoderGeneral::ShowLoaded(const DecoderConfigRules::SLoadedDevice& loaded) {
    m_ui->m_plineEdit_DeviceName->setReadOnly(loaded.matrixBoard);
    m_ui->m_plineEdit_DeviceNumber->setReadOnly(!DecoderConfigRules::DeviceNumberEditable(loaded));
    m_ui->m_pBtnApplyGeneral->setVisible(!loaded.matrixBoard);
}

void CDecoderGeneral::ShowForm() {
    const NET_DVR_DEVICECFG_V40& device = m_device.Get();
    ShowDeviceText(m_ui->m_plineEdit_DeviceName, DecoderConfigRules::DeviceNameText(device));
    m_ui->m_plineEdit_DeviceNumber->setText(QString::number(device.dwDVRID));
    ShowLoaded(LoadedDevice());

    FillCombo(m_ui->m_pComboBoxWorkMode, DecoderConfigRules::WorkModeEntries(m_workModes));
    FillCombo(m_ui->m_pComboBoxDisplayMode, DecoderConfigRules::DisplayModeEntries(m_displayModes));
    const bool workModes = m_ui->m_pComboBoxWorkMode->count() > 0;
    const bool displayModes = m_ui->m_pComboBoxDisplayMode->count() > 0;
    m_ui->m_plabel_WorkMode->setVisible(workModes);
    m_ui->m_pComboBoxWorkMode->setVisible(workModes);
    m_ui->m_plabel_DisplayMode->setVisible(displayModes);
    m_ui->m_pComboBoxDisplayMode->setVisible(displayModes);
    m_ui->m_plabel_ModeSwitchCaption->setVisible(workModes || displayModes);
    // A work mode the device did not give is neither shown nor written.
    const bool modeRead = m_mode.WasRead();
    m_ui->m_pComboBoxWorkMode->setEnabled(modeRead);
    m_ui->m_pComboBoxDisplayMode->setEnabled(modeRead);
    SelectValue(m_ui->m_pComboBoxWorkMode, modeRead ? m_mode.Get().byWorkMode : -1);
    SelectValue(m_ui->m_pComboBoxDisplayMode, modeRead ? m_mode.Get().byDisplayMode : -1);
    if (modeRead) {
        m_modeOnDevice = m_mode.Get();
    }
}

SPageRefusal CDecoderGeneral::Refusal() {
    SPageRefusal refusal;
    if (!DecoderConfigRules::DeviceNumber(m_ui->m_plineEdit_DeviceNumber->text())) {
        refusal.field = m_ui->m_plineEdit_DeviceNumber;
        refusal.message = DecoderConfigRules::DeviceNumberRefusal();
        return refusal;
    }
    if (const std::optional<QString> name =
            DecoderConfigRules::DeviceNameRefusal(m_ui->m_plineEdit_DeviceName->text().trimmed())) {
        refusal.field = m_ui->m_plineEdit_DeviceName;
        refusal.message = *name;
    }
    return refusal;
}

bool CDecoderGeneral::CheckGeneralValid() {
    const SPageRefusal refusal = Refusal();
    if (refusal.Refused()) {
        Context().TipAt(this, refusal.field, refusal.message, refusal.focus);
    }
    return !refusal.Refused();
}

SPageRefusal CDecoderGeneral::FormFromWidgets() {
    const SPageRefusal refusal = Refusal();
    if (refusal.Refused()) {
        return refusal;
    }
    DecoderConfigRules::SGeneralForm form;
    form.name = m_ui->m_plineEdit_DeviceName->text().trimmed();
    form.number = m_ui->m_plineEdit_DeviceNumber->text();
    if (m_mode.WasRead() && !m_ui->m_pComboBoxWorkMode->isHidden()) {
        form.workMode = CurrentValue(m_ui->m_pComboBoxWorkMode);
    }
    if (m_mode.WasRead() && !m_ui->m_pComboBoxDisplayMode->isHidden()) {
        form.displayMode = CurrentValue(m_ui->m_pComboBoxDisplayMode);
    }
    NET_DVR_DEVICECFG_V40 device = m_device.Get();
    NET_DVR_DEV_WORK_MODE mode = m_mode.Get();
    DecoderConfigRules::TakeGeneral(form, device, mode);
    m_device.Put(device);
    m_mode.Put(mode);
    return {};
}

CRecordPage::SPageSent CDecoderGeneral::SendSlots() {
    SPageSent outcome;
    SendRecords(outcome);
    return outcome;
}

bool CDecoderGeneral::SendGeneral() {
    SPageSent outcome;
    return AnySlotRead() && SendRecords(outcome);
}

bool CDecoderGeneral::SendRecords(SPageSent& outcome) {
    // Both records go out whatever the other's answer, as the page has
    // always sent them; a record never read is never sent.
    const SSlotSendResult device = m_device.Send();
    const SSlotSendResult mode = m_mode.Send();
    bool reboots = false;
    if (mode.state == ESlotSend::Sent) {
        reboots = DecoderConfigRules::WorkModeWriteReboots(m_mode.Get(), m_modeOnDevice, m_devWorkModeChange);
        m_modeOnDevice = m_mode.Get();
        if (reboots) {
            Context().Inform(this, tr("Save settings successful. Device is rebooting now..."));
        }
    }
    outcome.failed = device.state == ESlotSend::Failed || mode.state == ESlotSend::Failed;
    outcome.changed = device.state == ESlotSend::Sent || mode.state == ESlotSend::Sent;
    if (outcome.failed) {
        ShowSaveFailure();
    }
    if (reboots) {
        Context().CloseWindow(kRebooted);
    }
    return reboots;
}

QString CDecoderGeneral::ReadFailureNameOf(int configId) const {
    return configId == CRecordSlot<DecoderWorkModeConfig>::ConfigId() ? tr("work mode") : tr("device parameters");
}

}  // namespace YKConfig
