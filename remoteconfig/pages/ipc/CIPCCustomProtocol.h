#ifndef YK_CONFIG_PAGES_IPC_CIPCCUSTOMPROTOCOL_H
#define YK_CONFIG_PAGES_IPC_CIPCCUSTOMPROTOCOL_H

#include <memory>

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"
#include "ipc/CustomProtocolRules.h"

class QKeyEvent;
class QWidget;

namespace YKConfig {

class Ui_CIPCCustomProtocol;

// The recorder's sixteen custom protocols. The window copies them into
// m_struCustomPro, calls ShowCustomProInfo(), runs the dialog through
// CModalSeam::ExecDialog and, after 1, copies them back into its working
// copy; the channels page's Apply sends them. Talks to no device.
class CIPCCustomProtocol : public CBaseDialog {
    Q_OBJECT

public:
    static constexpr int kProtocols = CustomProtocolRules::kProtocols;

    explicit CIPCCustomProtocol(QWidget* parent);
    ~CIPCCustomProtocol() override;

    void ShowCustomProInfo();
    // Shows record `index` in the form; changes no record.
    void ShowCustomPro(int index);
    // Checks the form and stores it into record `index`; false after a
    // warning, with the record as it was.
    bool SaveCustomPro(int index);

    int CurrentIndex() const { return m_iCurIndex; }
    Ui_CIPCCustomProtocol* Form() const { return m_ui.get(); }

    // Both ways: the window's records in, the edited ones out after 1.
    NET_DVR_CUSTOM_PROTOCAL m_struCustomPro[kProtocols]{};

public slots:
    void InitialControls();
    void OnSlotSettings();
    void OnCustomProChanged(int iIndex);
    void OnEnableSubStream(int iState);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CustomProtocolRules::SForm FormValues() const;

    std::unique_ptr<Ui_CIPCCustomProtocol> m_ui;
    int m_iCurIndex = 0;
};

}  // namespace YKConfig

#endif
