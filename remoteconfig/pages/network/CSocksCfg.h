#ifndef YK_CONFIG_PAGES_NETWORK_CSOCKSCFG_H
#define YK_CONFIG_PAGES_NETWORK_CSOCKSCFG_H

#include <memory>

#include <QModelIndex>
#include <QPoint>
#include <QStringList>

#include "CBaseDlgWithBusiness.h"
#include "NetAppAbility.h"
#include "XRNetSDK.h"

class QKeyEvent;

namespace YKConfig {

class Ui_CSocksCfg;

// The SOCKS proxy page: whether the device sends its traffic through a
// SOCKS 4 or 5 proxy, the proxy and its account, and up to six local
// networks it reaches directly (config id 56). The window reads the record
// and hands it in.
class CSocksCfg : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CSocksCfg(QWidget* parent);
    ~CSocksCfg() override;

    // Copies the record into the page and shows it; null does nothing.
    // Until a record was shown Apply is off, so nothing never read is
    // written.
    void ShowSocksInfo(tagNET_DVR_SOCKS_CFG* cfg);
    // The user name and password limits from the hub's capability.
    void UpdateUIByAbility();
    // Fills the local address cells from the record's text.
    void ShowLocalAddr(QString text);
    bool CheckLocalAddr(QString entry);

    Ui_CSocksCfg* Form() const { return m_ui.get(); }
    // The local address cells, row 1 first.
    QStringList LocalAddressCells() const;
    // Where the message of a refused row (from 0) is shown, in the table's
    // coordinates: the address column's start, one row height per row.
    QPoint RowTipPoint(int row) const;

    tagNET_DVR_SOCKS_CFG m_struSocksCfg{};

public slots:
    void OnSocksStateChanged(int iState);
    void OnVersionChanged(int iIndex);
    void OnLocalAddrEditingFinished(QModelIndex miIndex);
    void OnSlotSettings();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void AddRows();

    std::unique_ptr<Ui_CSocksCfg> m_ui;
    NetAppAbility m_netAbility;
    bool m_bShown = false;
};

}  // namespace YKConfig

#endif
