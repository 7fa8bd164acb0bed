#include "CMovraCall.h"

#include <algorithm>
#include <functional>
#include <thread>

#include "CSimActivity.h"
#include "CSimWorld.h"

namespace movra {

CMovraCall::CMovraCall(const char* function, int port, std::string detail)
    : m_function(function), m_port(port), m_detail(std::move(detail)) {}

unsigned CMovraCall::Begin() {
    kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
    kelosim::CSimActivity::Instance().Sleep(static_cast<unsigned>(std::max(0, world.Faults().LatencyFor(m_function))));
    const unsigned error = world.Faults().TakeFailure(m_function);
    if (error != 0) {
        Finish(false, error);
    }
    return error;
}

int CMovraCall::Finish(bool ok, unsigned error) {
    kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
    simctl::CallRecord record;
    record.function = m_function;
    record.login = m_port;
    record.detail = m_detail;
    record.ok = ok;
    record.error = ok ? 0 : error;
    record.thread = std::hash<std::thread::id>()(std::this_thread::get_id());
    record.time = world.Clock().Now();
    world.Calls().Add(record);
    return ok ? 1 : 0;
}

}  // namespace movra
