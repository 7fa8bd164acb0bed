#ifndef KELO_UI_RESOURCEMODEL_CSTREAMITEM_H
#define KELO_UI_RESOURCEMODEL_CSTREAMITEM_H

#include <QStandardItem>

#include <atomic>

#include "InfoMgr/EmapMgr/Emap/CHotSpot.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"

class CGroupModel;

// The item of a camera row. It hears its camera on whichever thread the
// camera notifies and only hands the notification to its model; the row
// itself changes on the GUI thread.
class CStreamItem : public QStandardItem, public Kelo7310::CObserver {
public:
    explicit CStreamItem(const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    ~CStreamItem() override;

    void Update() override;
    // The tool tip of a camera whose device needs its password entered
    // again says so; asked each time, so it goes as soon as one is typed.
    QVariant data(int role = Qt::UserRole + 1) const override;

    Kelo7310::CHandle<Kelo7310::CStream> GetStream() const { return m_hStream; }
    // Set by the e-map model while the camera stands on its group's map.
    Kelo7310::CHandle<Kelo7310::CHotSpot> GetHotSpot() const { return m_hHotSpot; }
    void SetHotSpot(const Kelo7310::CHandle<Kelo7310::CHotSpot>& hotSpot) { m_hHotSpot = hotSpot; }

    // The model the item was made for. Read on notifying threads, so it is
    // kept apart from QStandardItem::model(), which the GUI thread changes
    // while it moves rows.
    void SetOwner(CGroupModel* model) { m_owner.store(model, std::memory_order_release); }
    // Stops the camera's notifications; after it returns none is running.
    void Detach();

private:
    Kelo7310::CHandle<Kelo7310::CStream> m_hStream;
    Kelo7310::CHandle<Kelo7310::CHotSpot> m_hHotSpot;
    std::atomic<CGroupModel*> m_owner{nullptr};
    bool m_bAttached = false;
};

#endif
