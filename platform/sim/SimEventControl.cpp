#include "simctl/SimEventControl.h"

#include "CSimEventSearch.h"

namespace simctl {

bool SetEvents(const std::string& deviceId, const std::vector<SearchEvent>& events) {
    return kelosim::CSimEventSearch::Instance().SetEvents(deviceId, events);
}

}  // namespace simctl
