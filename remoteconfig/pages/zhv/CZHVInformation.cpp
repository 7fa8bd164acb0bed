#include "zhv/CZHVInformation.h"

#include "CDevConfigUnify.h"
#include "RecordSlot.h"
#include "zhv/ZHVServerRules.h"
#include "ui_ZHVInformation.h"

namespace YKConfig {

CZHVInformation::CZHVInformation(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_ZHVInformationPage>()),
      m_device(AddSlot<SoftHardwareConfig>(-1, [this] {
          const CDevConfigUnify* hub = Context().Hub();
          return hub != nullptr && hub->GetUserID() >= 0;
      })) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_plineEdit_DeviceType->setEnabled(false);
    m_ui->m_plineEdit_ChannelNumber->setEnabled(false);
}

CZHVInformation::~CZHVInformation() = default;

void CZHVInformation::ShowDevice(const NET_DVR_DEVICECFG_V40& device) {
    m_ui->m_plineEdit_DeviceType->setText(QStringLiteral("ZHV_SERVER"));
    m_ui->m_plineEdit_ChannelNumber->setText(QString::number(device.byChanNum));
    m_ui->m_plineEdit_SerialNumber->setText(ZHVServerRules::SerialText(device));
    m_ui->m_plabel_Version->setText(ZHVServerRules::VersionText(device));
}

void CZHVInformation::ShowForm() { ShowDevice(m_device.Get()); }

QString CZHVInformation::ReadFailureName() const { return tr("device parameters"); }

}  // namespace YKConfig
