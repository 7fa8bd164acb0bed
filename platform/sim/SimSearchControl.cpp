#include "simctl/SimSearchControl.h"

#include "CSimRecordSearchPace.h"
#include "CSimSearchExtras.h"

namespace simctl {

namespace {
kelosim::CSimSearchExtras& ControlSearches() { return kelosim::CSimSearchExtras::Instance(); }
}  // namespace

bool SetRecordings(const std::string& deviceId, int channel, const std::vector<SearchRecord>& records) {
    return ControlSearches().SetRecordings(deviceId, channel, records);
}

bool SetRecordTags(const std::string& deviceId, int channel, const std::vector<RecordTag>& tags) {
    return ControlSearches().SetTags(deviceId, channel, tags);
}

std::vector<RecordTag> RecordTags(const std::string& deviceId, int channel) {
    return ControlSearches().Tags(deviceId, channel);
}

bool SetSmartHits(const std::string& deviceId, int channel, const std::vector<SmartHit>& hits) {
    return ControlSearches().SetSmartHits(deviceId, channel, hits);
}

bool FailSearchNext(const std::string& deviceId, int channel, int n) {
    return ControlSearches().FailNext(deviceId, channel, n);
}

bool HoldPlaybackHeader(const std::string& deviceId, int channel, bool held) {
    return ControlSearches().HoldHeader(deviceId, channel, held);
}

bool HoldPlaybackPictures(const std::string& deviceId, int channel, bool held) {
    return ControlSearches().HoldPictures(deviceId, channel, held);
}

bool HoldLaterPlaybackPictures(const std::string& deviceId, int channel, bool held) {
    return ControlSearches().HoldLaterPictures(deviceId, channel, held);
}

int PlaybackPicturesSent(const std::string& deviceId, int channel) {
    return ControlSearches().PicturesSent(deviceId, channel);
}

bool SetRecordSearchFinding(const std::string& deviceId, int channel, int answers) {
    return kelosim::CSimRecordSearchPace::Instance().SetFindingAnswers(deviceId, channel, answers);
}

bool HoldRecordSearch(const std::string& deviceId, int channel, bool held) {
    return kelosim::CSimRecordSearchPace::Instance().Hold(deviceId, channel, held);
}

int RecordSearchCallsHeld(const std::string& deviceId, int channel) {
    return kelosim::CSimRecordSearchPace::Instance().CallsHeld(deviceId, channel);
}

}  // namespace simctl
