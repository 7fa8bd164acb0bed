#ifndef KELO_UI_ALARMEVENT_CALARMINPUTPROPTY_H
#define KELO_UI_ALARMEVENT_CALARMINPUTPROPTY_H

#include <QVector>

#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

// The alarm-input list's entry of one device: the cameras of the loaded
// group that belong to it, and whether its alarm inputs are listed now.
// GUI thread only.
class CAlarmInputPropty {
public:
    explicit CAlarmInputPropty(const Kelo7310::CHandle<Kelo7310::CDevice>& device);
    virtual ~CAlarmInputPropty();

    // A camera already held (by its link) is not added again.
    void AddStream(const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    // At least one of its cameras still exists.
    bool IsExitStream() const;
    Kelo7310::CHandle<Kelo7310::CDevice> GetDevice() const { return m_hDevice; }
    bool IsListed() const { return m_bListed; }
    void SetListed(bool listed) { m_bListed = listed; }

private:
    Kelo7310::CHandle<Kelo7310::CDevice> m_hDevice;
    QVector<Kelo7310::CHandle<Kelo7310::CStream>> m_streams;
    bool m_bListed = true;
};

#endif
