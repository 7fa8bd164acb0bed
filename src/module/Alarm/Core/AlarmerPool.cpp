#include "Alarm/Core/AlarmerPool.h"

namespace Kelo7310 {

namespace {

template <int N>
unsigned char* TakeBody(unsigned int length) {
    return reinterpret_cast<unsigned char*>(details::MallocImpl<N>(length));
}

template <int N>
bool GiveBody(unsigned char* buffer) {
    return details::FreeImpl<N>(reinterpret_cast<typename details::Int2AlarmType<N>::Type*>(buffer));
}

}  // namespace

unsigned char* AlarmerPoolMallocHelper(int command, unsigned int length) {
    switch (command) {
        case COMM_ALARM:
            return TakeBody<COMM_ALARM>(length);
        case COMM_ALARM_V30:
            return TakeBody<COMM_ALARM_V30>(length);
        case COMM_ALARM_RULE:
            return TakeBody<COMM_ALARM_RULE>(length);
        case COMM_UPLOAD_FACESNAP_RESULT:
            return TakeBody<COMM_UPLOAD_FACESNAP_RESULT>(length);
        case COMM_ALARM_DEFOCUS:
            return TakeBody<COMM_ALARM_DEFOCUS>(length);
        case COMM_SCENECHANGE_DETECTION_UPLOAD:
            return TakeBody<COMM_SCENECHANGE_DETECTION_UPLOAD>(length);
        case COMM_ALARM_AUDIOEXCEPTION:
            return TakeBody<COMM_ALARM_AUDIOEXCEPTION>(length);
        default:
            return new unsigned char[length];
    }
}

bool AlarmerPoolFreeHelper(int command, unsigned char* buffer) {
    if (buffer == nullptr) {
        return false;
    }
    switch (command) {
        case COMM_ALARM:
            return GiveBody<COMM_ALARM>(buffer);
        case COMM_ALARM_V30:
            return GiveBody<COMM_ALARM_V30>(buffer);
        case COMM_ALARM_RULE:
            return GiveBody<COMM_ALARM_RULE>(buffer);
        case COMM_UPLOAD_FACESNAP_RESULT:
            return GiveBody<COMM_UPLOAD_FACESNAP_RESULT>(buffer);
        case COMM_ALARM_DEFOCUS:
            return GiveBody<COMM_ALARM_DEFOCUS>(buffer);
        case COMM_SCENECHANGE_DETECTION_UPLOAD:
            return GiveBody<COMM_SCENECHANGE_DETECTION_UPLOAD>(buffer);
        case COMM_ALARM_AUDIOEXCEPTION:
            return GiveBody<COMM_ALARM_AUDIOEXCEPTION>(buffer);
        default:
            delete[] buffer;
            return true;
    }
}

}  // namespace Kelo7310
