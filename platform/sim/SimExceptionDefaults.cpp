#include "SimExceptionDefaults.h"

#include <algorithm>
#include <iterator>

#include "xrnetsdk/NetSdkChannelSettings.h"

namespace kelosim {

namespace {

constexpr DWORD kSimExceptionAudio = 0x2;
constexpr DWORD kSimExceptionCenter = 0x4;
constexpr int kSimExceptionDiskFull = 0;
constexpr int kSimExceptionDiskError = 1;

}  // namespace

void SimFillExceptionHandling(const SConfigContext&, int32_t, uint8_t* block) {
    auto* handling = reinterpret_cast<NET_DVR_EXCEPTION_V40*>(block);
    for (NET_DVR_HANDLEEXCEPTION_V41& entry : handling->struExceptionHandle) {
        entry.dwMaxRelAlarmOutChanNum = NET_DVR_MAX_EXCEPTION_ALARMOUT;
        std::fill(std::begin(entry.dwRelAlarmOut), std::end(entry.dwRelAlarmOut), 0xFFFFFFFFu);
    }
    handling->struExceptionHandle[kSimExceptionDiskFull].dwHandleType = kSimExceptionAudio | kSimExceptionCenter;
    handling->struExceptionHandle[kSimExceptionDiskError].dwHandleType = kSimExceptionAudio | kSimExceptionCenter;
}

}  // namespace kelosim
