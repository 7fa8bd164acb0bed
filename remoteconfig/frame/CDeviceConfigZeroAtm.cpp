// The zero channel and ATM pages of the device configuration window: both
// are built into the window's form and read and write through its hub.
#include "CDeviceConfig.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "DeviceConfig/ATMPageRules.h"
#include "DeviceConfig/ZeroChannelPageRules.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "XRNetSDK.h"
#include "decoder/CZeroOrder.h"
#include "image/CPacketSet.h"
#include "image/CTransactionSet.h"
#include "image/CTriggerSet.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

namespace {

const int kZaDeviceParametersId = 8;
const int kZaIPParaId = 27;
const int kZaATMFrameId = 29;
const int kZaATMProtocolId = 30;
const int kZaZeroChannelId = 31;
const int kZaZeroPreviewId = 32;

void ZaFillBox(QComboBox* box, const std::vector<ZeroChannelPageRules::SItem>& items) {
    box->clear();
    for (const ZeroChannelPageRules::SItem& item : items) {
        box->addItem(ZeroChannelPageRules::ItemText(item), item.code);
    }
}

// The code of the box's item; none when the box has no selection, so the
// stored value stays.
std::optional<int> ZaBoxCode(const QComboBox* box) {
    if (box->currentIndex() < 0) {
        return std::nullopt;
    }
    return box->currentData().toInt();
}

void ZaSelectCode(QComboBox* box, int code) { box->setCurrentIndex(box->findData(code)); }

template <class Record>
Record ZaZeroed() {
    Record record;
    std::memset(&record, 0, sizeof(record));
    return record;
}

}  // namespace

void CDeviceConfig::InitZeroAtmPages() {
    Ui_DeviceWndConfig& ui = *m_ui;
    ZaFillBox(ui.m_pcomboBox_zero_bitrate, ZeroChannelPageRules::BitRates());
    ZaFillBox(ui.m_pcomboBox_zero_rate, ZeroChannelPageRules::FrameRates());
    ZaFillBox(ui.m_pcomboBox_zero_mode, ZeroChannelPageRules::Modes());
    ZaFillBox(ui.m_pcomboBox_zero_dwelltime, ZeroChannelPageRules::DwellTimes());
    connect(ui.m_ppushButton_zero_settings, &QPushButton::clicked, this, &CDeviceConfig::ZeroChannelSet);
    connect(ui.m_pChkBox_zero_coding, &QCheckBox::clicked, this, &CDeviceConfig::OnZeroCodingCheckStateChanged);
    connect(ui.m_pBtnApplyZero, &QPushButton::clicked, this, &CDeviceConfig::OnClickApplyZero);

    ui.m_pcomboBox_ATM_Num->addItem(QStringLiteral("ATM1"));
    ui.m_pcomboBox_ATM_Num->setEnabled(false);
    ui.m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, ui.m_plineEdit_Port));
    ui.m_plineEdit_Port->setToolTip(tr("Port ranges from 1 to 65535."));
    connect(ui.m_pcheckBox_EnableATM, &QCheckBox::stateChanged, this, &CDeviceConfig::OnSetATMEnable);
    connect(ui.m_pcomboBox_InputMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::OnInputModeChanged);
    connect(ui.m_pcomboBox_ATM_Type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { OnATMTypeChanged(m_ui->m_pcomboBox_ATM_Type->currentText()); });
    connect(ui.m_pButton_Packet_Set, &QPushButton::clicked, this, &CDeviceConfig::OnClickPacketSet);
    connect(ui.m_pButton_Transaction_Set, &QPushButton::clicked, this, &CDeviceConfig::OnClickTransactionSet);
    connect(ui.m_pButton_Channel_Set, &QPushButton::clicked, this, &CDeviceConfig::OnClickChannelSet);
    connect(ui.m_pBtnApplyATM, &QPushButton::clicked, this, &CDeviceConfig::OnClickApplyATM);
}

// ---- zero channel ----

ZUL_BOOL CDeviceConfig::GetDeviceConfig_Zero() {
    Ui_DeviceWndConfig& ui = *m_ui;
    ui.m_pPageZeroChannel->setEnabled(false);
    m_bZeroRead = false;
    m_bZeroPreviewRead = false;
    CDevConfigUnify* hub = GetDevConfigUnify();
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (hub == nullptr) {
        return FALSE;
    }
    NET_DVR_ZEROCHANCFG zero = ZaZeroed<NET_DVR_ZEROCHANCFG>();
    if (hub->GetConfig(kZaZeroChannelId, &zero, 0) == 0) {
        if (service != nullptr) {
            service->ShowLastErrorInfo(this, tr("Get zero channel parameter fail."), true);
        }
        return FALSE;
    }
    m_bZeroRead = true;
    NET_DVR_PREVIEWCFG_V30 preview = ZaZeroed<NET_DVR_PREVIEWCFG_V30>();
    m_bZeroPreviewRead = hub->GetConfig(kZaZeroPreviewId, &preview, 0) != 0;
    if (!m_bZeroPreviewRead && service != nullptr) {
        service->ShowLastErrorInfo(this, tr("Get zero channel preview parameter fail."), true);
    }
    // The coding settings stay usable when only the split screen could not
    // be read; its controls stay disabled and its record is never written.
    ui.m_pPageZeroChannel->setEnabled(true);
    ShowDeviceInfo_Zero(zero, preview);
    for (QWidget* control :
         {static_cast<QWidget*>(ui.m_pcomboBox_zero_mode), static_cast<QWidget*>(ui.m_pcomboBox_zero_dwelltime),
          static_cast<QWidget*>(ui.m_ppushButton_zero_settings)}) {
        control->setEnabled(m_bZeroPreviewRead);
    }
    return m_bZeroPreviewRead ? TRUE : FALSE;
}

void CDeviceConfig::ShowDeviceInfo_Zero(tagNET_DVR_ZEROCHANCFG& zero, NET_DVR_PREVIEWCFG_V30& preview) {
    Ui_DeviceWndConfig& ui = *m_ui;
    const ZeroChannelPageRules::SForm form = ZeroChannelPageRules::FromRecords(zero, preview);
    ui.m_pChkBox_zero_coding->setChecked(form.coding);
    OnZeroCodingCheckStateChanged();
    ZaSelectCode(ui.m_pcomboBox_zero_bitrate, form.bitRate);
    ZaSelectCode(ui.m_pcomboBox_zero_rate, form.frameRate);
    ui.m_pcomboBox_zero_bitrate->setEnabled(form.ratesEnabled);
    ui.m_pcomboBox_zero_rate->setEnabled(form.ratesEnabled);
    ZaSelectCode(ui.m_pcomboBox_zero_mode, form.mode);
    ZaSelectCode(ui.m_pcomboBox_zero_dwelltime, form.dwell);
}

void CDeviceConfig::OnZeroCodingCheckStateChanged() {
    const bool checked = m_ui->m_pChkBox_zero_coding->isChecked();
    m_ui->m_pcomboBox_zero_bitrate->setEnabled(checked);
    m_ui->m_pcomboBox_zero_rate->setEnabled(checked);
}

void CDeviceConfig::ZeroChannelSet() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr || !m_bZeroPreviewRead) {
        return;
    }
    CZeroOrder dialog(this);
    dialog.SetTitle(tr("Channel sequence Settings"));
    dialog.m_bIPParaCfgValid = hub->GetConfig(kZaIPParaId, &dialog.m_struIPParaCfg, 0) == 1;
    hub->GetConfig(kZaZeroPreviewId, &dialog.m_struPreviewCfg, 0);
    NET_DVR_DEVICECFG_V40 device = ZaZeroed<NET_DVR_DEVICECFG_V40>();
    hub->GetConfig(kZaDeviceParametersId, &device, 0);
    dialog.m_byAnalogChanNum = device.byChanNum;
    ZeroChannelPageRules::SetDialogMode(dialog.m_struPreviewCfg, ZaBoxCode(m_ui->m_pcomboBox_zero_mode));
    dialog.ShowZeroOrderInfo();
    if (CModalSeam::ExecDialog(dialog) == 1) {
        hub->SetConfig(kZaZeroPreviewId, &dialog.m_struPreviewCfg);
    }
}

void CDeviceConfig::SetDeviceInfo_Zero() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr) {
        return;
    }
    Ui_DeviceWndConfig& ui = *m_ui;
    if (m_bZeroRead) {
        NET_DVR_ZEROCHANCFG zero = ZaZeroed<NET_DVR_ZEROCHANCFG>();
        hub->GetConfig(kZaZeroChannelId, &zero, 0);
        ZeroChannelPageRules::ApplyZero(zero, ui.m_pChkBox_zero_coding->isChecked(),
                                        ZaBoxCode(ui.m_pcomboBox_zero_bitrate), ZaBoxCode(ui.m_pcomboBox_zero_rate));
        hub->SetConfig(kZaZeroChannelId, &zero);
    }
    if (m_bZeroPreviewRead) {
        NET_DVR_PREVIEWCFG_V30 preview = ZaZeroed<NET_DVR_PREVIEWCFG_V30>();
        hub->GetConfig(kZaZeroPreviewId, &preview, 0);
        ZeroChannelPageRules::ApplyPreview(preview, ZaBoxCode(ui.m_pcomboBox_zero_mode),
                                           ZaBoxCode(ui.m_pcomboBox_zero_dwelltime));
        hub->SetConfig(kZaZeroPreviewId, &preview);
    }
}

void CDeviceConfig::SaveDeviceInfo_Zero() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr || m_basicCapability.m_software.ZeroChanNumber == 0) {
        return;
    }
    const auto save = [hub](int configId, bool read) {
        return read && hub->Changed(configId) != 0 ? hub->UpdateToDevice(configId) : 1;
    };
    // A failed coding write does not keep the split screen from being sent.
    const int coding = save(kZaZeroChannelId, m_bZeroRead);
    const int preview = save(kZaZeroPreviewId, m_bZeroPreviewRead);
    m_saveResults.at(kZeroSaveResult) = coding != 0 && preview != 0 ? 1 : 0;
}

void CDeviceConfig::OnClickApplyZero() {
    if (m_iUserID < 0 || !m_bZeroRead) {
        return;
    }
    SetDeviceInfo_Zero();
    SaveDeviceInfo_Zero();
    if (m_saveResults.at(kZeroSaveResult) == 0) {
        InformationAfterSave(FALSE, tr("ZeroCamera"));
    } else {
        InformationAfterSave(TRUE, QString());
    }
    InitSaveStatus();
}

// ---- ATM ----

NET_DVR_ATM_FRAMEFORMAT_V30 CDeviceConfig::HubATMFrame() {
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = ZaZeroed<NET_DVR_ATM_FRAMEFORMAT_V30>();
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->GetConfig(kZaATMFrameId, &frame, 0);
    }
    return frame;
}

ZUL_BOOL CDeviceConfig::GetDeviceConfig_ATM() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = ZaZeroed<NET_DVR_ATM_FRAMEFORMAT_V30>();
    m_bATMProtocolTold = false;
    m_bATMRead = hub != nullptr && hub->GetConfig(kZaATMFrameId, &frame, 0) != 0;
    if (!m_bATMRead) {
        Inform(tr("Get ATM parameter fail."));
        m_ui->m_pPageATM->setEnabled(false);
        return FALSE;
    }
    m_ui->m_pPageATM->setEnabled(true);
    ShowDeviceInfo_ATM(frame);
    return TRUE;
}

void CDeviceConfig::ShowDeviceInfo_ATM(tagNET_DVR_ATM_FRAMEFORMAT_V30& frame) {
    Ui_DeviceWndConfig& ui = *m_ui;
    ui.m_pcomboBox_ATM_Num->setCurrentIndex(0);
    ui.m_pcomboBox_ATM_Num->setEnabled(false);
    ui.m_pcheckBox_EnableATM->setChecked(frame.byEnable == 1);
    ui.m_pcomboBox_InputMode->setCurrentIndex(frame.byInputMode < ui.m_pcomboBox_InputMode->count() ? frame.byInputMode
                                                                                                    : -1);
    OnSetATMEnable();
}

void CDeviceConfig::OnSetATMEnable() {
    Ui_DeviceWndConfig& ui = *m_ui;
    if (!ui.m_pcheckBox_EnableATM->isChecked()) {
        for (QWidget* control :
             {static_cast<QWidget*>(ui.m_pcomboBox_InputMode), static_cast<QWidget*>(ui.m_pcomboBox_ATM_Type),
              static_cast<QWidget*>(ui.m_plineEdit_IP), static_cast<QWidget*>(ui.m_plineEdit_Port),
              static_cast<QWidget*>(ui.m_pButton_Packet_Set), static_cast<QWidget*>(ui.m_pButton_Transaction_Set),
              static_cast<QWidget*>(ui.m_pButton_Channel_Set)}) {
            control->setEnabled(false);
        }
        return;
    }
    ui.m_pcomboBox_InputMode->setEnabled(true);
    ui.m_pcomboBox_ATM_Type->setEnabled(true);
    const int mode = ui.m_pcomboBox_InputMode->currentIndex();
    const int shown = mode >= 0 && mode <= ATMPageRules::kSerialInterception ? mode : ATMPageRules::kSerialNetwork;
    const ATMPageRules::SModeFields fields = ATMPageRules::ModeFields(shown);
    ui.m_plineEdit_IP->setEnabled(fields.ipEnabled);
    ui.m_plineEdit_Port->setEnabled(fields.portEnabled);
    OnInputModeChanged(shown);
}

void CDeviceConfig::OnInputModeChanged(int iIndex) {
    Ui_DeviceWndConfig& ui = *m_ui;
    const NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubATMFrame();
    const ATMPageRules::SModeFields fields = ATMPageRules::ModeFields(iIndex);
    // Typed but not applied text goes: the fields follow the stored record.
    ui.m_plineEdit_IP->setText(fields.ipEnabled ? ATMPageRules::StoredAddress(frame) : QString());
    ui.m_plineEdit_IP->setEnabled(fields.ipEnabled);
    ui.m_plineEdit_Port->setText(fields.portEnabled ? ATMPageRules::StoredPort(frame) : QString());
    ui.m_plineEdit_Port->setEnabled(fields.portEnabled);
    SetATMType(iIndex >= 0 && iIndex <= ATMPageRules::kSerialInterception ? iIndex : ATMPageRules::kSerialNetwork);
}

void CDeviceConfig::SetATMType(int iIndex) {
    Ui_DeviceWndConfig& ui = *m_ui;
    ui.m_pcomboBox_ATM_Type->clear();
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr) {
        return;
    }
    // Without the lists the zeroed buffer would offer "Customize" with code 0
    // and Apply would put it over the device's protocol: the box then holds
    // the stored type alone and cannot be changed.
    auto protocols = std::make_unique<NET_DVR_ATM_PROTOCOL>();
    std::memset(protocols.get(), 0, sizeof(NET_DVR_ATM_PROTOCOL));
    const bool listed = hub->GetConfig(kZaATMProtocolId, protocols.get(), 0) != 0;
    if (!listed && !m_bATMProtocolTold) {
        m_bATMProtocolTold = true;
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowLastErrorInfoInConfig(this, tr("ATM protocol"), true, true);
        }
    }
    const NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubATMFrame();
    const std::vector<ATMPageRules::STypeItem> items =
        ATMPageRules::ShownTypes(listed ? protocols.get() : nullptr, frame, iIndex, tr("Customize"));
    for (const ATMPageRules::STypeItem& item : items) {
        ui.m_pcomboBox_ATM_Type->addItem(item.text, static_cast<uint>(item.code));
    }
    ui.m_pcomboBox_ATM_Type->setCurrentIndex(ATMPageRules::SelectedType(items, frame, iIndex));
    ui.m_pcomboBox_ATM_Type->setEnabled(listed && ui.m_pcheckBox_EnableATM->isChecked());
    OnATMTypeChanged(ui.m_pcomboBox_ATM_Type->currentText());
}

void CDeviceConfig::OnATMTypeChanged(const QString& strType) {
    Ui_DeviceWndConfig& ui = *m_ui;
    const bool custom = strType == tr("Customize") && ui.m_pcheckBox_EnableATM->isChecked();
    ui.m_pButton_Packet_Set->setEnabled(custom);
    ui.m_pButton_Transaction_Set->setEnabled(custom);
    ui.m_pButton_Channel_Set->setEnabled(custom);
}

void CDeviceConfig::OnClickPacketSet() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr || !m_bATMRead) {
        return;
    }
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubATMFrame();
    CPacketSet dialog(this);
    dialog.m_struPacketIdentify = frame.struPacketIdentify;
    dialog.m_struPacketFilter = frame.struPacketFilter;
    dialog.SetTitle(tr("Packet Analysis"));
    dialog.SetPacketInfo();
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    frame.struPacketIdentify = dialog.m_struPacketIdentify;
    frame.struPacketFilter = dialog.m_struPacketFilter;
    hub->SetConfig(kZaATMFrameId, &frame);
}

void CDeviceConfig::OnClickTransactionSet() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr || !m_bATMRead) {
        return;
    }
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubATMFrame();
    CTransactionSet dialog(this);
    dialog.SetDevConfigUnify(hub);
    dialog.m_struCardNo = frame.struCardNoPara;
    std::memcpy(dialog.m_struTradeAction, frame.struTradeActionPara, sizeof(frame.struTradeActionPara));
    dialog.m_struAmount = frame.struAmountPara;
    dialog.m_struSerialNo = frame.struSerialNoPara;
    dialog.m_struTriggerChan = frame.struTriggerChan;
    dialog.SetTitle(tr("Trading information Analysis"));
    dialog.SetInitInfo();
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    // The trigger copy is only shown there; the trigger dialog owns it.
    frame.struCardNoPara = dialog.m_struCardNo;
    std::memcpy(frame.struTradeActionPara, dialog.m_struTradeAction, sizeof(frame.struTradeActionPara));
    frame.struAmountPara = dialog.m_struAmount;
    frame.struSerialNoPara = dialog.m_struSerialNo;
    hub->SetConfig(kZaATMFrameId, &frame);
}

void CDeviceConfig::OnClickChannelSet() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr || !m_bATMRead) {
        return;
    }
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubATMFrame();
    NET_DVR_DEVICECFG_V40 device = ZaZeroed<NET_DVR_DEVICECFG_V40>();
    hub->GetConfig(kZaDeviceParametersId, &device, 0);
    CTriggerSet dialog(this);
    hub->GetConfig(kZaIPParaId, &dialog.m_struIPParaCfg, 0);
    dialog.m_struTriggerChan = frame.struTriggerChan;
    dialog.SetTitle(tr("Trigger Channel"));
    dialog.m_iAnalogChanNum = device.byChanNum;
    dialog.m_iStartChan = device.byStartChan;
    dialog.SetInitInfo();
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    frame.struTriggerChan = dialog.m_struTriggerChan;
    hub->SetConfig(kZaATMFrameId, &frame);
}

void CDeviceConfig::SetDeviceInfo_ATM() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr) {
        return;
    }
    Ui_DeviceWndConfig& ui = *m_ui;
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubATMFrame();
    std::optional<std::uint32_t> type;
    if (ui.m_pcomboBox_ATM_Type->currentIndex() >= 0) {
        type = ui.m_pcomboBox_ATM_Type->currentData().toUInt();
    }
    ATMPageRules::Apply(frame, ui.m_pcheckBox_EnableATM->isChecked(), ui.m_pcomboBox_InputMode->currentIndex(),
                        ui.m_plineEdit_IP->text(), ui.m_plineEdit_Port->text(), type);
    hub->SetConfig(kZaATMFrameId, &frame);
}

int CDeviceConfig::SaveDeviceInfo_ATM() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr || !m_bATMRead || hub->Changed(kZaATMFrameId) == 0) {
        return 0;
    }
    const int result = hub->UpdateToDevice(kZaATMFrameId);
    m_saveResults.at(kATMSaveResult) = result;
    if (result != 0) {
        m_bNeedReboot = true;
    }
    return result;
}

void CDeviceConfig::OnClickApplyATM() {
    if (m_iUserID < 0 || !m_bATMRead) {
        return;
    }
    Ui_DeviceWndConfig& ui = *m_ui;
    const int mode = ui.m_pcomboBox_InputMode->currentIndex();
    const ATMPageRules::ECheck check =
        ATMPageRules::Check(mode, ui.m_plineEdit_IP->text(), ui.m_plineEdit_Port->text());
    if (check != ATMPageRules::ECheck::Ok) {
        QLineEdit* field = check == ATMPageRules::ECheck::BadAddress ? ui.m_plineEdit_IP : ui.m_plineEdit_Port;
        if (check == ATMPageRules::ECheck::BadAddress) {
            field->setFocus(Qt::OtherFocusReason);
        }
        CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), ATMPageRules::CheckText(check), field);
        return;
    }
    SetDeviceInfo_ATM();
    SaveDeviceInfo_ATM();
    if (m_saveResults.at(kATMSaveResult) == 0) {
        InformationAfterSave(FALSE, tr("ATM"));
    } else {
        InformationAfterSave(TRUE, QString());
    }
    InitSaveStatus();
}

}  // namespace YKConfig
