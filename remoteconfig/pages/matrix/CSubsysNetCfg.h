#ifndef YK_CONFIG_PAGES_MATRIX_CSUBSYSNETCFG_H
#define YK_CONFIG_PAGES_MATRIX_CSUBSYSNETCFG_H

#include <memory>

#include <QString>

#include "CPageContext.h"
#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_SubsysNetCfg;

// One range of addresses on one segment, with a port, mask and gateway, for
// every board of the matrix at once. The dialog sends nothing: the NAT
// page's next Apply hands the addresses out. Save accepts only a range that
// holds every board.
class CSubsysNetCfg : public CBaseDialog {
    Q_OBJECT

public:
    explicit CSubsysNetCfg(QWidget* parent);
    ~CSubsysNetCfg() override;
    // The window's context: the matrix session and the messages; without
    // one the page has the library's.
    void SetPageContext(const CPageContext& context) { m_context = context; }

    // The boards the range must hold besides the platform's own count; the
    // opener keeps the records alive while the dialog runs.
    void SetSubsystems(const NET_DVR_ALLSUBSYSTEMINFO_V40* all) { m_pSubsystems = all; }
    // The first refused field gets the focus and its message as a tool tip.
    bool Check();

    QString m_strStartIP;
    QString m_strEndIP;
    QString m_strMask;
    QString m_strGateway;
    int m_iPort = 0;

public slots:
    void ClickOKBtn();
    void ClicknCancelBtn();
    void TextChanged(const QString& text);

private:
    CPageContext m_context;
    std::unique_ptr<Ui_SubsysNetCfg> m_ui;
    const NET_DVR_ALLSUBSYSTEMINFO_V40* m_pSubsystems = nullptr;
};

}  // namespace YKConfig

#endif
