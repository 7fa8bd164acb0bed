#include "StreamClient.h"

#include <algorithm>
#include <functional>
#include <thread>

#include "CSimActivity.h"
#include "CSimWorld.h"

namespace {

// Records a call of the library in the simulated world's call log.
int StreamClientFinish(const char* function, int result) {
    kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
    simctl::CallRecord record;
    record.function = function;
    record.ok = result == 0;
    record.error = result == 0 ? 0 : static_cast<uint32_t>(-result);
    record.thread = std::hash<std::thread::id>()(std::this_thread::get_id());
    record.time = world.Clock().Now();
    world.Calls().Add(record);
    return result;
}

// An injected failure of the function, 0 when none; waits first when a
// delay was asked for.
uint32_t StreamClientBegin(const char* function) {
    kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
    kelosim::CSimActivity::Instance().Sleep(static_cast<unsigned>(std::max(0, world.Faults().LatencyFor(function))));
    return world.Faults().TakeFailure(function);
}

}  // namespace

extern "C" {

int InitStreamClientLib(void) {
    if (StreamClientBegin("InitStreamClientLib") != 0) {
        return StreamClientFinish("InitStreamClientLib", -1);
    }
    return StreamClientFinish("InitStreamClientLib", kelosim::CSimWorld::Instance().InitStreamClient());
}

int FiniStreamClientLib(void) {
    if (StreamClientBegin("FiniStreamClientLib") != 0) {
        return StreamClientFinish("FiniStreamClientLib", -1);
    }
    return StreamClientFinish("FiniStreamClientLib", kelosim::CSimWorld::Instance().FiniStreamClient());
}

}  // extern "C"
