/*
 * Gives the image sub-pages their common helpers for reading combo rows, filling sliders and
 * lists, and locking controls by day or night. The switch readers turn a combo into the value
 * CCDSetRule uses to choose a parameter set, and their negative results differ in meaning, so they
 * are not interchangeable. Form, page, hub and capability all come from the shared CCDPageState,
 * which must outlive the sub-page.
 */
#include "image/CCDSubPage.h"

#include <QLabel>
#include <QSlider>
#include <QVariant>

#include "Public/ComboBox/CComboBox.h"
#include "RecordSlot.h"
#include "image/CCDExposureRules.h"

namespace YKConfig {

CCDSubPage::CCDSubPage(CCDPageState& state) : m_state(state), m_ui(state.ui), m_page(state.page) {}

CCDSubPage::~CCDSubPage() = default;

QString CCDSubPage::FormText(const char* text) { return QCoreApplication::translate("CCDParamClass", text); }

void CCDSubPage::SetSliderLabel(QLabel* label, const QString& caption, int value) {
    // -1 stands for no value and keeps the old caption; 50 would append "(50)".
    if (value == -1) {
        return;
    }
    label->setText(caption + QStringLiteral("(%1)").arg(value));
}

int CCDSubPage::SwitchValue(const QComboBox* combo) {
    if (combo->isHidden()) {
        return -1;
    }
    const QVariant data = combo->currentData();
    // -2 keeps a shown combo without usable data apart from the hidden one: -1 selects the common
    // set, -2 selects none for a kind the camera splits.
    return data.isValid() ? data.toInt() : -2;
}

int CCDSubPage::SwitchRowValue(const QComboBox* combo, int row) {
    // Takes the row from the caller, and a row outside the list counts like a hidden switch.
    if (combo->isHidden() || row < 0 || row >= combo->count()) {
        return -1;
    }
    return combo->itemData(row).toInt();
}

int CCDSubPage::SwitchData(const QComboBox* combo, int row) {
    const QVariant data = combo->itemData(row);
    // A row without data stands for itself, so row 1 still reads as night.
    return data.isValid() ? data.toInt() : row;
}

void CCDSubPage::ShowWidgets(const std::vector<QWidget*>& widgets, bool shown) {
    for (QWidget* widget : widgets) {
        widget->setVisible(shown);
    }
}

void CCDSubPage::EnableWidgets(const std::vector<QWidget*>& widgets, bool enabled) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(enabled);
    }
}

int CCDSubPage::RowValue(const QComboBox* combo, int row) {
    const QVariant data = combo->itemData(row);
    return data.isValid() ? data.toInt() : -1;
}

// With no current row the index is -1, whose data is invalid, so the result is -1.
int CCDSubPage::CurrentValue(const QComboBox* combo) { return RowValue(combo, combo->currentIndex()); }

void CCDSubPage::SetSliderRange(QSlider* slider, int minimum, int maximum, int value) {
    // The range goes first: QSlider clamps a value to its present range, so 80 set under an old
    // maximum of 50 would end as 50.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
}

void CCDSubPage::SliderFrom(QSlider* slider, const MinMaxElement& range, int value) {
    SetSliderRange(slider, static_cast<int>(range.m_nMin), static_cast<int>(range.m_nMax), value);
}

void CCDSubPage::FillExposureCombo(QComboBox* combo, const std::vector<CCDExposureRules::SRow>& rows) {
    // The library's combo shows each row's text as its tooltip too.
    auto* rich = qobject_cast<CComboBox*>(combo);
    for (const CCDExposureRules::SRow& row : rows) {
        if (rich != nullptr) {
            rich->addItem(row.text, row.value);
        } else {
            combo->addItem(row.text, row.value);
        }
    }
}

bool CCDSubPage::AnalyzeISP(CCDSetRule::CCD_ISP_Support kind) const {
    return CCDSetRule::AnalyzeISP(m_state.m_channelAbility, kind);
}

void CCDSubPage::EnableForSwitch(const QComboBox* combo, int row, const std::function<void(bool)>& pageEnable,
                                 const std::vector<SSwitchedRows>& rows) const {
    // Everything but night (1) opens the whole page, so values without a night copy are edited
    // with the day row or with no split.
    if (SwitchData(combo, row) != 1) {
        pageEnable(true);
        return;
    }
    // Lock everything, then reopen: in the other order the page-wide call would undo the rows just
    // enabled.
    pageEnable(false);
    for (const SSwitchedRows& each : rows) {
        if (AnalyzeISP(each.kind)) {
            EnableWidgets(each.widgets, true);
        }
    }
}

bool CCDSubPage::ExposureNtsc() const {
    CRecordSlot<VideoOutConfig> videoOut(m_state.hub, kChannel);
    // The hub is tested before Read, so without one no read is attempted and IsNtsc is told that
    // the read failed.
    const bool read = m_state.hub != nullptr && videoOut.Read().ok();
    return CCDExposureRules::IsNtsc(read, videoOut.Get());
}

int CCDSubPage::PreviewHandle() const { return m_state.hub != nullptr ? m_state.hub->GetHandle() : -1; }

}  // namespace YKConfig
