#ifndef YK_CONFIG_PAGES_NETWORK_CIPADDRESSFILTER_H
#define YK_CONFIG_PAGES_NETWORK_CIPADDRESSFILTER_H

#include <map>
#include <memory>

#include <QStringList>

#include "CRecordPage.h"
#include "network/CIPAddressFilterRules.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_CIPAddressFilter;

// The IP address filter page: the device's client address filter switch,
// whether the listed addresses are the only ones allowed or the ones
// refused, and up to 48 addresses. Before a save that could lock the
// computer the operator works on out of the device it asks. One record,
// read once per visit and saved by the page kit.
class CIPAddressFilter : public CRecordPage {
    Q_OBJECT

public:
    explicit CIPAddressFilter(QWidget* parent);
    ~CIPAddressFilter() override;

    // Fills the camera and mode choices and the address table and shows the
    // settings of m_nChannel; shown on every visit that read them. Until
    // then Apply is off, so nothing never read is written.
    void InitIPFilterInfo();
    void ShowFilterIPInfo(int index);

    Ui_CIPAddressFilter* Form() const { return m_ui.get(); }
    // The address cells of the table, in row order.
    QStringList AddressCells() const;

    // The camera whose settings the page shows, and the settings as last
    // read or saved, by camera number; empty until a read succeeds.
    int m_nChannel = 0;
    std::map<int, tagNET_DVR_IPADDR_FILTERCFG> m_mapFilterCfg;

public slots:
    void OnEnableStateChanged();
    void OnShowFilterIPInfo(int index);
    void OnTableViewClear();
    void SlotSettings() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;

private:
    void RefuseRow(int row, const QString& message);
    QStringList LocalAddresses() const;
    SFilterForm WidgetsForm() const;

    std::unique_ptr<Ui_CIPAddressFilter> m_ui;
    CRecordSlot<IPAddFiliterConfig>& m_filter;
    // The widgets as the last show left them.
    SFilterForm m_shown;
};

}  // namespace YKConfig

#endif
