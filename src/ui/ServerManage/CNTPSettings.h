#ifndef KELO_UI_CNTPSETTINGS_H
#define KELO_UI_CNTPSETTINGS_H

#include <memory>

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

namespace KeloUiForMac {
class Ui_DlgNTPSettings;
}

// The storage server's time server settings: synchronisation on or off, the
// server, its port, the interval and the server's time zone. The caller
// copies the server's record in, calls ShowNTPInfo(), runs the dialog
// through CModalSeam::ExecDialog and copies the record back only when that
// returns Accepted; Confirm checks the fields first and stays open on a
// refusal. Talks to no device.
class CNTPSettings : public CBaseDialog {
    Q_OBJECT

public:
    explicit CNTPSettings(QWidget* parent);
    ~CNTPSettings() override;

    void ShowNTPInfo();
    // Enables the server, port, interval and zone fields, or disables them
    // and the minutes box.
    void ShowAllState(bool enabled);

    // The record edited; reserved bytes pass through untouched.
    NET_DVR_NTPPARA m_struNtpPara{};

public slots:
    void SetAllState();
    // Shows the selected zone's time difference.
    void GetZoneTime();
    void SlotSettings();

private:
    void FillZones();
    // The zone list's item data for a stored time difference.
    static int ZoneData(int hours, int minutes);

    std::unique_ptr<KeloUiForMac::Ui_DlgNTPSettings> m_ui;
};

#endif
