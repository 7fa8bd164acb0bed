#ifndef KELO_UI_PUBLIC_RECORDSETTINGS_ADVANCEDRECORDCFG_H
#define KELO_UI_PUBLIC_RECORDSETTINGS_ADVANCEDRECORDCFG_H

#include "Public/Dialog/CBaseDialog.h"
#include "Public/RecordSettings/AdvancedRecordRules.h"

#include "xrnetsdk/NetSdkChannelSettings.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

#include <memory>
#include <type_traits>

namespace KELO_VARIANT_NAME(KeloUiForMac, YKConfig) {
    class Ui_AdvancedRecordCfgClass;
}

KELO_WIDGET_NS_BEGIN

// The per-channel record options beside the weekly schedule: pre- and
// post-record time, retention days, redundant and audio recording and the
// stream's CABAC switch. It never talks to the device: the caller fills the
// public members, runs the dialog and writes both records back only when it
// ends accepted. Save never closes it by itself.
class AdvancedRecordCfg : public CBaseDialog {
    Q_OBJECT

public:
    // The program keeps its device types as 16-bit codes.
    using DeviceType = std::conditional_t<kKeloLibraryBuild, int, unsigned short>;
    // Whether the redundant row shows.
    using RedundantFlag = std::conditional_t<kKeloLibraryBuild, int, bool>;

    explicit AdvancedRecordCfg(QWidget* parent);
    ~AdvancedRecordCfg() override;

    // Leaves "No Limit" out of the pre-record list; before ShowAdvancedInfo.
    void RemoveNoLimit();
    // Shapes the controls to m_iDeviceType and shows the members.
    void ShowAdvancedInfo(RedundantFlag showRedundant);

    using Form = KELO_VARIANT_NAME(KeloUiForMac, YKConfig)::Ui_AdvancedRecordCfgClass;
    Form* GetForm() const { return m_ui.get(); }

    DeviceType m_iDeviceType = 0;
    NET_DVR_RECORD_V30 m_struRecord;
    NET_DVR_STREAM_CABAC m_struCabac;

    // What Confirm would write into both records as the form stands.
    void SettingsAsShown(NET_DVR_RECORD_V30& record, NET_DVR_STREAM_CABAC& cabac) const;

public slots:
    void SlotSettings();

private:
    CAdvancedRecordRules::Saved Collect() const;
    std::unique_ptr<Form> m_ui;
    bool m_withNoLimit = true;
};

KELO_WIDGET_NS_END

#endif
