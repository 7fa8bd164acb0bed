/*
 * Reads one camera's PTZ decoder record and protocol list, shows them in the form, and writes the
 * edited record back to that camera and to the chosen copy targets. The steps set in the
 * constructor give the outside caller its way in: read fills the record, show puts it on the
 * controls, take collects the controls into it, and save sends it. All of them share the decoder
 * record, whose read flag decides whether anything may be collected or saved.
 */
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
#include "StreamConfig/CStreamConfigSession.h"
#include "StreamConfig/StreamConfigFrameRules.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Button/CPushButton.h"
#include <QFrame>
#include <QLineEdit>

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
// The same key must go to the pending check, the target list and the drop, or a save would handle
// another page's targets.
constexpr int kCopyPtz = 3;

}  // namespace

// The five serial line combos are filled once here because their lists are fixed; the protocol
// combo depends on the camera and is filled on each show. The steps capture this page, so they
// must not be called after it is gone.
StreamPtzPage::StreamPtzPage(CStreamConfigSession& session, const Widgets& widgets, QObject* parent)
    : QObject(parent), m_w(widgets), m_session(session) {
    m_records.Add(m_decoder);
    StreamPageCombo::Fill(m_w.m_pcomboBox_PTZ_bps, PtzRules::LineItems(KELO_CORE_NS::kPtzBaudRate));
    StreamPageCombo::Fill(m_w.m_pcomboBox_PTZ_Databits, PtzRules::LineItems(KELO_CORE_NS::kPtzDataBit));
    StreamPageCombo::Fill(m_w.m_pcomboBox_PTZ_Stopbits, PtzRules::LineItems(KELO_CORE_NS::kPtzStopBit));
    StreamPageCombo::Fill(m_w.m_pcomboBox_PTZ_Parity, PtzRules::LineItems(KELO_CORE_NS::kPtzParity));
    StreamPageCombo::Fill(m_w.m_pcomboBox_PTZ_Flowcontrol, PtzRules::LineItems(KELO_CORE_NS::kPtzFlowControl));
    // The line edit is the validator's parent and deletes it with itself.
    m_w.m_plineEdit_PTZ_Address->setValidator(new CIntValidator(0, 255, m_w.m_plineEdit_PTZ_Address));
    m_w.m_plineEdit_PTZ_Address->setToolTip(PtzRules::AddressToolTip());
    // A fourth digit or a number past 255 is refused: the field says why.
    ExplainRefusedKeys(m_w.m_plineEdit_PTZ_Address);
    connect(m_w.m_pbtnPTZTest, &QAbstractButton::clicked, this, &StreamPtzPage::OnBtnPTZTestClick);

    m_steps.read = [this] { GetStreamConfig_Ptz(); };
    m_steps.show = [this] { ShowStreamInfo_Ptz(); };
    m_steps.take = [this] { SavePagePTZ(); };
    m_steps.save = [this] { OnBtnSavePTZ(); };
    m_steps.records = &m_records;
    m_steps.saveButton = m_w.m_pbtnPTZSave;
}

// Without a login it returns before touching anything, so the protocols and record of the previous
// read stay as they were. The protocol list and the decoder record are read separately, and a
// failed list does not stop the record from being read.
void StreamPtzPage::GetStreamConfig_Ptz() {
    const CHandle<CStream> stream = m_session.stream;
    const LONG login = m_session.GetUserID(stream);
    if (login < 0) {
        return;
    }
    const LONG channel = m_session.channel;
    Kelo7310::CStreamCfgBusiness business;
    std::memset(&m_protocols, 0, sizeof(m_protocols));
    const bool listed = PtzRules::ReadsChannelProtocols(m_session.devices.DeviceType())
                            ? business.GetPTZProtocolEx(login, channel, &m_protocols) >= 0
                            : business.GetPTZProtocol(login, &m_protocols) >= 0;
    if (!listed) {
        // Cleared a second time because a failed call may have left part of a list behind.
        std::memset(&m_protocols, 0, sizeof(m_protocols));
    }
    m_decoder.Reset();
    if (!m_decoder.TakeRead(business.GetPTZParameters(login, channel, &m_decoder.working) >= 0)) {
        // Zeros are no decoder settings: shown as such once, never saved.
        if (CBusinessInterfaceMgr* service = CStreamConfigSession::Messages()) {
            service->ShowInformationAtScreenRightBottom(
                StreamConfigFrameRules::NamedList(tr("Get parameters failed."), {tr("PTZ decoder")}), m_w.window,
                false);
        }
        return;
    }
    PtzRules::Read(m_decoder.working);
    m_decoder.Settle();
}

void StreamPtzPage::ShowStreamInfo_Ptz() {
    // The protocol items must be in place before the selection below, which searches the combo's
    // current items for the decoder type.
    StreamPageCombo::Fill(m_w.m_pcomboBox_PTZ_Protocol, PtzRules::ProtocolItems(m_protocols));
    const NET_DVR_DECODERCFG_V30& record = m_decoder.working;
    const auto select = [](QComboBox* combo, unsigned int value) {
        // A value missing from the combo gives index -1, which leaves the combo with nothing
        // selected instead of a wrong entry.
        combo->setCurrentIndex(combo->findData(static_cast<int>(value)));
    };
    select(m_w.m_pcomboBox_PTZ_bps, record.dwBaudRate);
    select(m_w.m_pcomboBox_PTZ_Databits, record.byDataBit);
    select(m_w.m_pcomboBox_PTZ_Stopbits, record.byStopBit);
    select(m_w.m_pcomboBox_PTZ_Parity, record.byParity);
    select(m_w.m_pcomboBox_PTZ_Flowcontrol, record.byFlowcontrol);
    select(m_w.m_pcomboBox_PTZ_Protocol, record.wDecoderType);
    m_w.m_plineEdit_PTZ_Address->setText(PtzRules::AddressText(record));
}

// Copies the controls into the working record and sends nothing. Without a successful read it
// still returns true but leaves the record alone, so zeros on the form are not taken for settings.
bool StreamPtzPage::SavePagePTZ() {
    if (!m_decoder.read) {
        return true;
    }
    PtzRules::SControls controls;
    controls.baudRate = StreamPageCombo::CurrentValue(m_w.m_pcomboBox_PTZ_bps);
    controls.dataBit = StreamPageCombo::CurrentValue(m_w.m_pcomboBox_PTZ_Databits);
    controls.stopBit = StreamPageCombo::CurrentValue(m_w.m_pcomboBox_PTZ_Stopbits);
    controls.parity = StreamPageCombo::CurrentValue(m_w.m_pcomboBox_PTZ_Parity);
    controls.flowControl = StreamPageCombo::CurrentValue(m_w.m_pcomboBox_PTZ_Flowcontrol);
    controls.protocol = StreamPageCombo::CurrentValue(m_w.m_pcomboBox_PTZ_Protocol);
    controls.address = m_w.m_plineEdit_PTZ_Address->text();
    PtzRules::Collect(controls, m_decoder.working);
    return true;
}

// Writes the shown camera first, then the copy targets, and reports both in one message. A refusal
// by the shown camera does not stop the copies, which go out all the same.
void StreamPtzPage::OnBtnSavePTZ() {
    const CHandle<CStream> stream = m_session.StreamToSave();
    if (stream.Empty()) {
        return;
    }
    const LONG login = m_session.GetUserID(stream);
    // A record that was never read would write zeros over the camera's
    // line and its preset tables.
    if (login < 0 || !m_decoder.read) {
        return;
    }
    // Collecting comes first so that the outgoing record and the copies below both carry the
    // latest edits.
    SavePagePTZ();
    Kelo7310::CStreamCfgBusiness business;
    QString failed;
    bool ok = true;
    NET_DVR_DECODERCFG_V30 decoder = m_decoder.Outgoing();
    if (business.SetPTZParameters(login, m_session.channel, &decoder) >= 0) {
        // Commit runs only once the camera has taken the record, so a refused write is not
        // recorded as saved.
        m_decoder.Commit();
        m_session.SaveStreamConfigOperLog(stream, Kelo7310::tagOperationLog::StreamPTZ, PtzRules::LogText());
    } else {
        ok = false;
        m_session.SetFailedStreamInfo(failed, stream);
    }

    if (m_session.GetCopyTargets(kCopyPtz).pending) {
        // The text may already name the shown camera, so growth, not emptiness, shows that a copy
        // failed. If it holds 12 characters here and still 12 after the loop, no copy added a
        // failure, and ok keeps the result of the first write.
        const int before = failed.size();
        for (const CHandle<CStream>& target : m_session.WritableCopyTargets(kCopyPtz, failed, m_w.window)) {
            try {
                CHandle<CChannel> channel = target->GetChannelHandle();
                if (channel.Empty()) {
                    continue;
                }
                CHandle<CDevice> device = m_session.Devices().FindDevice(channel);
                if (device.Empty()) {
                    continue;
                }
                if (!device->IsLogin()) {
                    device->Login();
                }
                // The whole working record, preset tables included, as the
                // camera shown holds it.
                NET_DVR_DECODERCFG_V30 record = m_decoder.working;
                // The user ID is fetched after the login attempt above, since a device that was
                // logged out has no usable one before it.
                if (business.SetPTZParameters(device->GetUserID(), channel->GetChannelNo(), &record) >= 0) {
                    m_session.SaveStreamConfigOperLog(target, Kelo7310::tagOperationLog::StreamPTZ,
                                                      PtzRules::LogText());
                } else {
                    m_session.SetFailedStreamInfo(failed, target);
                }
            } catch (const Kelo7310::CHandleException&) {
            }
        }
        ok = ok && failed.size() == before;
        // The targets are dropped even when some refused the record, so the next save does not
        // repeat the copy by itself.
        m_session.DropCopyTargets(kCopyPtz);
    }
    CBusinessInterfaceMgr* service = CStreamConfigSession::Messages();
    // By now the writes and their log entries are done; without the message service only the
    // notice is lost.
    if (service == nullptr) {
        return;
    }
    if (ok) {
        service->ShowInformationAtScreenRightBottom(PtzRules::SavedText(), m_w.window, false);
    } else {
        service->ShowInfoAtRightBottomANDAddEvent(PtzRules::FailedText(failed), m_w.window);
    }
}

// Places the control panel over the screen beside the preview frame and then asks for it to be
// bound. A form without a panel makes the click do nothing.
void StreamPtzPage::OnBtnPTZTestClick() {
    CPTZControlWnd* panel = m_w.ptzPanel;
    if (panel == nullptr) {
        return;
    }
    QWidget* frame = m_w.m_pFrameView;
    panel->resize(kPtzPanelWidth, kPtzPanelHeight);
    // The frame's corner is turned into screen coordinates before the panel is moved: a frame at
    // 100, 200 puts the panel at 454, 200.
    const QPoint corner = frame->mapToGlobal(QPoint(0, 0));
    panel->move(corner.x() + kPtzPanelOffset, corner.y());
    panel->show();
    // Without a running preview this binds nothing; the frame binds the
    // panel when one starts.
    emit PtzControlWanted(true);
}
