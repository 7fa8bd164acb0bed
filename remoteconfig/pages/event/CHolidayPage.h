#ifndef YK_CONFIG_PAGES_EVENT_CHOLIDAYPAGE_H
#define YK_CONFIG_PAGES_EVENT_CHOLIDAYPAGE_H

#include <functional>

#include "CRecordPage.h"
#include "RecordSlot.h"

class QModelIndex;
class QPushButton;
class QWidget;

namespace YKConfig {

class CHolidayTempModel;
class CTableView;

// The device window's holiday page: the device's table of 32 holidays
// (its holiday record) in the holiday model, made on the first visit, each row
// edited in the holiday dialog. A table that could not be read is never
// sent: Apply would clear the device's holidays with whatever the model
// held. It stands in the window's stack in place of the form's page.
class CHolidayPage : public CRecordPage {
    Q_OBJECT

public:
    // What the window decides around the page's save.
    struct SHost {
        // Whether the table may go to the device (a login, a type that
        // keeps holidays); a save it refuses sends nothing and succeeds.
        std::function<bool()> offered;
        // The outcome of a save, reported as every save of the window's own
        // pages is.
        std::function<void(bool success)> saved;
    };

    // The model and the dialogs are the window's children; the page takes
    // the form's page widget into itself.
    CHolidayPage(QWidget* window, QWidget* formPage, CTableView* table, QPushButton* apply, SHost host);
    ~CHolidayPage() override;

    // Makes the model on the first visit, then reads and shows the table;
    // false when the model cannot be made or the table not read.
    bool ShowWnd() override;
    // Opens the edit dialog for the index's row.
    void Edit(const QModelIndex& index);

    // Null until the page was first shown.
    CHolidayTempModel* Model() const { return m_model; }

public slots:
    void OnClickApplyHoliday() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override { return tr("holiday parameters"); }
    QPushButton* ApplyButton() override { return m_apply; }
    SPageSent SendSlots() override;
    bool AfterSend(bool) override { return true; }
    // A device refusing the table is told like any failed read.
    bool ReportsLackingAsFailure() const override { return true; }

private:
    QWidget* m_window;
    CTableView* m_table;
    QPushButton* m_apply;
    SHost m_host;
    CHolidayTempModel* m_model = nullptr;
    CRecordSlot<HolidayParamCfgConfig>& m_holidays;
};

}  // namespace YKConfig

#endif
