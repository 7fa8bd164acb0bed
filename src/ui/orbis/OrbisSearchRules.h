#ifndef KELO_UI_ORBIS_ORBISSEARCHRULES_H
#define KELO_UI_ORBIS_ORBISSEARCHRULES_H

#include <QList>
#include <QString>

#include <cstddef>
#include <cstring>
#include <functional>

#include "Orbis.h"
#include "orbis/UiORBIS_DEVICE_INFO.h"

// The online device search's rules that need no widget: which device types
// a filter shows, how addresses sort, how rows are numbered and chosen, and
// how a report of the search library becomes the program's record.
namespace OrbisSearchRules {

// The filters of the search dialog (QtOrbis::Filter has the same values).
enum FilterKind { AllDevices = 0, Encoders = 1, StorageServers = 2, OtherDevices = 3 };

// True when a device of this type is not shown under the filter.
bool NeedFilter(int filter, unsigned int type);
// Storage servers and their kin (0x9D00-0x9FFF) never have their network
// parameters changed from the search.
bool IsNetworkLocked(unsigned int type);

// The text of a field: up to its terminator or its end, whichever is first.
template <size_t N>
QString FieldText(const char (&field)[N]) {
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, N)));
}

// The sort key of an address cell: the first four dot-separated parts, each
// read as a decimal number (its leading digits, 0 without any), printed with
// three digits each. Missing parts count as 0.
QString IpSortKey(const QString& address);
// The ID cell of a row position (0-based): "001" for the first.
QString RowId(int position);

// The rows whose devices go into the chosen list, in the order they go in:
// from the highest selected row to the lowest, skipping those added already.
QList<int> ChosenRows(QList<int> selectedRows, const std::function<bool(int row)>& isAdded);

// A report that is not worth a row: all eight texts (series, serial, MAC,
// address, mask, software version, DSP version, start time) fill their
// fields without a terminator.
bool IsMalformedReport(const ORBIS_DEVICE_INFO& report);
// The program's record of a report: every field copied within its bounds,
// byReported set.
UiORBIS_DEVICE_INFO RecordOf(const ORBIS_DEVICE_INFO& report);

}  // namespace OrbisSearchRules

#endif
