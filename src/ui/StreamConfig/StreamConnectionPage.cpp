#include "StreamConfig/StreamConnectionPage.h"

#include "StreamConfig/StreamPageCombo.h"

#include <QCheckBox>
#include <QComboBox>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "ResourceModel/SMSModel.h"
#include "StreamConfig/CStreamConfigSession.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Button/CPushButton.h"
#include <QCheckBox>

using Kelo7310::CChannel;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using ConnRules = StreamConnectionRules;

namespace {
constexpr int kCopyConnection = 4;
}  // namespace

namespace {

CHandle<Kelo7310::CSMS> ConnFindServer(int key) {
    if (key == ConnRules::kNoServer) {
        return CHandle<Kelo7310::CSMS>();
    }
    return Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance()->FindSMS(static_cast<unsigned int>(key));
}

// Whether the camera and its channel still stand and the channel is on;
// a channel of type 3 needs neither a login nor its channel being on.
bool ConnCameraUsable(const CHandle<CStream>& stream, bool channelType3) {
    try {
        if (stream.Empty()) {
            return false;
        }
        if (channelType3) {
            return true;
        }
        CHandle<CChannel> channel = stream->GetChannelHandle();
        return !channel.Empty() && channel->IsEnabled();
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

}  // namespace

StreamConnectionPage::StreamConnectionPage(CStreamConfigSession& session, const Widgets& widgets, QObject* parent)
    : QObject(parent), m_w(widgets), m_session(session) {
    m_w.m_pcomboBox_Connection_Stream->clear();
    for (const ConnRules::SItem& item : ConnRules::CameraTypeItems()) {
        m_w.m_pcomboBox_Connection_Stream->addItem(item.text, item.value);
    }
    if (SMSModel* model = m_session.ServerModel()) {
        m_w.m_pSMSCBox->setModel(model);
    }
    InitConnectProtocal();
    connect(m_w.m_pSMSCBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &StreamConnectionPage::CurrentSMSChanged);
    connect(m_w.m_pcheckBox_Connection_UseSMS, &QCheckBox::toggled, m_w.m_pSMSCBox, &QWidget::setEnabled);

    m_steps.read = [this] { GetStreamConfig_Connection(); };
    m_steps.show = [this] { ShowStreamInfo_Connection(); };
    m_steps.take = [this] { SavePageConnection(); };
    m_steps.save = [this] { OnBtnSaveConnection(); };
    m_steps.changed = [this] { return m_working != m_device; };
}

int StreamConnectionPage::DeviceType() const { return m_session.devices.DeviceType(); }

void StreamConnectionPage::InitConnectProtocal() {
    QComboBox* combo = m_w.m_pcomboBox_Connection_Protocal;
    combo->clear();
    for (const ConnRules::SItem& item : ConnRules::ProtocolItems(DeviceType())) {
        combo->addItem(item.text, item.value);
    }
}

void StreamConnectionPage::GetStreamConfig_Connection() {
    const CHandle<CStream> stream = m_session.stream;
    if (!stream.Empty()) {
        try {
            const Kelo7310::tagStreamData data = stream->GetStreamData();
            m_working = ConnRules::FromCamera(data.Protocol, data.StreamType, data.SMSLSH);
        } catch (const Kelo7310::CHandleException&) {
        }
    }
    m_device = m_working;
}

void StreamConnectionPage::ShowStreamInfo_Connection() {
    const CHandle<CStream> stream = m_session.stream;
    const bool type3 = m_session.channelType3;
    if (!ConnCameraUsable(stream, type3) || (!type3 && m_session.GetUserID(stream) < 0)) {
        return;
    }
    // The server list model may be registered after the view was made.
    SMSModel* servers = m_session.ServerModel();
    if (servers != nullptr && m_w.m_pSMSCBox->model() != servers) {
        m_w.m_pSMSCBox->setModel(servers);
    }
    InitConnectProtocal();
    m_w.m_pcomboBox_Connection_Protocal->setCurrentIndex(
        m_w.m_pcomboBox_Connection_Protocal->findData(m_working.protocol));
    m_w.m_pcomboBox_Connection_Stream->setCurrentIndex(
        m_w.m_pcomboBox_Connection_Stream->findData(m_working.streamType));
    m_w.m_pcheckBox_Connection_UseSMS->setChecked(m_working.useServer != 0);
    m_w.m_pSMSCBox->setEnabled(m_working.useServer != 0);
    if (QAbstractItemModel* model = m_w.m_pSMSCBox->model()) {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(SMSModel::RoleKey).toInt() == m_working.serverKey) {
                m_w.m_pSMSCBox->setCurrentIndex(row);
                break;
            }
        }
    }
}

bool StreamConnectionPage::SavePageConnection() {
    const CHandle<CStream> stream = m_session.stream;
    const bool type3 = m_session.channelType3;
    if (!ConnCameraUsable(stream, type3) || (!type3 && m_session.GetUserID(stream) < 0)) {
        return false;
    }
    std::optional<int> key;
    if (m_w.m_pcheckBox_Connection_UseSMS->isChecked()) {
        SMSModel* model = m_session.ServerModel();
        const CHandle<Kelo7310::CSMS> server =
            model == nullptr ? CHandle<Kelo7310::CSMS>() : model->GetSMS(m_w.m_pSMSCBox->currentIndex());
        if (!server.Empty()) {
            try {
                key = static_cast<int>(server->GetLSH());
            } catch (const Kelo7310::CHandleException&) {
            }
        }
    }
    m_working = ConnRules::Collect(StreamPageCombo::CurrentValue(m_w.m_pcomboBox_Connection_Protocal),
                                   StreamPageCombo::CurrentValue(m_w.m_pcomboBox_Connection_Stream),
                                   m_w.m_pcheckBox_Connection_UseSMS->isChecked(), key);
    return true;
}

void StreamConnectionPage::OnBtnSaveConnection() {
    if (!SavePageConnection()) {
        return;
    }
    const auto protocol = static_cast<Kelo7310::tagStreamData::ProtocolType>(ConnRules::CameraProtocol(m_working));
    const CHandle<Kelo7310::CSMS> server = ConnFindServer(m_working.serverKey);
    const CHandle<CStream> stream = m_session.stream;
    try {
        stream->SetProtocolType(protocol);
        stream->SetStreamType(
            static_cast<enum Kelo7310::tagStreamData::StreamType>(ConnRules::CameraStreamType(m_working, 0)));
        stream->SetSMS(server);
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    m_device = m_working;
    m_session.SaveStreamConfigOperLog(stream, Kelo7310::tagOperationLog::StreamConnection, ConnRules::LogText());

    if (m_session.GetCopyTargets(kCopyConnection).pending) {
        // The settings live in the client: a camera the user may not
        // configure is left out, no device is asked.
        QString refused;
        for (const CHandle<CStream>& target : m_session.WritableCopyTargets(kCopyConnection, refused, m_w.window)) {
            try {
                if (target->GetChannelHandle().Empty()) {
                    continue;
                }
                const int channelType = target->GetChannelHandle()->GetChannelType();
                target->SetProtocolType(protocol);
                target->SetStreamType(static_cast<enum Kelo7310::tagStreamData::StreamType>(
                    ConnRules::CameraStreamType(m_working, channelType)));
                target->SetSMS(server);
            } catch (const Kelo7310::CHandleException&) {
                continue;
            }
            m_session.SaveStreamConfigOperLog(target, Kelo7310::tagOperationLog::StreamConnection,
                                              ConnRules::LogText());
        }
        m_session.DropCopyTargets(kCopyConnection);
    }
    if (CBusinessInterfaceMgr* service = CStreamConfigSession::Messages()) {
        service->ShowInformationAtScreenRightBottom(ConnRules::SavedText(), m_w.window, false);
    }
}

void StreamConnectionPage::CurrentSMSChanged(int) {
    if (m_session.stream.Empty() || m_working.serverKey == ConnRules::kNoServer ||
        !ConnFindServer(m_working.serverKey).Empty()) {
        return;
    }
    // The server was deleted while the page showed it: the camera is no
    // longer bound to it, nothing to ask the operator.
    m_working.serverKey = ConnRules::kNoServer;
    m_working.useServer = 0;
    m_device.serverKey = ConnRules::kNoServer;
    m_device.useServer = 0;
    m_w.m_pcheckBox_Connection_UseSMS->setChecked(false);
    m_w.m_pSMSCBox->setEnabled(false);
}
