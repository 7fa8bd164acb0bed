#ifndef KELO_UI_CDEVICESETALARM_H
#define KELO_UI_CDEVICESETALARM_H

#include "Public/Dialog/CBaseDialog.h"

class QStandardItemModel;
class QTabWidget;
class CTableView;

// Which devices and storage servers the client arms: one tab each, a row
// per device or server with a check box and its guard state as it was when
// the dialog was built. Confirm arms what was newly checked and disarms what
// was newly unchecked; the dialog does not follow later changes.
class CDeviceSetalarm : public CBaseDialog {
    Q_OBJECT

public:
    explicit CDeviceSetalarm(QWidget* parent);
    ~CDeviceSetalarm() override;

    QStandardItemModel* DeviceItems() const { return m_deviceItems; }
    QStandardItemModel* NvrItems() const { return m_nvrItems; }

public slots:
    void OnClickOk();

private:
    void InitModel();
    void InitDevAlarmInfo();

    QTabWidget* m_pTabWidget = nullptr;
    CTableView* m_deviceTable = nullptr;
    CTableView* m_nvrTable = nullptr;
    QStandardItemModel* m_deviceItems = nullptr;
    QStandardItemModel* m_nvrItems = nullptr;
};

#endif
