#include "event/CHolidayTempModel.h"

#include <QIcon>
#include <cstring>
#include <new>

#include "CPageContext.h"
#include "event/HolidayRules.h"
#include "Public/Table/TableItemRoles.h"

namespace YKConfig {

namespace {

// Out of memory, as the library reports it.
constexpr int kLibraryError = 0;
constexpr int kOutOfMemory = 1;

const char kEditIcon[] = ":/images/MainView/PTZ/modify.png";

}  // namespace

CHolidayTempModel::CHolidayTempModel(QObject* parent)
    : CHolidayTempModel(parent, CPageContext().Services().ConfigLocale()) {}

CHolidayTempModel::CHolidayTempModel(QObject* parent, const QLocale& locale)
    : QStandardItemModel(parent), m_locale(locale) {
    std::memset(&m_holidays, 0, sizeof(m_holidays));
    Reload();
}

CHolidayTempModel::~CHolidayTempModel() = default;

void CHolidayTempModel::Reload() {
    setColumnCount(kColumnCount);
    setHorizontalHeaderLabels(
        {tr("Index"), tr("Holiday Name"), tr("Status"), tr("Start Date"), tr("End Date"), tr("Edit")});
    for (int row = 0; row < HolidayRules::kHolidayCount; ++row) {
        const NET_DVR_HOLIDAY_PARAM& holiday = m_holidays.struHolidayParam[row];
        const QString texts[kColumnCount - 1] = {
            QString::number(row + 1),
            HolidayRules::Name(holiday),
            HolidayRules::Status(holiday),
            HolidayRules::StartText(holiday, m_locale),
            HolidayRules::EndText(holiday, m_locale),
        };
        for (int column = 0; column < kColumnCount; ++column) {
            auto* item = new (std::nothrow) QStandardItem();
            if (item == nullptr) {
                CPageContext().SetLastError(kLibraryError, kOutOfMemory);
                return;
            }
            item->setEditable(false);
            if (column == kEditColumn) {
                item->setData(QIcon(QString::fromLatin1(kEditIcon)), Qt::DecorationRole);
                item->setData(true, TableRole::Button);
            } else {
                item->setText(texts[column]);
            }
            setItem(row, column, item);
        }
    }
}

QString CHolidayTempModel::GetMonthDayName(QLocale locale, int month, int day) const {
    return HolidayRules::MonthDayName(locale, month, day);
}

QString CHolidayTempModel::GetIndexOfWeek(int week) const { return HolidayRules::IndexOfWeek(week); }

bool CHolidayTempModel::SetHolidayParm(int row, NET_DVR_HOLIDAY_PARAM& holiday) {
    if (row < 0 || row >= HolidayRules::kHolidayCount || PraseCross(row, holiday)) {
        return false;
    }
    std::memcpy(&m_holidays.struHolidayParam[row], &holiday, sizeof(holiday));
    Reload();
    return true;
}

bool CHolidayTempModel::PraseCross(int row, NET_DVR_HOLIDAY_PARAM& holiday) {
    return HolidayRules::Crosses(m_holidays, row, holiday);
}

NET_DVR_HOLIDAY_PARAM* CHolidayTempModel::GetHolidayParm(int row) {
    if (row < 0 || row >= HolidayRules::kHolidayCount) {
        return nullptr;
    }
    return &m_holidays.struHolidayParam[row];
}

void CHolidayTempModel::SetLocale(const QLocale& locale) { m_locale = locale; }

void* CHolidayTempModel::GetHolidayParmCfgPtr() { return &m_holidays; }

}  // namespace YKConfig
