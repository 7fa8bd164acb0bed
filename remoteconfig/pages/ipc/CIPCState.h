#ifndef YK_CONFIG_PAGES_IPC_CIPCSTATE_H
#define YK_CONFIG_PAGES_IPC_CIPCSTATE_H

#include <memory>

#include <QString>

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

class QWidget;

namespace YKConfig {

class CTableView;
class Ui_CIPCState;

// The link state of every IP channel of a recorder that has one, a row per
// channel in channel order, from a state record the window read. Run
// through CModalSeam::ExecDialog; it touches no device.
class CIPCState : public CBaseDialog {
    Q_OBJECT

public:
    explicit CIPCState(QWidget* parent);
    ~CIPCState() override;

    // Keeps a copy of the whole record for ShowIPCState().
    void SetIPCErrorInfo(const NET_DVR_DIGITAL_CHANNEL_STATE& state);
    // Lists IP channel indexes 0 to 255 whose code is not 0, afresh.
    void ShowIPCState();
    // The text of a link state code; every text ends with a full stop.
    static QString GetIPCErrorInfo(int code);

    CTableView* List() const;

private:
    std::unique_ptr<Ui_CIPCState> m_ui;
    NET_DVR_DIGITAL_CHANNEL_STATE m_state{};
};

}  // namespace YKConfig

#endif
