#ifndef KELO_UI_STREAMCONFIG_STREAMCONFIGPAGERECORDS_H
#define KELO_UI_STREAMCONFIG_STREAMCONFIGPAGERECORDS_H

#include <cstddef>
#include <functional>
#include <vector>

// The device records of one settings page, each a working and a device copy
// with its read flag, held by the page and registered here so that the frame
// treats every page alike: a camera change zeroes them and marks them
// unread, the change check compares and restores only what was read, and a
// page offers Save while at least one of its records was read.
class StreamConfigPageRecords {
public:
    // `compared`: whether the change check compares the record's bytes; a
    // page that compares one its own way registers it without.
    template <class R>
    void Add(R& record, bool compared = true) {
        R* r = &record;
        m_entries.push_back({[r] { r->Reset(); }, [r] { return r->read; },
                             [r, compared] { return compared && r->NeedsWrite(); },
                             [r] {
                                 if (r->read) {
                                     r->working = r->device;
                                 }
                             },
                             [r] { r->Settle(); }});
    }

    void ResetAll();
    bool AnyRead() const;
    bool AllRead() const;
    // A read record whose working copy differs from its device copy; a
    // record whose read failed holds nothing the operator could lose.
    bool Changed() const;
    // The device copies back over the working copies of the read records.
    void Restore();
    // Each read record's working copy, as the page's untouched form gave it
    // back, becomes what an edit is measured against.
    void Settle();
    // Save stays offered while anything was read: the records that were
    // read are written, the others left alone.
    bool SaveEnabled() const { return AnyRead(); }
    size_t Count() const { return m_entries.size(); }

private:
    struct Entry {
        std::function<void()> reset;
        std::function<bool()> read;
        std::function<bool()> changed;
        std::function<void()> restore;
        std::function<void()> settle;
    };
    std::vector<Entry> m_entries;
};

#endif
