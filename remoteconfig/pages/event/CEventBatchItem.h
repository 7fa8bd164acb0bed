#ifndef YK_CONFIG_PAGES_EVENT_CEVENTBATCHITEM_H
#define YK_CONFIG_PAGES_EVENT_CEVENTBATCHITEM_H

#include <memory>

#include "RecordSlot.h"

namespace YKConfig {

// The one batch record a detector page shows for its channel (defocus,
// audio exception). Edits go into the hub's working copy as the page makes
// them and reach the device only at a send; a record whose read failed on
// this visit is neither staged nor sent.
template <class Accessor>
class CEventBatchItem {
public:
    using Slot = CRecordSlot<Accessor>;
    using Record = typename Slot::Record;

    // A visit of the record the condition names: what an earlier visit read
    // no longer counts.
    void Visit(CDevConfigUnify* hub, const typename Slot::Row::Condition& condition) {
        m_slot = std::make_unique<Slot>(hub, -1);
        m_slot->SetCondition(condition);
    }
    // The record as the hub holds it now; `blank` and false when it cannot
    // be read.
    bool Read(Record& record, const Record& blank) {
        record = blank;
        if (m_slot == nullptr || !m_slot->Read().ok()) {
            return false;
        }
        record = m_slot->Get();
        return true;
    }
    bool WasRead() const { return m_slot != nullptr && m_slot->WasRead(); }
    bool Stage(const Record& record) {
        if (!WasRead()) {
            return false;
        }
        m_slot->Put(record);
        return m_slot->Stage();
    }
    bool Send() { return WasRead() && m_slot->Send(true).ok(); }

private:
    std::unique_ptr<Slot> m_slot;
};

}  // namespace YKConfig

#endif
