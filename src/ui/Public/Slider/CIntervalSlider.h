#ifndef KELO_UI_PUBLIC_SLIDER_CINTERVALSLIDER_H
#define KELO_UI_PUBLIC_SLIDER_CINTERVALSLIDER_H

#include "Public/GuiVariant.h"

static_assert(!kKeloLibraryBuild, "the speed slider is the program's");

#include <QFrame>

KELO_WIDGET_NS_BEGIN

class CIntervalLabel;
class CVideoSlider;

// The playback speed slider of event search: a slider over the speeds 1/8x
// to 8x that snaps to the nearest speed when released and reports its index,
// 0 for "1/8x" up to 6 for "8x".
class CIntervalSlider : public QFrame {
    Q_OBJECT

public:
    explicit CIntervalSlider(QWidget* parent = nullptr);

    // Back to "1x" without reporting it.
    void Reset();

    CVideoSlider* GetSlider() const { return m_pSlider; }
    CIntervalLabel* GetLabel() const { return m_pLabel; }

signals:
    void SetMultiple(int iMultiple);

public slots:
    void OnSliderReleased();

private:
    CVideoSlider* m_pSlider = nullptr;
    CIntervalLabel* m_pLabel = nullptr;
};

KELO_WIDGET_NS_END

#endif
