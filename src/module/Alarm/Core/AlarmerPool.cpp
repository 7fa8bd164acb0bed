#include "Alarm/Core/AlarmerPool.h"

#include <type_traits>

namespace Kelo7310 {

namespace {

// Calls visit with the command as a compile-time constant when the command
// has a body pool; false otherwise.
template <class Visit>
bool VisitPooledCommand(int command, Visit&& visit) {
    switch (command) {
        case COMM_ALARM:
            visit(std::integral_constant<int, COMM_ALARM>());
            return true;
        case COMM_ALARM_V30:
            visit(std::integral_constant<int, COMM_ALARM_V30>());
            return true;
        case COMM_ALARM_RULE:
            visit(std::integral_constant<int, COMM_ALARM_RULE>());
            return true;
        case COMM_UPLOAD_FACESNAP_RESULT:
            visit(std::integral_constant<int, COMM_UPLOAD_FACESNAP_RESULT>());
            return true;
        case COMM_ALARM_DEFOCUS:
            visit(std::integral_constant<int, COMM_ALARM_DEFOCUS>());
            return true;
        case COMM_SCENECHANGE_DETECTION_UPLOAD:
            visit(std::integral_constant<int, COMM_SCENECHANGE_DETECTION_UPLOAD>());
            return true;
        case COMM_ALARM_AUDIOEXCEPTION:
            visit(std::integral_constant<int, COMM_ALARM_AUDIOEXCEPTION>());
            return true;
        default:
            return false;
    }
}

}  // namespace

unsigned char* AlarmerPoolMallocHelper(int command, unsigned int length) {
    unsigned char* buffer = nullptr;
    const bool pooled = VisitPooledCommand(command, [&](auto pool) {
        buffer = reinterpret_cast<unsigned char*>(details::MallocImpl<decltype(pool)::value>(length));
    });
    return pooled ? buffer : new unsigned char[length];
}

bool AlarmerPoolFreeHelper(int command, unsigned char* buffer) {
    if (buffer == nullptr) {
        return false;
    }
    const bool pooled = VisitPooledCommand(command, [&](auto pool) {
        constexpr int kCommand = decltype(pool)::value;
        details::FreeImpl<kCommand>(reinterpret_cast<typename details::Int2AlarmType<kCommand>::Type*>(buffer));
    });
    if (!pooled) {
        delete[] buffer;
    }
    return true;
}

}  // namespace Kelo7310
