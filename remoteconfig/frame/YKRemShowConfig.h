#ifndef YK_CONFIG_FRAME_YKREMSHOWCONFIG_H
#define YK_CONFIG_FRAME_YKREMSHOWCONFIG_H

#include "YKRemConfigApi.h"

class QWidget;

namespace YKConfig {

class CBaseDialog;
class CDecoderConfig;
class CDeviceConfig;
class CMainWindow;
class CMatrixConfig;
class CZHVServerConfig;

// The window family a device type opens, in the order the dispatch tests
// them.
enum class EWindowFamily {
    AlarmHost,        // kinds 1-3 by the request's matrix-login field
    MatrixMainPanel,  // kind 6
    MatrixEncoder,    // kind 0 with the request's matrix login and slot
    Decoder,          // kind 5
    ZHVServer,        // kind 8
    MatrixAlarm,      // kinds 1-3 by the request's alarm window field
    MatrixDecoder,    // kind 5 with the request's matrix login and slot
    Device,           // kind 0
};
EWindowFamily WindowFamilyOfType(int deviceType);

// Opens the configuration window of the login's device: reads its type,
// creates or reuses the window of its family, prepares it for the device
// and hands it back titled, parented, localised, sized and centred but not
// shown. `modal` 1 asks for the reusable modal window, 0 for a new
// non-modal one; `subWindow` 1 for a sub-window of the matrix window that
// the request's parent is. Null with the reason recorded.
CBaseDialog* ShowDeviceConfig(int loginId, tagYKRemDeviceCongfigIn* input, int modal, int subWindow);

// The preparing function of each window family; null when the window could
// not be had or its start failed.
CDeviceConfig* ShowDeviceConfig(int loginId, char* userName, int matrixLoginId, int slot, QWidget* parent, int modal,
                                int subWindow);
CDecoderConfig* ShowDecoderConfig(int loginId, char* userName, int matrixLoginId, int slot, QWidget* parent, int modal,
                                  int subWindow);
CMainWindow* ShowAlarmDeviceConfig(int windowKind, int loginId, char* userName, int, int, QWidget* parent, int modal,
                                   int);
CMainWindow* ShowAlarmDeviceConfig(int windowKind, int loginId, char* userName, QWidget* parent, int modal);
CMatrixConfig* ShowMatrixConfig(int loginId, QWidget* parent, int modal);
CZHVServerConfig* ShowZHVServerConfig(int loginId, QWidget* parent, int modal);

// Closes the window with the handle after a configuration action and tells
// the host (`reason` a YK_REM_MSGTYPE_ENUM value). A matrix sub-window tells
// its matrix window instead: 1 then, else 0.
int CloseAfterConfig(int handle, int reason);
// One message to the host's message callback, when one is set; the handle
// goes unchanged (0 for the modal window).
void CallBackMsg(int loginId, int handle, YK_REM_MSGTYPE_ENUM type, void* data, unsigned int length);

}  // namespace YKConfig

#endif
