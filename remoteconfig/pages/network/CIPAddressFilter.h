#ifndef YK_CONFIG_PAGES_NETWORK_CIPADDRESSFILTER_H
#define YK_CONFIG_PAGES_NETWORK_CIPADDRESSFILTER_H

#include <map>
#include <memory>

#include <QStringList>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

class QKeyEvent;

namespace YKConfig {

class Ui_CIPAddressFilter;

// The IP address filter page: the device's client address filter switch,
// whether the listed addresses are the only ones allowed or the ones
// refused, and up to 48 addresses (config id 53). Before a save that could
// lock the computer the operator works on out of the device it asks.
class CIPAddressFilter : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CIPAddressFilter(QWidget* parent);
    ~CIPAddressFilter() override;

    // Fills the camera and mode choices and the address table and shows the
    // settings of m_nChannel. The window calls it on every visit that read
    // them; until then Apply is off, so nothing never read is written.
    void InitIPFilterInfo();
    void ShowFilterIPInfo(int index);

    Ui_CIPAddressFilter* Form() const { return m_ui.get(); }
    // The address cells of the table, in row order.
    QStringList AddressCells() const;

    // The camera whose settings the page shows, and the settings loaded
    // by the window, by camera number.
    int m_nChannel = 0;
    std::map<int, tagNET_DVR_IPADDR_FILTERCFG> m_mapFilterCfg;

public slots:
    void OnEnableStateChanged();
    void OnShowFilterIPInfo(int index);
    void OnTableViewClear();
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void RefuseRow(int row, const QString& message);
    QStringList LocalAddresses() const;

    std::unique_ptr<Ui_CIPAddressFilter> m_ui;
};

}  // namespace YKConfig

#endif
