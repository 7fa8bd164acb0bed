#ifndef YK_CONFIG_PAGES_DECODER_CDECODERPAGE_H
#define YK_CONFIG_PAGES_DECODER_CDECODERPAGE_H

#include <vector>

#include "CRecordPage.h"
#include "decoder/DecoderConfigRules.h"

class QPushButton;

namespace YKConfig {

class CComboBox;

// A page of the decoder window with its own Apply button. A failed save is
// told as the decoder's pages always told it: "Saving failed." with the
// device's error.
class CDecoderPage : public CRecordPage {
    Q_OBJECT

public:
    explicit CDecoderPage(QWidget* parent);
    ~CDecoderPage() override;

    // The two halves of Apply for the window's own steps: the form taken
    // into the page's records (a refusal shown at its field, false then),
    // and the taken records sent (false when a send failed, which is told).
    bool TakeForm();
    bool SendTaken();

protected:
    // The reason the window closes with when the device reboots or drops
    // the window's login.
    static constexpr int kRebooted = 1;

    // The Apply button of the page's form, which saves.
    void SetApplyButton(QPushButton* apply);
    QPushButton* ApplyButton() override { return m_apply; }
    // A decoder answers "not supported" for a record it has but will not
    // give now: the failure is told and the page stays usable.
    bool ReportsLackingAsFailure() const override { return true; }
    void ShowSaveFailure();

    static void FillCombo(CComboBox* combo, const std::vector<DecoderConfigRules::SComboEntry>& entries);
    static void SelectValue(CComboBox* combo, int value);
    // The current entry's value, none without one.
    static std::optional<int> CurrentValue(const CComboBox* combo);

private:
    QPushButton* m_apply = nullptr;
};

}  // namespace YKConfig

#endif
