#ifndef KELO_MODULE_INFOMGR_EMAPMGR_EMAP_COBSERVABLEEMAP_H
#define KELO_MODULE_INFOMGR_EMAPMGR_EMAP_COBSERVABLEEMAP_H

#include "Public/CBaseErrorCode.h"
#include "Public/CHandle.h"
#include "Public/CObservable.h"
#include "Public/CPublishedValue.h"

namespace Kelo7310 {

class CHotSpot;
class CHotZone;

// An e-map as a subject: while it notifies, observers read the state and,
// for an added hot spot or region, its handle; otherwise the state is
// StateNone and the handles are empty.
class CObservableEmap : public CObservable, public CBaseErrorCode {
public:
    enum StateType : int {
        StateNone = 0,
        StateRenamed = 1,
        StateHotSpotAdded = 2,
        StateHotSpotRemoved = 3,
        StateHotZoneAdded = 4,
        StateHotZoneRemoved = 5,
    };

    StateType GetNotifyState() const { return m_state.Get(); }
    CHandle<CHotSpot> GetNotifyHotSpot() const;
    CHandle<CHotZone> GetNotifyHotZone() const;

protected:
    void NotifyObservers(StateType state);
    void NotifyObservers(StateType state, const CHandle<CHotSpot>& hotSpot);
    void NotifyObservers(StateType state, const CHandle<CHotZone>& hotZone);

private:
    CPublishedValue<StateType> m_state{StateNone};
    CPublishedValue<const CHandle<CHotSpot>*> m_pNotifyHotSpot{nullptr};
    CPublishedValue<const CHandle<CHotZone>*> m_pNotifyHotZone{nullptr};
};

}  // namespace Kelo7310

#endif
