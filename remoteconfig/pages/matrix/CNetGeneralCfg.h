#ifndef YK_CONFIG_PAGES_MATRIX_CNETGENERALCFG_H
#define YK_CONFIG_PAGES_MATRIX_CNETGENERALCFG_H

#include <memory>

#include "CPageContext.h"
#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"
#include "matrix/CMatrixReadState.h"

// The form, generated in the form's own translation context.
class Ui_NetGeneral;

namespace YKConfig {

class CDevConfigUnify;

// The matrix's own general network page: its interface type, address, port,
// mask, gateway and MAC, of which address, port, mask and gateway can be
// changed, written to the matrix model and followed by a reboot question.
// The parameters are read once, when the page is made. No window places
// it; a host that does connects SignalReboot() to its reboot handling.
// GUI thread; the model's calls block it.
class CNetGeneralCfg : public CBaseDialog {
    Q_OBJECT

public:
    explicit CNetGeneralCfg(QWidget* parent);
    ~CNetGeneralCfg() override;
    // The window's context: the matrix session and the messages; without
    // one the page has the library's.
    void SetPageContext(const CPageContext& context) { m_context = context; }

    void InitUI();
    // Shows the parameters as last read or written.
    void ShowNetInfo();
    // The form's first refused field gets the focus and its message as a
    // tool tip; false then.
    bool check();
    // Kept for the host's sake; the page reaches the matrix through the
    // model alone.
    void SetDevConfigUnify(CDevConfigUnify* hub) { m_pDevConfigUnify = hub; }

    // False when the parameters could not be read: the page then writes
    // nothing, since it never knew what the other fields hold.
    bool Loaded() const { return m_read.Held(); }

signals:
    void SignalReboot();

public slots:
    void clickedApplyNetGeneral();

private:
    void TellReadFailed();

    CPageContext m_context;
    std::unique_ptr<::Ui_NetGeneral> m_ui;
    // As the matrix holds them: what was last read or written.
    NET_DVR_NETCFG_V30 m_struNetCfg;
    // What an Apply makes of the form.
    NET_DVR_NETCFG_V30 m_struNetCfgEdit;
    CDevConfigUnify* m_pDevConfigUnify = nullptr;
    CMatrixReadState m_read;
};

}  // namespace YKConfig

#endif
