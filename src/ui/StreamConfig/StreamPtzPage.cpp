#include "StreamConfig/StreamPtzPage.h"

#include "StreamConfig/StreamPageCombo.h"

#include <cstring>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DeviceConfig/CStreamCfgBusiness.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "PTZ/CPTZControlWnd.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/RefusedKeyTip.h"
#include "StreamConfig/CStreamConfig.h"
#include "ui_CStreamConfigClass.h"

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using PtzRules = StreamPtzPageRules;

namespace {

// The panel sits beside the preview, clear of the picture.
constexpr int kPtzPanelWidth = 205;
constexpr int kPtzPanelHeight = 390;
constexpr int kPtzPanelOffset = 354;
constexpr int kCopyPtz = 3;

}  // namespace

StreamPtzPage::StreamPtzPage(CStreamConfig* view) : QObject(view), m_view(view) {
    m_records.Add(m_decoder);
    KeloUiForMac::Ui_CStreamConfigClass* ui = view->Form();
    StreamPageCombo::Fill(ui->m_pcomboBox_PTZ_bps, PtzRules::LineItems(KELO_CORE_NS::kPtzBaudRate));
    StreamPageCombo::Fill(ui->m_pcomboBox_PTZ_Databits, PtzRules::LineItems(KELO_CORE_NS::kPtzDataBit));
    StreamPageCombo::Fill(ui->m_pcomboBox_PTZ_Stopbits, PtzRules::LineItems(KELO_CORE_NS::kPtzStopBit));
    StreamPageCombo::Fill(ui->m_pcomboBox_PTZ_Parity, PtzRules::LineItems(KELO_CORE_NS::kPtzParity));
    StreamPageCombo::Fill(ui->m_pcomboBox_PTZ_Flowcontrol, PtzRules::LineItems(KELO_CORE_NS::kPtzFlowControl));
    ui->m_plineEdit_PTZ_Address->setValidator(new CIntValidator(0, 255, ui->m_plineEdit_PTZ_Address));
    ui->m_plineEdit_PTZ_Address->setToolTip(PtzRules::AddressToolTip());
    // A fourth digit or a number past 255 is refused: the field says why.
    ExplainRefusedKeys(ui->m_plineEdit_PTZ_Address);
    connect(ui->m_pbtnPTZSave, &QAbstractButton::clicked, this, &StreamPtzPage::OnBtnSavePTZ);
    connect(ui->m_pbtnPTZTest, &QAbstractButton::clicked, this, &StreamPtzPage::OnBtnPTZTestClick);

    CStreamConfig::PageSteps steps;
    steps.read = [this] { GetStreamConfig_Ptz(); };
    steps.show = [this] { ShowStreamInfo_Ptz(); };
    steps.take = [this] { SavePagePTZ(); };
    steps.save = [this] { OnBtnSavePTZ(); };
    steps.records = &m_records;
    steps.saveButton = ui->m_pbtnPTZSave;
    view->SetPageSteps(StreamConfigFrameRules::PagePTZ, steps);
}

void StreamPtzPage::GetStreamConfig_Ptz() {
    const CHandle<CStream> stream = m_view->GetCurrentStream();
    const LONG login = m_view->GetUserID(stream);
    if (login < 0) {
        return;
    }
    const LONG channel = m_view->m_iChannelNo;
    Kelo7310::CStreamCfgBusiness business;
    std::memset(&m_protocols, 0, sizeof(m_protocols));
    const bool listed = PtzRules::ReadsChannelProtocols(m_view->DeviceRecords().DeviceType())
                            ? business.GetPTZProtocolEx(login, channel, &m_protocols) >= 0
                            : business.GetPTZProtocol(login, &m_protocols) >= 0;
    if (!listed) {
        std::memset(&m_protocols, 0, sizeof(m_protocols));
    }
    m_decoder.Reset();
    if (!m_decoder.TakeRead(business.GetPTZParameters(login, channel, &m_decoder.working) >= 0)) {
        // Zeros are no decoder settings: shown as such once, never saved.
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInformationAtScreenRightBottom(
                StreamConfigFrameRules::NamedList(tr("Get parameters failed."), {tr("PTZ decoder")}), m_view, false);
        }
        return;
    }
    PtzRules::Read(m_decoder.working);
    m_decoder.Settle();
}

void StreamPtzPage::ShowStreamInfo_Ptz() {
    KeloUiForMac::Ui_CStreamConfigClass* ui = m_view->Form();
    StreamPageCombo::Fill(ui->m_pcomboBox_PTZ_Protocol, PtzRules::ProtocolItems(m_protocols));
    const NET_DVR_DECODERCFG_V30& record = m_decoder.working;
    const auto select = [](QComboBox* combo, unsigned int value) {
        combo->setCurrentIndex(combo->findData(static_cast<int>(value)));
    };
    select(ui->m_pcomboBox_PTZ_bps, record.dwBaudRate);
    select(ui->m_pcomboBox_PTZ_Databits, record.byDataBit);
    select(ui->m_pcomboBox_PTZ_Stopbits, record.byStopBit);
    select(ui->m_pcomboBox_PTZ_Parity, record.byParity);
    select(ui->m_pcomboBox_PTZ_Flowcontrol, record.byFlowcontrol);
    select(ui->m_pcomboBox_PTZ_Protocol, record.wDecoderType);
    ui->m_plineEdit_PTZ_Address->setText(PtzRules::AddressText(record));
}

bool StreamPtzPage::SavePagePTZ() {
    if (!m_decoder.read) {
        return true;
    }
    KeloUiForMac::Ui_CStreamConfigClass* ui = m_view->Form();
    PtzRules::SControls controls;
    controls.baudRate = StreamPageCombo::CurrentValue(ui->m_pcomboBox_PTZ_bps);
    controls.dataBit = StreamPageCombo::CurrentValue(ui->m_pcomboBox_PTZ_Databits);
    controls.stopBit = StreamPageCombo::CurrentValue(ui->m_pcomboBox_PTZ_Stopbits);
    controls.parity = StreamPageCombo::CurrentValue(ui->m_pcomboBox_PTZ_Parity);
    controls.flowControl = StreamPageCombo::CurrentValue(ui->m_pcomboBox_PTZ_Flowcontrol);
    controls.protocol = StreamPageCombo::CurrentValue(ui->m_pcomboBox_PTZ_Protocol);
    controls.address = ui->m_plineEdit_PTZ_Address->text();
    PtzRules::Collect(controls, m_decoder.working);
    return true;
}

void StreamPtzPage::OnBtnSavePTZ() {
    const CHandle<CStream> stream = m_view->StreamToSave();
    if (stream.Empty()) {
        return;
    }
    const LONG login = m_view->GetUserID(stream);
    // A record that was never read would write zeros over the camera's
    // line and its preset tables.
    if (login < 0 || !m_decoder.read) {
        return;
    }
    SavePagePTZ();
    Kelo7310::CStreamCfgBusiness business;
    QString failed;
    bool ok = true;
    NET_DVR_DECODERCFG_V30 decoder = m_decoder.Outgoing();
    if (business.SetPTZParameters(login, m_view->m_iChannelNo, &decoder) >= 0) {
        m_decoder.Commit();
        m_view->SaveStreamConfigOperLog(stream, Kelo7310::tagOperationLog::StreamPTZ, PtzRules::LogText());
    } else {
        ok = false;
        m_view->SetFailedStreamInfo(failed, stream);
    }

    if (m_view->GetCopyTargets(kCopyPtz).pending) {
        const int before = failed.size();
        for (const CHandle<CStream>& target : m_view->WritableCopyTargets(kCopyPtz, failed)) {
            try {
                CHandle<CChannel> channel = target->GetChannelHandle();
                if (channel.Empty()) {
                    continue;
                }
                CHandle<CDevice> device = Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(channel);
                if (device.Empty()) {
                    continue;
                }
                if (!device->IsLogin()) {
                    device->Login();
                }
                // The whole working record, preset tables included, as the
                // camera shown holds it.
                NET_DVR_DECODERCFG_V30 record = m_decoder.working;
                if (business.SetPTZParameters(device->GetUserID(), channel->GetChannelNo(), &record) >= 0) {
                    m_view->SaveStreamConfigOperLog(target, Kelo7310::tagOperationLog::StreamPTZ, PtzRules::LogText());
                } else {
                    m_view->SetFailedStreamInfo(failed, target);
                }
            } catch (const Kelo7310::CHandleException&) {
            }
        }
        ok = ok && failed.size() == before;
        m_view->m_copyTargets[kCopyPtz] = CStreamConfig::CopyTargets();
    }
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (service == nullptr) {
        return;
    }
    if (ok) {
        service->ShowInformationAtScreenRightBottom(PtzRules::SavedText(), m_view, false);
    } else {
        service->ShowInfoAtRightBottomANDAddEvent(PtzRules::FailedText(failed), m_view);
    }
}

void StreamPtzPage::OnBtnPTZTestClick() {
    CPTZControlWnd* panel = m_view->m_pPtzControlWnd;
    if (panel == nullptr) {
        return;
    }
    QWidget* frame = m_view->Form()->m_pFrameView;
    panel->resize(kPtzPanelWidth, kPtzPanelHeight);
    const QPoint corner = frame->mapToGlobal(QPoint(0, 0));
    panel->move(corner.x() + kPtzPanelOffset, corner.y());
    panel->show();
    // Without a running preview this binds nothing; the frame binds the
    // panel when one starts.
    m_view->ConnectPtzControl(true);
}
