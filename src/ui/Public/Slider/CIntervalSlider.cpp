/*
 * Puts a CVideoSlider above a CIntervalLabel and makes the slider settle on the label's ticks. The
 * number of steps is read from the label, so texts and steps stay in agreement. When the slider
 * reports SliderRelease, its value moves to the nearest tick and SetMultiple then carries that
 * tick's index.
 */
#include "Public/Slider/CIntervalSlider.h"

#include "Public/Slider/CIntervalLabel.h"
#include "Public/Slider/CVideoSlider.h"

#include <QGridLayout>
#include <QVBoxLayout>

KELO_WIDGET_NS_BEGIN

namespace {

const char kIntervalSliderStyle[] =
    "QSlider::groove:horizontal{border-left:0px solid #999999;height:4px;"
    "background:qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(50, 50, 50, 255), "
    "stop:0.2 rgba(88, 88, 88, 255), stop:0.21 rgba(118, 118, 118, 255), stop:0.8 rgba(118, 118, 118, 255), "
    "stop:0.81 rgba(88, 88, 88, 255), stop:1 rgba(50, 50, 50, 255));margin:2px 0;border-radius:2px;}"
    "QSlider::handle:horizontal{background:qlineargradient(x1:0, y1:0, x2:0, y2:1, "
    "stop:0 rgba(255, 255, 255, 255), stop:1 rgba(122, 122, 122, 255));border:0px solid #A4A4A4;"
    "width:11px;margin:-1px 0;border-radius:5px;}";

}  // namespace

CIntervalSlider::CIntervalSlider(QWidget* parent) : QFrame(parent) {
    setMaximumSize(16777215, 46);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("pGridLayout"));
    grid->setContentsMargins(0, 6, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    auto* column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("pVLayout"));
    grid->addLayout(column, 0, 0);

    m_pSlider = new CVideoSlider(this);
    // Seven labels leave six gaps of 16, so the ticks fall on whole values: 0, 16, 32, 48, 64, 80
    // and 96.
    m_pSlider->setRange(0, 96);
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->setObjectName(QStringLiteral("m_pSlider"));
    connect(m_pSlider, &CVideoSlider::SliderRelease, this, &CIntervalSlider::OnSliderReleased);
    column->addWidget(m_pSlider);

    m_pLabel = new CIntervalLabel(this);
    m_pLabel->SetTickLabel({QStringLiteral("1/8x"), QStringLiteral("1/4x"), QStringLiteral("1/2x"),
                            QStringLiteral("1x"), QStringLiteral("2x"), QStringLiteral("4x"), QStringLiteral("8x")});
    m_pLabel->setObjectName(QStringLiteral("m_pLabel"));
    m_pLabel->setStyleSheet(QStringLiteral("QLabel#m_pLabel{border:transparent;}"));
    column->addWidget(m_pLabel);

    m_pSlider->setStyleSheet(QString::fromLatin1(kIntervalSliderStyle));
}

// The middle of 0 to 96 is 48, which is tick 3, "1x". This holds only while that label stands in
// the middle of an odd number of labels.
void CIntervalSlider::Reset() { m_pSlider->setValue((m_pSlider->maximum() + m_pSlider->minimum()) / 2); }

void CIntervalSlider::OnSliderReleased() {
    const int n = m_pLabel->GetTickCount();
    // The tick formula below divides by n - 1.
    if (n < 2) {
        return;
    }
    const int min = m_pSlider->minimum();
    const int max = m_pSlider->maximum();
    const int value = m_pSlider->value();
    auto tick = [min, max, n](int i) { return min + i * (max - min) / (n - 1); };
    int k = 0;
    // Finds the first tick above the value. For 40 that is k = 3: tick 2 at 32 and tick 3 at 48
    // are both 8 away, so 3 is chosen.
    while (k < n && tick(k) <= value) {
        ++k;
    }
    int chosen = 0;
    if (k > 0) {
        // At the maximum no tick lies above the value, so the last two are compared.
        if (k == n) {
            k = n - 1;
        }
        // Ties go up.
        chosen = value - tick(k - 1) >= tick(k) - value ? k : k - 1;
    }
    m_pSlider->setValue(tick(chosen));
    emit SetMultiple(chosen);
}

KELO_WIDGET_NS_END
