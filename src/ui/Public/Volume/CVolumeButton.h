#ifndef KELO_UI_PUBLIC_VOLUME_CVOLUMEBUTTON_H
#define KELO_UI_PUBLIC_VOLUME_CVOLUMEBUTTON_H

#include "Public/GuiVariant.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QToolButton>

KELO_WIDGET_NS_BEGIN

class CVolumeWidget;

// The sound button of the play-window toolbars. A click asks the owner to
// open or close the sound, a press drops down the volume slider at the
// shared volume. The button only relays: the owner opens the sound, sets the
// volume and tells the button the outcome with SetVoiceOpened.
class CVolumeButton : public QToolButton {
    Q_OBJECT

public:
    explicit CVolumeButton(QWidget* parent);

    // The icon of the button and of the pop-up's sound button.
    void setIcon(const QIcon& icon);
    void SetPopupIcon(const QIcon& icon);
    // Moves the slider without reporting a change.
    void SetVolumeValue(int value);
    int GetVolumeValue() const;
    // The slider can be moved exactly while the sound is open.
    void SetVoiceOpened(bool opened);
    bool VoiceIsOpened() const { return m_voiceOpened; }

    CVolumeWidget* Popup() const { return m_popup; }
    // Drops the slider down under the button at the shared volume, kept on
    // the desktop, as a press does.
    void ShowVolumeWidget();

    // Where the pop-up of `popup` size first goes over a button at
    // `buttonGlobal`: centred above it, in global coordinates.
    static QPoint PopupAnchor(const QRect& buttonGlobal, const QSize& popup);
    // The pop-up at `point` kept inside the available `area` on the right
    // and at the bottom.
    static QPoint KeepInArea(const QPoint& point, const QSize& popup, const QRect& area);

signals:
    void SignalVolumeValueChanged(int value);
    void SignalVoiceOpened(bool open);

public slots:
    void OnVolumnBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CVolumeWidget* m_popup = nullptr;
    bool m_voiceOpened = false;
};

KELO_WIDGET_NS_END

#endif
