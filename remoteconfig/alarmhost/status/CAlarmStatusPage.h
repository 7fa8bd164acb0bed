#ifndef YK_CONFIG_ALARMHOST_STATUS_CALARMSTATUSPAGE_H
#define YK_CONFIG_ALARMHOST_STATUS_CALARMSTATUSPAGE_H

#include <QStringList>

#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "CContextPage.h"
#include "integrated/AlarmHostStatusRecords.h"

namespace YKConfig {

class CAlarmDeviceAbilityHelper;
class CAlarmDeviceIntegratedStatus;
class CTableView;
class Ui_StatusUI;

// What the alarm panel's status pages share: the status form in the
// dialog's content, the hub's status reader (taken on first use, never
// owned) and a read on every showing and every "Refresh", never on a
// timer, since the table shows one moment the operator asked for. A page
// keeps no record of its own and writes nothing, so it stands on the
// context page. GUI thread only.
class CAlarmStatusPage : public CContextPage {
    Q_OBJECT

public:
    explicit CAlarmStatusPage(QWidget* parent);
    ~CAlarmStatusPage() override;

    // Reads anew; always true, so the window always enables the page.
    bool ShowWnd() override;

protected:
    virtual void ShowStatus() = 0;
    // What a failed read names.
    virtual QString StatusName() const = 0;

    // The zone, trigger, siren and battery pages choose nothing.
    void HideChannelRows();
    Ui_StatusUI& Form() { return *m_ui; }
    CTableView* Table() const;
    // Null without a hub.
    CAlarmDeviceIntegratedStatus* StatusReader();
    CAlarmDeviceAbilityHelper* Abilities() const;

    // Empties the table and reads the kind's block into `block` (zeroed
    // first); then the rows `rowsOf(bytes, written)` makes of it. A read
    // the panel refused leaves the table empty under its headings and is
    // told once, so the empty table is not taken for a panel with nothing
    // to show; the operator reads again with "Refresh".
    template <class Block, class RowsOf>
    void ShowBlock(EnumStatusTypeID kind, Block& block, RowsOf rowsOf) {
        static_assert(std::is_trivially_copyable<Block>::value, "status blocks are plain SDK blocks");
        std::memset(&block, 0, sizeof(block));
        tagStruGetStatusParam request{0, 0, &block, 0};
        if (ReadStatus(kind, request)) {
            ShowRows(rowsOf(reinterpret_cast<const unsigned char*>(&block), request.dwOutputLen));
        }
    }
    // Empties the table and reads; false when nothing came back (told) or
    // there is no reader.
    bool ReadStatus(EnumStatusTypeID kind, tagStruGetStatusParam& request);
    // Rows replace what the table held; the headings stay.
    void ShowRows(const std::vector<QStringList>& rows);

private slots:
    void OnRefresh();

private:
    std::unique_ptr<Ui_StatusUI> m_ui;
    CAlarmDeviceIntegratedStatus* m_pStatus = nullptr;  // the hub's
};

}  // namespace YKConfig

#endif
