/*
 * Control of what the simulated devices' searches find: exact lists of
 * recordings, tags and smart-search hits per channel in place of the seeded
 * ones, broken searches, and playbacks that never send their header. Part
 * of the simctl control API (SimControl.h); simctl::Reset() clears all of
 * this.
 */
#ifndef SIMCTL_SIMSEARCHCONTROL_H
#define SIMCTL_SIMSEARCHCONTROL_H

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "SimControl.h"

namespace simctl {

struct SearchRecord {
    time_t begin = 0;
    time_t end = 0;
    // 0 continuous, 1 motion, 2 alarm, ...; with a card number, a type of an
    // ATM recorder's card set (2 approach, 3 cash out, 4 cash in, ...).
    int type = 0;
    std::string fileName;
    uint32_t size = 0;
    // The bank card of an ATM recorder's recording; empty: none. A search
    // that asks for a card number finds only that card's recordings.
    std::string cardNumber;
    bool locked = false;  // locked on the device
};

struct RecordTag {
    time_t time = 0;
    std::string name;
    std::string identifier;
};

struct SmartHit {
    time_t begin = 0;
    time_t end = 0;
};

// The channel's recordings are exactly these, in this order, whatever the
// device's clock says: record searches (also a storage server's search for
// the camera it records on that channel) hand them out, and playbacks play
// them. An empty list goes back to the seeded recordings.
SIMCTL_API bool SetRecordings(const std::string& deviceId, int channel, const std::vector<SearchRecord>& records);
// The channel's tags (none unless set or added by a client).
SIMCTL_API bool SetRecordTags(const std::string& deviceId, int channel, const std::vector<RecordTag>& tags);
SIMCTL_API std::vector<RecordTag> RecordTags(const std::string& deviceId, int channel);
// What the smart search finds there, whatever the area; without it, the
// channel's motion recordings.
SIMCTL_API bool SetSmartHits(const std::string& deviceId, int channel, const std::vector<SmartHit>& hits);
// Counting the next calls of every search of the channel (records, tags,
// smart) opened from now on, all passes together, the n-th answers 1004
// (once).
SIMCTL_API bool FailSearchNext(const std::string& deviceId, int channel, int n);
// Playbacks of the channel opened while held answer but send nothing.
SIMCTL_API bool HoldPlaybackHeader(const std::string& deviceId, int channel, bool held);
// Playbacks of the channel send their stream header but no pictures while
// held, as a device slow to deliver after it answered: a player has opened
// the stream and shows nothing yet.
SIMCTL_API bool HoldPlaybackPictures(const std::string& deviceId, int channel, bool held);
// As HoldPlaybackPictures, but only for the playbacks of the channel opened
// from now on: those already sending go on, so that a download's next file
// can be caught running while the one before it ends.
SIMCTL_API bool HoldLaterPlaybackPictures(const std::string& deviceId, int channel, bool held);
// Pictures the playbacks of the channel have handed to their takers so far
// (each counted once its taker has returned).
SIMCTL_API int PlaybackPicturesSent(const std::string& deviceId, int channel);

// Record searches of the channel opened from now on answer "still
// searching" this many times (at least 1, the default) before their first
// record.
SIMCTL_API bool SetRecordSearchFinding(const std::string& deviceId, int channel, int answers);
// While held, every next call of a record search of the channel waits
// inside the call until the hold is released, as a server slow between two
// answers. simctl::Reset() releases it too.
SIMCTL_API bool HoldRecordSearch(const std::string& deviceId, int channel, bool held);
// The next calls of the channel's record searches waiting in a hold now.
SIMCTL_API int RecordSearchCallsHeld(const std::string& deviceId, int channel);

}  // namespace simctl

#endif  // SIMCTL_SIMSEARCHCONTROL_H
