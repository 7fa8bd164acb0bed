#ifndef YK_CONFIG_PAGES_EVENT_IEVENTGROUPRECORDS_H
#define YK_CONFIG_PAGES_EVENT_IEVENTGROUPRECORDS_H

#include <vector>

#include "XRNetSDK.h"

namespace YKConfig {

class CDevConfigUnify;

// The batch records of one channel, one per group of 64 linked outputs and
// channels, as the linkage panel reads, edits and sends them. Groups count
// from 1; a group never read is never sent.
class IEventGroupRecords {
public:
    virtual ~IEventGroupRecords() = default;

    // The hub the records are read through and sent to.
    virtual void Bind(CDevConfigUnify* hub) = 0;
    // Forgets every record and makes room for `groups`.
    virtual void Reset(int groups) = 0;
    virtual int Count() const = 0;
    virtual bool Read(int group, const NET_DVR_CHANNEL_GROUP& condition) = 0;
    virtual bool WasRead(int group) const = 0;
    // The group's bytes as held: as read, or as last put.
    virtual std::vector<BYTE> Bytes(int group) const = 0;
    virtual void Put(int group, const std::vector<BYTE>& bytes) = 0;
    virtual bool Send(int group) = 0;
};

}  // namespace YKConfig

#endif
