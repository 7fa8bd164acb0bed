#ifndef YK_CONFIG_PAGES_DECODER_CDECODERGENERAL_H
#define YK_CONFIG_PAGES_DECODER_CDECODERGENERAL_H

#include <memory>
#include <vector>

#include "decoder/CDecoderPage.h"

namespace YKConfig {

class Ui_DecoderGeneralPage;

// The decoder's name and number, and its work and display mode where the
// device lists them. The mode lists come from the capabilities once the
// window parsed them; a work mode the device did not give is neither shown
// nor written. A changed work mode reboots the device where its capability
// says so, and the window then closes as rebooted. A matrix board shows its
// name and number read-only, without Apply.
class CDecoderGeneral : public CDecoderPage {
    Q_OBJECT

public:
    explicit CDecoderGeneral(QWidget* parent);
    ~CDecoderGeneral() override;

    // The modes the parsed capabilities list, and whether the device
    // reboots for a new work mode (its "DevWorkModeChange" value).
    void ShowModeLists(const std::vector<int>& workModes, const std::vector<int>& displayModes, int devWorkModeChange);
    // What the loaded device lets the operator change: a matrix board
    // neither its name nor its number and has no Apply, some types keep
    // their number.
    void ShowLoaded(const DecoderConfigRules::SLoadedDevice& loaded);
    // The number field's refusal, shown at the field; false then.
    bool CheckGeneralValid();
    const NET_DVR_DEV_WORK_MODE& WorkMode() const;
    // Sends what the form gave the records, as Apply does; true when the
    // device reboots for a new work mode (the window then closes).
    bool SendGeneral();

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    SPageSent SendSlots() override;
    QString ReadFailureNameOf(int configId) const override;

private:
    // The refusal of the number or the name, none when both are taken.
    SPageRefusal Refusal();
    DecoderConfigRules::SLoadedDevice LoadedDevice() const;
    // The sends of an Apply, told and judged; true when the device reboots.
    bool SendRecords(SPageSent& outcome);

    std::unique_ptr<Ui_DecoderGeneralPage> m_ui;
    CRecordSlot<SoftHardwareConfig>& m_device;
    CRecordSlot<DecoderWorkModeConfig>& m_mode;
    std::vector<int> m_workModes;
    std::vector<int> m_displayModes;
    int m_devWorkModeChange = 0;
    // The work mode the device holds, to tell whether a write changed it.
    NET_DVR_DEV_WORK_MODE m_modeOnDevice{};
};

}  // namespace YKConfig

#endif
