#include "Alarm/Core/CAlarmAppLog.h"

#include "Alarm/Core/CAlarmCenter.h"
#include "InfoMgr/DataProcess/CAlarmLogDataProcess.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"

namespace Kelo7310 {

CAlarmAppLog::~CAlarmAppLog() {
    if (IsRegistered()) {
        CSingleton<CAlarmCenter>::Instance()->UnregisterListener(this);
    }
}

void CAlarmAppLog::Receive(const CAlarmInfo* alarm) {
    tagUserData user;
    user.LSH = 0xFFFFFFFFu;
    if (!CSingleton<CUserMgr>::Instance()->GetCurrentUserData(user)) {
        return;
    }
    const unsigned int none = 0xFFFFFFFFu;
    unsigned int device = none;
    unsigned int channel = none;
    unsigned int nvr = none;
    unsigned int decoder = none;
    switch (alarm->GetSource()) {
        case CAlarmInfo::Device:
            device = alarm->GetDeviceLSH();
            channel = alarm->GetChannelLSH();
            break;
        case CAlarmInfo::NVR:
            nvr = alarm->GetDeviceLSH();
            channel = alarm->GetChannelLSH();
            break;
        case CAlarmInfo::Decoder:
            decoder = alarm->GetDeviceLSH();
            channel = alarm->GetChannelLSH();
            break;
    }
    CSingleton<CLocalLogMgr>::Instance()->AddAlarmLog(device, channel, nvr, decoder, alarm->GetAlarmTime(),
                                                      static_cast<tagALarmLog::LogType>(alarm->GetAlarmType()),
                                                      alarm->GetContent(), alarm->GetDetail(), user.LSH);
}

}  // namespace Kelo7310
