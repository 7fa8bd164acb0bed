/*
 * Mirrors the changes of one map into the tree. The item observes its map from construction to
 * destruction; a notice arrives in Update, which reads the map's notify state and either renames
 * this node or walks the rows beside it, under the same parent, to change camera icons.
 */
#include "ResourceModel/CEmapItem.h"

#include "Public/CHandleException.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CStreamItem.h"

using Kelo7310::CHandle;
using Kelo7310::CObservableEmap;

CEmapItem::CEmapItem(const CHandle<Kelo7310::CEmap>& map) : m_hEmap(map) {
    setEditable(false);
    RegisterWith(m_hEmap.GetObservable());
}

// Withdraws while the handle is still held, since the map would otherwise go on notifying a
// destroyed item.
CEmapItem::~CEmapItem() { UnregisterWith(m_hEmap.GetObservable()); }

void CEmapItem::Update() {
    if (m_hEmap.Empty()) {
        return;
    }
    try {
        switch (m_hEmap->GetNotifyState()) {
            case CObservableEmap::StateRenamed:
                setText(qKelo7310::ConvertToUnicode(m_hEmap->GetEmapData().Name, false));
                break;
            case CObservableEmap::StateHotSpotAdded: {
                const CHandle<Kelo7310::CHotSpot> hotSpot = m_hEmap->GetNotifyHotSpot();
                // parent() is null while the node is not below a group; there are then no camera
                // rows to mark.
                if (hotSpot.Empty() || parent() == nullptr) {
                    break;
                }
                const CHandle<Kelo7310::CStream> camera = hotSpot->GetStreamHandle();
                for (int row = 0; row < parent()->rowCount(); ++row) {
                    auto* cameraItem = dynamic_cast<CStreamItem*>(parent()->child(row));
                    // The search does not stop at a match, so a camera listed twice in the group
                    // is marked in both rows. Rows that are no camera, this node among them, fail
                    // the cast and are passed over.
                    if (cameraItem != nullptr && cameraItem->GetStream() == camera) {
                        cameraItem->SetHotSpot(hotSpot);
                        cameraItem->setIcon(CGroupModel::Icon(CGroupModel::IconMark));
                    }
                }
                break;
            }
            // The notice is not asked which hot spot went. Each camera row whose hot spot handle
            // is empty gets its plain icon again, enabled or disabled by its channel, so rows that
            // never had a mark are merely set afresh.
            case CObservableEmap::StateHotSpotRemoved:
                for (int row = 0; parent() != nullptr && row < parent()->rowCount(); ++row) {
                    auto* cameraItem = dynamic_cast<CStreamItem*>(parent()->child(row));
                    if (cameraItem != nullptr && cameraItem->GetHotSpot().Empty() && !cameraItem->GetStream().Empty()) {
                        cameraItem->setIcon(CGroupModel::Icon(CGroupModel::IsChannelEnabled(cameraItem->GetStream())
                                                                  ? CGroupModel::IconCamera
                                                                  : CGroupModel::IconCameraDisabled));
                    }
                }
                break;
            default:
                break;
        }
    } catch (const Kelo7310::CHandleException&) {
        // The map or hot spot went meanwhile: its own removal updates the tree.
    }
}
