/*
 * Ties a camera row to its camera. The constructor subscribes the row, Update() passes
 * notifications on to the owning model, and Detach() ends the subscription, at the latest in the
 * destructor. Until SetOwner() has been called the owner is null and notifications are dropped.
 */
#include "ResourceModel/CStreamItem.h"

#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/DeviceModel.h"
#include "ResourceModel/ResourceItemType.h"

using Kelo7310::CHandle;
using Kelo7310::CStream;

CStreamItem::CStreamItem(const CHandle<CStream>& stream) : m_hStream(stream) {
    setEditable(false);
    setData(qKelo7310::ItemStream, qKelo7310::kItemTypeRole);
    RegisterWith(m_hStream.GetObservable());
    m_bAttached = true;
    setIcon(CGroupModel::Icon(CGroupModel::IsChannelEnabled(m_hStream) ? CGroupModel::IconCamera
                                                                       : CGroupModel::IconCameraDisabled));
}

CStreamItem::~CStreamItem() { Detach(); }

// The flag is cleared before unregistering, so a second call, such as the destructor's after an
// explicit Detach(), does nothing.
void CStreamItem::Detach() {
    if (m_bAttached) {
        m_bAttached = false;
        UnregisterWith(m_hStream.GetObservable());
    }
}

void CStreamItem::Update() {
    CGroupModel* model = m_owner.load(std::memory_order_acquire);
    // An emptied camera tells nothing here: its group's removal takes the row.
    if (model != nullptr && !m_hStream.Empty()) {
        model->UpdateStream(m_hStream);
    }
}

// The tool tip alone is computed. Other roles, and a tool tip without a password mark, come from
// the item's stored data.
QVariant CStreamItem::data(int role) const {
    if (role != Qt::ToolTipRole || m_hStream.Empty()) {
        return QStandardItem::data(role);
    }
    try {
        const CHandle<Kelo7310::CDevice> device =
            Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(m_hStream->GetChannelHandle());
        if (!device.Empty()) {
            const QString why = DeviceModel::PasswordMarkTip(device);
            if (!why.isEmpty()) {
                return why;
            }
        }
    } catch (const Kelo7310::CHandleException&) {
        // A camera going away has no device to tell of.
    }
    return QStandardItem::data(role);
}
