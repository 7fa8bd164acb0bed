#ifndef YK_CONFIG_PAGES_EVENT_CHOLIDAYTEMPMODEL_H
#define YK_CONFIG_PAGES_EVENT_CHOLIDAYTEMPMODEL_H

#include <QLocale>
#include <QStandardItemModel>

#include "XRNetSDK.h"

namespace YKConfig {

// The holiday page's working copy of the device's whole holiday table and
// its read-only view of 32 rows and 6 columns. It is the only place where
// a holiday changes, and it refuses one that overlaps another enabled
// holiday of its date mode. The page reads the table into the buffer and
// sends it from there; the model never talks to the device.
class CHolidayTempModel : public QStandardItemModel {
    Q_OBJECT

public:
    static constexpr int kColumnCount = 6;
    static constexpr int kEditColumn = 5;

    // In the locale of the library settings.
    explicit CHolidayTempModel(QObject* parent);
    CHolidayTempModel(QObject* parent, const QLocale& locale);
    ~CHolidayTempModel() override;

    // Rebuilds every cell from the buffer.
    void Reload();
    QString GetMonthDayName(QLocale locale, int month, int day) const;
    QString GetIndexOfWeek(int week) const;
    // Stores the record as holiday `row` unless it overlaps; true when stored.
    bool SetHolidayParm(int row, NET_DVR_HOLIDAY_PARAM& holiday);
    // True when the record, replacing holiday `row`, overlaps another.
    bool PraseCross(int row, NET_DVR_HOLIDAY_PARAM& holiday);
    // The stored record of a row 0..31; null for any other row.
    NET_DVR_HOLIDAY_PARAM* GetHolidayParm(int row);
    // The texts follow at the next Reload().
    void SetLocale(const QLocale& locale);
    // The whole 2340-byte table, as the device's holiday record reads and
    // writes it.
    NET_DVR_HOLIDAY_PARAM_CFG& HolidayTable() { return m_holidays; }
    void* GetHolidayParmCfgPtr();

private:
    NET_DVR_HOLIDAY_PARAM_CFG m_holidays;
    QLocale m_locale;
};

}  // namespace YKConfig

#endif
