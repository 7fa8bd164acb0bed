#ifndef YK_CONFIG_PAGES_EVENT_CEVENTGROUPSLOTS_H
#define YK_CONFIG_PAGES_EVENT_CEVENTGROUPSLOTS_H

#include <cstring>
#include <memory>
#include <vector>

#include "RecordSlot.h"
#include "event/IEventGroupRecords.h"

namespace YKConfig {

// A channel's group records as typed slots of one batch row: each group its
// own slot with its condition, so what one group read never stands in for
// another and a group whose read failed is never sent.
template <class Accessor>
class CEventGroupSlots : public IEventGroupRecords {
public:
    using Slot = CRecordSlot<Accessor>;
    using Record = typename Slot::Record;

    void Bind(CDevConfigUnify* hub) override { m_hub = hub; }

    void Reset(int groups) override {
        m_slots.clear();
        for (int group = 0; group < groups; ++group) {
            m_slots.push_back(std::make_unique<Slot>(m_hub, -1));
        }
    }
    int Count() const override { return static_cast<int>(m_slots.size()); }
    bool AnyRead() const {
        for (const auto& slot : m_slots) {
            if (slot->WasRead()) {
                return true;
            }
        }
        return false;
    }
    bool Read(int group, const NET_DVR_CHANNEL_GROUP& condition) override {
        Slot* slot = At(group);
        if (slot == nullptr) {
            return false;
        }
        slot->SetCondition(condition);
        return slot->Read().ok();
    }
    bool WasRead(int group) const override {
        const Slot* slot = At(group);
        return slot != nullptr && slot->WasRead();
    }
    std::vector<BYTE> Bytes(int group) const override {
        std::vector<BYTE> bytes(sizeof(Record), 0);
        if (const Slot* slot = At(group)) {
            std::memcpy(bytes.data(), &slot->Get(), sizeof(Record));
        }
        return bytes;
    }
    void Put(int group, const std::vector<BYTE>& bytes) override {
        Slot* slot = At(group);
        if (slot == nullptr || bytes.size() != sizeof(Record)) {
            return;
        }
        Record record;
        std::memcpy(&record, bytes.data(), sizeof(Record));
        slot->Put(record);
    }
    // Every read group goes out on a save, as the device expects each
    // group's lists again.
    bool Send(int group) override {
        Slot* slot = At(group);
        return slot != nullptr && slot->Send(true).ok();
    }

private:
    Slot* At(int group) const {
        return group >= 1 && group <= Count() ? m_slots[static_cast<size_t>(group - 1)].get() : nullptr;
    }

    CDevConfigUnify* m_hub = nullptr;
    std::vector<std::unique_ptr<Slot>> m_slots;
};

}  // namespace YKConfig

#endif
