#ifndef YK_CONFIG_PAGES_NETWORK_CSOCKSCFG_H
#define YK_CONFIG_PAGES_NETWORK_CSOCKSCFG_H

#include <memory>

#include <QModelIndex>
#include <QPoint>
#include <QStringList>

#include "CRecordPage.h"
#include "NetAppAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_CSocksCfg;

// The SOCKS proxy page: whether the device sends its traffic through a
// SOCKS 4 or 5 proxy, the proxy and its account, and up to six local
// networks it reaches directly. One record, read and saved by the page kit.
class CSocksCfg : public CRecordPage {
    Q_OBJECT

public:
    explicit CSocksCfg(QWidget* parent);
    ~CSocksCfg() override;

    // The user name and password limits from the device's capability.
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

    // The record as last read or saved; untouched until a read succeeds.
    tagNET_DVR_SOCKS_CFG m_struSocksCfg{};

public slots:
    void OnSocksStateChanged(int iState);
    void OnVersionChanged(int iIndex);
    void OnLocalAddrEditingFinished(QModelIndex miIndex);
    void OnSlotSettings() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;

private:
    void AddRows();

    std::unique_ptr<Ui_CSocksCfg> m_ui;
    NetAppAbility m_netAbility;
    CRecordSlot<SocksConfig>& m_socks;
};

}  // namespace YKConfig

#endif
