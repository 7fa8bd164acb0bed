#ifndef KELO_UI_PUBLIC_VOLUME_CVOLUMEWIDGET_H
#define KELO_UI_PUBLIC_VOLUME_CVOLUMEWIDGET_H

#include "Public/GuiVariant.h"

#include <QFrame>

#include <memory>

class QSlider;
class QToolButton;

KELO_WIDGET_NS_BEGIN

namespace KeloUiForMac {
class Ui_CVolumeWidgetUi;
}

// The drop-down of the sound button: a vertical volume slider over the 16-bit
// range of the sound controller, and a button that opens or closes the
// sound. A pop-up, so a click outside closes it. Under a CVolumeButton it
// reports through the button.
class CVolumeWidget : public QFrame {
    Q_OBJECT

public:
    explicit CVolumeWidget(QWidget* parent);
    ~CVolumeWidget() override;

    void SetIcon(const QIcon& icon);
    void SetVolumeSliderEnable(bool enable);
    void SetVolumeValue(int value);
    int GetVolumeValue() const;

    QSlider* Slider() const;
    QToolButton* SoundButton() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<KeloUiForMac::Ui_CVolumeWidgetUi> m_ui;
};

KELO_WIDGET_NS_END

#endif
