/*
 * XRNetSDK: the network device SDK (functions NET_DVR_*). The records and
 * calls are split by topic under xrnetsdk/; callers include this header.
 */
#ifndef XRNETSDK_H
#define XRNETSDK_H

#include "xrnetsdk/NetSdkTypes.h"
#include "xrnetsdk/NetSdkIpParam.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkConfig.h"
#include "xrnetsdk/NetSdkDevice.h"
#include "xrnetsdk/NetSdkUser.h"
#include "xrnetsdk/NetSdkCompression.h"
#include "xrnetsdk/NetSdkWorkState.h"
#include "xrnetsdk/NetSdkStream.h"
#include "xrnetsdk/NetSdkRecordSearch.h"
#include "xrnetsdk/NetSdkEventSearch.h"
#include "xrnetsdk/NetSdkChannelCfg.h"
#include "xrnetsdk/NetSdkVoice.h"
#include "xrnetsdk/NetSdkPtz.h"
#include "xrnetsdk/NetSdkCapture.h"
#include "xrnetsdk/NetSdkAbility.h"
#include "xrnetsdk/NetSdkAlarm.h"
#include "xrnetsdk/NetSdkChannelSettings.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"
#include "xrnetsdk/NetSdkDeviceOps.h"
#include "xrnetsdk/NetSdkRemoteConfig.h"
#include "xrnetsdk/NetSdkBatchConfig.h"
#include "xrnetsdk/NetSdkStdConfig.h"
#include "xrnetsdk/NetSdkStorage.h"
#include "xrnetsdk/NetSdkAlarmInV40.h"
#include "xrnetsdk/NetSdkUserV40.h"
#include "xrnetsdk/NetSdkCameraSettings.h"
#include "xrnetsdk/NetSdkLogo.h"
#include "xrnetsdk/NetSdkLog.h"
#include "xrnetsdk/NetSdkBackup.h"
#include "xrnetsdk/NetSdkMatrix.h"
#include "xrnetsdk/NetSdkConfigFile.h"
#include "xrnetsdk/NetSdkTransfer.h"
#include "xrnetsdk/NetSdkAdditionalLib.h"
#include "xrnetsdk/NetSdkLocalConfig.h"
#include "xrnetsdk/NetSdkLens.h"
#include "xrnetsdk/NetSdkActivate.h"
#include "xrnetsdk/NetSdkNetworkFlow.h"
#include "xrnetsdk/NetSdkAlarmHost.h"

#endif /* XRNETSDK_H */
