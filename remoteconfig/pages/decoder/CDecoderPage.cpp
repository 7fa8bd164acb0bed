#include "decoder/CDecoderPage.h"

#include <QPushButton>

#include "Public/ComboBox/CComboBox.h"

namespace YKConfig {

CDecoderPage::CDecoderPage(QWidget* parent) : CRecordPage(parent, false, false, false, false, true) {
    // The form's own margins hold its Apply row where the window's stack
    // has always shown it; the room kept under a dialog's bottom bar would
    // lift the row and cut the page short.
    SetBottomFixLocation(true);
}

CDecoderPage::~CDecoderPage() = default;

void CDecoderPage::SetApplyButton(QPushButton* apply) {
    m_apply = apply;
    connect(apply, &QPushButton::clicked, this, &CRecordPage::Save);
}

bool CDecoderPage::TakeForm() {
    if (!AnySlotRead()) {
        return false;
    }
    const SPageRefusal refusal = FormFromWidgets();
    if (refusal.Refused() && !refusal.shown) {
        Context().TipAt(this, refusal.field, refusal.message, refusal.focus);
    }
    return !refusal.Refused();
}

bool CDecoderPage::SendTaken() { return AnySlotRead() && !SendSlots().failed; }

void CDecoderPage::ShowSaveFailure() { Context().ShowLastError(this, tr("Saving failed.")); }

void CDecoderPage::FillCombo(CComboBox* combo, const std::vector<DecoderConfigRules::SComboEntry>& entries) {
    combo->clear();
    for (const DecoderConfigRules::SComboEntry& entry : entries) {
        combo->addItem(entry.text, entry.value);
    }
}

void CDecoderPage::SelectValue(CComboBox* combo, int value) { combo->setCurrentIndex(combo->findData(value)); }

std::optional<int> CDecoderPage::CurrentValue(const CComboBox* combo) {
    if (combo->currentIndex() < 0) {
        return std::nullopt;
    }
    return combo->currentData().toInt();
}

}  // namespace YKConfig
