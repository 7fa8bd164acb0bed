#ifndef YK_CONFIG_ALARMHOST_OPERATION_CZONEOPERATIONVIEWMODEL_H
#define YK_CONFIG_ALARMHOST_OPERATION_CZONEOPERATIONVIEWMODEL_H

#include <map>
#include <vector>

#include <QStandardItemModel>

#include "XRNetSDK.h"
#include "operation/CZoneStatusBlock.h"

namespace YKConfig {

class CAlarmDeviceIntegratedStatus;

// The zones of an operation page: number and name from each zone's
// settings, guard, bypass and alarm from the panel's zone status, which the
// model reads itself. A status read that fails leaves the state cells
// empty, so a panel in alarm never reads as quiet. GUI thread only.
class CZoneOperationViewModel : public QStandardItemModel {
    Q_OBJECT

public:
    static constexpr int kZoneRole = Qt::UserRole + 1;

    explicit CZoneOperationViewModel(QObject* parent = nullptr);

    // Rows for `zones` in ascending zone number, with a check box each when
    // `checkable`; the states are read once for all of them. False when
    // that read failed: the page tells it, the cells cannot.
    bool Init(CAlarmDeviceIntegratedStatus* status, const std::map<int, NET_DVR_ALARMIN_PARAM>& zones, bool checkable);
    void SetRow(int row, const NET_DVR_ALARMIN_PARAM& record);
    void SetRowZoneStatus(int row);
    // The states read again; numbers, names and check marks stay.
    void Update();
    bool GetZoneStatus();
    // The flags of the checked rows' zones (see AlarmOperationRules::
    // ZoneFlags); `flags` is sized to the panel's zone count on entry.
    // Returns the number of rows.
    int GetCheckState(std::vector<unsigned char>& flags) const;

private:
    CAlarmDeviceIntegratedStatus* m_pStatus = nullptr;  // the hub's
    CZoneStatusBlock m_status;
    bool m_bCheckable = false;
};

}  // namespace YKConfig

#endif
