/*
 * Translates between the pop-up's radio buttons and slider and the cycle settings in seconds.
 */
#include "MainView/CCyclePreviewParams.h"

#include "MainView/PopWndDeactivation.h"
#include "ui_CyclePreviewCtrl.h"

namespace {

// By slider position.
const unsigned int kDwellSeconds[] = {20, 40, 60, 180, 300};
// Must equal the number of entries in the table above, since both conversions use it as their
// bound.
constexpr int kPositions = 5;

}  // namespace

CCyclePreviewParams::CCyclePreviewParams(QWidget* parent) : QFrame(parent), ui(new KeloUiForMac::Ui_CyclePreviewCtrl) {
    ui->setupUi(this);
    ui->m_pRadioMore->setChecked(true);
    ui->m_pSliderTime->setValue(0);
    // The dialog flag makes this a window of its own even though it has a parent.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

CCyclePreviewParams::~CCyclePreviewParams() { delete ui; }

bool CCyclePreviewParams::IsMultiWindowCycle() const { return ui->m_pRadioMore->isChecked(); }

unsigned int CCyclePreviewParams::GetCycleTime() const {
    const int position = ui->m_pSliderTime->value();
    // A slider position outside the table reads as the longest time, 300 s.
    return position >= 0 && position < kPositions ? kDwellSeconds[position] : kDwellSeconds[kPositions - 1];
}

void CCyclePreviewParams::SetCycleType(bool multi) {
    (multi ? ui->m_pRadioMore : ui->m_pRadioSingle)->setChecked(true);
}

void CCyclePreviewParams::SetCycleTime(unsigned int seconds) {
    // Moves up while the next entry still fits: 100 passes 40 and 60 but not 180, so it stops at
    // position 2, 60 s. A value of 5 stays at position 0.
    int position = 0;
    while (position + 1 < kPositions && seconds >= kDwellSeconds[position + 1]) {
        ++position;
    }
    ui->m_pSliderTime->setValue(position);
}

void CCyclePreviewParams::SetEnableConfig(bool enable) {
    ui->m_pRadioSingle->setEnabled(enable);
    ui->m_pRadioMore->setEnabled(enable);
    ui->m_pSliderTime->setEnabled(enable);
}

bool CCyclePreviewParams::event(QEvent* event) {
    if (HidePopWndOnDeactivation(this, event)) {
        return true;
    }
    return QFrame::event(event);
}
