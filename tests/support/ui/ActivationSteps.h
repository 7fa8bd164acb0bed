#ifndef KELO_TESTS_UI_ACTIVATIONSTEPS_H
#define KELO_TESTS_UI_ACTIVATIONSTEPS_H

#include <QCoreApplication>
#include <QLineEdit>

#include <cstdint>

#include "orbis/CActiveDeviceDialog.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Dialog/ChaseDialog.h"
#include "XRNetSDK.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"

namespace kelotest {

// Whether the simulated device takes the password of "admin" now.
inline bool CanLoginDevice(const char* address, uint16_t port, const char* password) {
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30(address, port, "admin", password, &info);
    if (login >= 0) {
        NET_DVR_Logout_V30(login);
    }
    return login >= 0;
}

inline void TypeActivationPassword(CActiveDeviceDialog& ask, const QString& password) {
    ask.findChild<QLineEdit*>("m_pPasswordLEdit")->setText(password);
    ask.findChild<QLineEdit*>("m_pPasswordVerLEdit")->setText(password);
}

// A busy dialog ends when its worker says so, at the dialog's next period
// on the held clock.
inline int WaitForBusyEnd(ChaseDialog& busy) {
    AdvanceClockUntil([&busy] { return busy.result() == QDialog::Accepted; }, 50, 30000);
    return busy.result();
}

}  // namespace kelotest

#endif
