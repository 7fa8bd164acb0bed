#include "system/CDeviceBaseInfo.h"

#include <QRegExp>

#include "CDevConfigUnify.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "system/DeviceBaseInfoRules.h"
#include "ui_DlgDeviceBaseInfo.h"

namespace YKConfig {

CDeviceBaseInfo::CDeviceBaseInfo(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DlgDeviceBaseInfo>()),
      m_device(AddSlot<SoftHardwareConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_pEditDeviceID->setValidator(new CRegExpValidator(QRegExp(QStringLiteral("[0-9]+$")), this));
    // The device number only travels back with the record.
    m_ui->m_pLabelDeviceID->hide();
    m_ui->m_pEditDeviceID->hide();
    m_ui->m_edtDeviceName->setValidator(new CRegExpValidator(DeviceBaseInfoRules::kNameBytes, this));
    m_ui->m_cboDiskMode->addItem(tr("No"), 0);
    m_ui->m_cboDiskMode->addItem(tr("Yes"), 1);
    connect(m_ui->m_btnConfirm, &QPushButton::clicked, this, &CDeviceBaseInfo::OnSlotApply);
    m_ui->m_btnConfirm->setEnabled(false);
}

CDeviceBaseInfo::~CDeviceBaseInfo() = default;

bool CDeviceBaseInfo::ShowWnd() {
    ShowCounts();
    CRecordPage::ShowWnd();
    return true;
}

void CDeviceBaseInfo::ShowCounts() {
    CDevConfigUnify* hub = Context().Hub();
    const CAlarmDeviceAbilityHelper* counts = hub != nullptr ? hub->GetAlarmDevAbilityHepler() : nullptr;
    if (counts == nullptr) {
        return;
    }
    const std::vector<int> values = DeviceBaseInfoRules::Counts(*counts);
    QLineEdit* const edits[] = {m_ui->m_edtAlarmInL,        m_ui->m_edtAlarmInE,  m_ui->m_edtAlarmOutL,
                                m_ui->m_edtAlarmOutE,       m_ui->m_edtAnalogL,   m_ui->m_edtAnalogE,
                                m_ui->m_edtSiren,           m_ui->m_edtSubsystem, m_ui->m_edtCommSubsystem,
                                m_ui->m_edtRS485L,          m_ui->m_edtRS485E,    m_ui->m_edtKeyboard,
                                m_ui->m_edtOverallKeyboard, m_ui->m_edtChannel};
    for (size_t i = 0; i < values.size() && i < sizeof(edits) / sizeof(edits[0]); ++i) {
        edits[i]->setText(QString::number(values[i]));
    }
    const bool overwrite = DeviceBaseInfoRules::ShowsOverwrite(counts->GetAnalogChannelNum());
    m_ui->m_lbl_DiskMode->setVisible(overwrite);
    m_ui->m_cboDiskMode->setVisible(overwrite);
}

void CDeviceBaseInfo::ShowForm() {
    const SDeviceBaseInfoView view = DeviceBaseInfoRules::View(m_device.Get());
    m_ui->m_edtDeviceType->setText(view.type);
    m_ui->m_edtSerial->setText(view.serial);
    ShowDeviceText(m_ui->m_edtDeviceName, view.name);
    m_ui->m_pEditDeviceID->setText(view.deviceId);
    m_ui->m_lblVersion->setText(view.version);
    m_ui->m_lblHardwareVersion->setText(view.hardware);
    // A value the list lacks shows "No", and so saves 0.
    SelectItemByValue(m_ui->m_cboDiskMode, view.overwrite);
    if (m_ui->m_cboDiskMode->currentIndex() < 0) {
        m_ui->m_cboDiskMode->setCurrentIndex(0);
    }
}

SPageRefusal CDeviceBaseInfo::FormFromWidgets() {
    SDeviceBaseInfoEdit edit;
    edit.name = m_ui->m_edtDeviceName->text();
    edit.deviceId = m_ui->m_pEditDeviceID->text();
    edit.overwrite = SelectedItemValue(m_ui->m_cboDiskMode);
    NET_DVR_DEVICECFG_V40 record = m_device.Get();
    DeviceBaseInfoRules::Store(edit, record);
    m_device.Put(record);
    return {};
}

QString CDeviceBaseInfo::ReadFailureName() const { return DeviceBaseInfoRules::SettingName(); }

QString CDeviceBaseInfo::SaveFailureName() const { return DeviceBaseInfoRules::SettingName(); }

QPushButton* CDeviceBaseInfo::ApplyButton() { return m_ui->m_btnConfirm; }

}  // namespace YKConfig
