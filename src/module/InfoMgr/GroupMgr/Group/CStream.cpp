#include "InfoMgr/GroupMgr/Group/CStream.h"

#include <mutex>

#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "Public/CError.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

CStream::CStream(const tagStreamData& data, const CHandle<CChannel>& channel, CGroup* host)
    : m_streamData(data), m_hChannel(channel), m_pHostGroup(host) {
    if (m_streamData.SMSLSH != -1) {
        m_hSMS = CSingleton<CSMSMgr>::Instance()->FindSMS(static_cast<unsigned int>(m_streamData.SMSLSH));
        if (m_hSMS.Empty()) {
            throw CError(4, "Database exception, the channel's SMS is not existed.", 0);
        }
    }
    RegisterWith(m_hChannel.GetObservable());
    try {
        m_hChannel->AddStream(this);
    } catch (const CHandleException&) {
    }
    if (m_streamData.SMSLSH != -1) {
        RegisterWith(m_hSMS.GetObservable());
    }
}

CStream::~CStream() {
    CChannel* channel = nullptr;
    try {
        channel = m_hChannel.CurrentLink();
    } catch (const CHandleException&) {
    }
    if (channel != nullptr && channel->IsEnabled()) {
        try {
            NotifyObservers(StateDisable);
        } catch (const CError&) {
        }
    }
    UnregisterWith(m_hChannel.GetObservable());
    if (channel != nullptr) {
        channel->RemoveStream(this);
    }
    CHandle<CSMS> sms;
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        sms = m_hSMS;
    }
    UnregisterWith(sms.GetObservable());
    ForgetLockOrder(m_lock);
}

void CStream::NotifyObservers(StateType state) { CObservableStream::NotifyObservers(state); }

bool CStream::SetName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    tagStreamData data;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        data = m_streamData;
        CopyFieldText(data.Name, name);
        if (FieldText(data.Name) == FieldText(m_streamData.Name)) {
            return true;
        }
        CStreamDataProcess::Update(data);
        m_streamData = data;
    }
    NotifyObservers(StateRenamed);
    return true;
}

template <class Value>
void CStream::SetField(Value tagStreamData::*field, Value value, StateType state) {
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        if (m_streamData.*field == value) {
            return;
        }
        tagStreamData data = m_streamData;
        data.*field = value;
        CStreamDataProcess::Update(data);
        m_streamData = data;
    }
    NotifyObservers(state);
}

void CStream::SetStreamType(enum tagStreamData::StreamType type) {
    SetField(&tagStreamData::StreamType, type, StateStreamType);
}

void CStream::SetProtocolType(tagStreamData::ProtocolType protocol) {
    SetField(&tagStreamData::Protocol, protocol, StateProtocolType);
}

void CStream::SetSMS(const CHandle<CSMS>& sms) {
    CHandle<CSMS> old;
    bool wasBound = false;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        if (sms == m_hSMS) {
            return;
        }
        tagStreamData data = m_streamData;
        int lsh = -1;
        try {
            lsh = sms.Empty() ? -1 : static_cast<int>(sms->GetLSH());
        } catch (const CHandleException&) {
        }
        data.SMSLSH = lsh;
        CStreamDataProcess::Update(data);
        m_streamData = data;
        old = m_hSMS;
        wasBound = !old.Empty();
        m_hSMS = lsh == -1 ? CHandle<CSMS>() : sms;
    }
    // Registrations change with the lock released: a server's link that is
    // notifying holds its own lock while this camera's Update takes m_lock.
    UnregisterWith(old.GetObservable());
    if (wasBound) {
        NotifyObservers(StateSMSUnbound);
    }
    if (!sms.Empty()) {
        RegisterWith(sms.GetObservable());
        NotifyObservers(StateSMSBound);
    }
}

bool CStream::SetStreamIndex(const std::string& index) {
    if (index.empty()) {
        return false;
    }
    std::unique_lock<std::shared_mutex> lock(m_lock);
    tagStreamData data = m_streamData;
    CopyFieldText(data.StreamIndex, index);
    if (FieldText(data.StreamIndex) != FieldText(m_streamData.StreamIndex)) {
        CStreamDataProcess::Update(data);
        m_streamData = data;
    }
    return true;
}

tagGroupData CStream::GetHostGroupData() const { return m_pHostGroup->GetGroupData(); }

void CStream::Update() {
    CChannel* channel = nullptr;
    try {
        channel = m_hChannel.CurrentLink();
    } catch (const CHandleException&) {
        return;
    }
    switch (channel->GetState()) {
        case CObservableChannel::StateEnable:
            NotifyObservers(StateEnable);
            return;
        case CObservableChannel::StateDisable:
            NotifyObservers(StateDisable);
            return;
        case CObservableChannel::StatePreDelete:
            NotifyObservers(StatePreDelete);
            return;
        case CObservableChannel::StateNVRAssigned:
            NotifyObservers(StateNVRAssigned);
            return;
        case CObservableChannel::StateNVRRemoved:
            NotifyObservers(StateNVRRemoved);
            return;
        case CObservableChannel::StateNVRLogout:
            NotifyObservers(StateNVRLogout);
            return;
        default:
            break;
    }
    // Not the channel: the media server's link. Only its deletion matters.
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        if (m_streamData.SMSLSH == -1 || !m_hSMS.Empty()) {
            return;
        }
        tagStreamData data = m_streamData;
        data.SMSLSH = -1;
        CStreamDataProcess::Update(data);
        m_streamData = data;
    }
    NotifyObservers(StateSMSUnbound);
}

tagStreamData CStream::GetStreamData() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_streamData;
}

unsigned int CStream::GetLSH() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return static_cast<unsigned int>(m_streamData.LSH);
}

std::string CStream::GetName() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return FieldText(m_streamData.Name);
}

unsigned int CStream::GetChannelLSH() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return static_cast<unsigned int>(m_streamData.ChannelLSH);
}

CHandle<CSMS> CStream::GetSMSHandle() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_hSMS;
}

}  // namespace Kelo7310
