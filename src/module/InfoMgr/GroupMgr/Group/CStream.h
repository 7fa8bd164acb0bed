#ifndef KELO_MODULE_INFOMGR_GROUPMGR_GROUP_CSTREAM_H
#define KELO_MODULE_INFOMGR_GROUPMGR_GROUP_CSTREAM_H

#include <shared_mutex>
#include <string>

#include "InfoMgr/DataProcess/CGroupDataProcess.h"
#include "InfoMgr/DataProcess/CStreamDataProcess.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/Group/CObservableStream.h"
#include "InfoMgr/SMSMgr/CSMS.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"

namespace Kelo7310 {

class CGroup;

// One camera of a group: a video channel shown in that group, with its own
// name, stream type, protocol and optional stream media server, mirroring
// its row of TInfo_Stream. It follows its channel (through the channel's
// handle) and its media server, and relays what they tell it.
//
// m_lock guards the record and the server handle; it is never held while
// observers run, nor while registering with a subject.
class CStream : public CObservableStream, public CObserver {
public:
    // Built by its group only. Throws CError 4 when the stored media server
    // does not exist.
    CStream(const tagStreamData& data, const CHandle<CChannel>& channel, CGroup* host);
    ~CStream() override;
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;

    // False for an empty name; true without a write when the first 128
    // bytes are the current name.
    bool SetName(const std::string& name);
    void SetStreamType(enum tagStreamData::StreamType type);
    void SetProtocolType(tagStreamData::ProtocolType protocol);
    // Binds the server of the handle, or unbinds with an empty one; nothing
    // for the handle already bound. Replacing a server notifies 9, then 8.
    void SetSMS(const CHandle<CSMS>& sms);
    // False for an empty text; not checked for uniqueness, not notified.
    bool SetStreamIndex(const std::string& index);

    // The owning group's record (a copy: the group may be renamed meanwhile).
    tagGroupData GetHostGroupData() const;
    // Tells the observers that the camera is about to go.
    void PreDelete() { NotifyObservers(StatePreDelete); }

    void Update() override;

    tagStreamData GetStreamData() const;
    unsigned int GetLSH() const;
    std::string GetName() const;
    unsigned int GetChannelLSH() const;
    CHandle<CChannel> GetChannelHandle() const { return m_hChannel; }
    CHandle<CSMS> GetSMSHandle() const;

protected:
    void NotifyObservers(StateType state) override;

private:
    // Stores a changed value, writes the row and notifies `state`.
    template <class Value>
    void SetField(Value tagStreamData::*field, Value value, StateType state);

    tagStreamData m_streamData;
    const CHandle<CChannel> m_hChannel;
    CHandle<CSMS> m_hSMS;
    CGroup* m_pHostGroup;
    mutable std::shared_mutex m_lock;
};

}  // namespace Kelo7310

#endif
