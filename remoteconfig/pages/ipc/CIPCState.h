#ifndef YK_CONFIG_PAGES_IPC_CIPCSTATE_H
#define YK_CONFIG_PAGES_IPC_CIPCSTATE_H

#include <QString>

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

namespace YKConfig {

class CTableView;

// The link state of every IP channel of a recorder that reports a problem
// (or a connection), one row per channel, from a state record the caller
// read. Run through CModalSeam::ExecDialog; it touches no device.
class CIPCState : public CBaseDialog {
    Q_OBJECT

public:
    explicit CIPCState(QWidget* parent);

    // Keeps a copy of the record for ShowIPCState().
    void SetIPCErrorInfo(const NET_DVR_DIGITAL_CHANNEL_STATE& state);
    // Lists IP channel indexes 0 to 255 whose code is not 0.
    void ShowIPCState();
    // The text of a link state code; every text ends with a full stop.
    static QString GetIPCErrorInfo(int code);

    CTableView* List() const { return m_pList; }

private:
    NET_DVR_DIGITAL_CHANNEL_STATE m_state{};
    CTableView* m_pList = nullptr;
};

}  // namespace YKConfig

#endif
