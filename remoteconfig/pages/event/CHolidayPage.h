#ifndef YK_CONFIG_PAGES_EVENT_CHOLIDAYPAGE_H
#define YK_CONFIG_PAGES_EVENT_CHOLIDAYPAGE_H

#include <memory>
#include <optional>

#include <QCoreApplication>

#include "CPageContext.h"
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
// held. It works over the widgets of the window's form.
class CHolidayPage {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CDeviceConfig)

public:
    // The model and the dialogs are the window's children.
    CHolidayPage(QWidget* window, CTableView* table, QPushButton* apply);
    ~CHolidayPage();

    void SetPageContext(const CPageContext& context);
    // Reads the table into the model; false only when the model cannot be
    // made.
    bool Read();
    // Opens the edit dialog for the index's row.
    void Edit(const QModelIndex& index);
    // Puts the table into the hub and sends it when it changed: the send's
    // outcome, none when nothing was sent.
    std::optional<int> Save(bool offered);

    // Null until the page was first shown.
    CHolidayTempModel* Model() const { return m_model; }

private:
    QWidget* m_window;
    CTableView* m_table;
    QPushButton* m_apply;
    CPageContext m_context;
    CHolidayTempModel* m_model = nullptr;
    CRecordSlot<HolidayParamCfgConfig> m_holidays{nullptr, -1};
};

}  // namespace YKConfig

#endif
