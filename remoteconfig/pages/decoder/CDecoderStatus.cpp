#include "decoder/CDecoderStatus.h"

#include <QLineEdit>

#include "CDevConfigUnify.h"
#include "Public/GuiTextCodec.h"
#include "RecordSlot.h"
#include "YKConfigPageHelper.h"
#include "decoder/DecoderConfigRules.h"
#include "ui_DecoderStatus.h"

namespace YKConfig {

CDecoderStatus::CDecoderStatus(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DecoderStatusPage>()),
      m_device(AddSlot<SoftHardwareConfig>(-1, [this] {
          const CDevConfigUnify* hub = Context().Hub();
          return hub != nullptr && hub->GetUserID() >= 0;
      })) {
    m_ui->setupUi(GetSetUpUiWidget());
    for (QLineEdit* field :
         {m_ui->m_plineEdit_DeviceType, m_ui->m_plineEdit_ChannelNumber, m_ui->m_plineEdit_AlarmInNumber,
          m_ui->m_plineEdit_AlarmOutNumber, m_ui->m_plineEdit_SerialNumber}) {
        field->setReadOnly(true);
    }
}

CDecoderStatus::~CDecoderStatus() = default;

void CDecoderStatus::ShowDevice(const NET_DVR_DEVICECFG_V40& device) {
    ShowDeviceText(m_ui->m_plineEdit_DeviceType,
                   ConvertToUnicode(DecoderConfigRules::TypeNameBytes(device).constData(), false));
    m_ui->m_plineEdit_ChannelNumber->setText(QString::number(device.byChanNum));
    m_ui->m_plineEdit_AlarmInNumber->setText(QString::number(device.byAlarmInPortNum));
    m_ui->m_plineEdit_AlarmOutNumber->setText(QString::number(device.byAlarmOutPortNum));
    ShowDeviceText(m_ui->m_plineEdit_SerialNumber,
                   ConvertToUnicode(DecoderConfigRules::SerialNumberBytes(device).constData(), true));
    m_ui->m_plabel_Version->setText(
        DecoderConfigRules::SoftwareVersionText(device.dwSoftwareVersion, device.dwSoftwareBuildDate));
    m_ui->m_plabel_EncodeVersion->setText(
        DecoderConfigRules::EncoderVersionText(device.dwDSPSoftwareVersion, device.dwDSPSoftwareBuildDate));
    m_ui->m_plabel_PanelVersion->setText(DecoderConfigRules::PanelVersionText(device.dwPanelVersion));
    m_ui->m_plabel_HardwareVersion->setText(DecoderConfigRules::HardwareVersionText(device.dwHardwareVersion));
}

void CDecoderStatus::ShowCounts(bool shown) {
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->m_plabel_ChannelNumber), static_cast<QWidget*>(m_ui->m_plineEdit_ChannelNumber),
          static_cast<QWidget*>(m_ui->m_plabel_AlarmInNumber), static_cast<QWidget*>(m_ui->m_plineEdit_AlarmInNumber),
          static_cast<QWidget*>(m_ui->m_plabel_AlarmOutNumber),
          static_cast<QWidget*>(m_ui->m_plineEdit_AlarmOutNumber)}) {
        widget->setVisible(shown);
    }
}

void CDecoderStatus::ShowForm() { ShowDevice(m_device.Get()); }

QString CDecoderStatus::ReadFailureName() const { return tr("device parameters"); }

}  // namespace YKConfig
