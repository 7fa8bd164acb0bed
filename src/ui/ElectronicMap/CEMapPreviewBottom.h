#ifndef KELO_UI_ELECTRONICMAP_CEMAPPREVIEWBOTTOM_H
#define KELO_UI_ELECTRONICMAP_CEMAPPREVIEWBOTTOM_H

#include "playback/CPlayWndBottom.h"

class QToolButton;

// The tool bar of an e-map pop-up: seven buttons, right-aligned, that the
// pop-up connects to its own slots; what does not fit goes to the bar's
// overflow pop-up.
class CEMapPreviewBottom : public CPlayWndBottom {
    Q_OBJECT

public:
    // In the order the bar shows them.
    enum ButtonId { Snapshot, Record, VoiceTalk, DigitalZoom, PTZ, CameraConfigure, Voice, ButtonCount };

    static constexpr int kButtonSize = 25;
    static constexpr int kBarWidth = 44;

    explicit CEMapPreviewBottom(QWidget* parent = nullptr);

    QToolButton* Button(ButtonId id) const { return m_buttons[id]; }
    // The look of the Digital Zoom button: pressed while zoom is on.
    void SetZoomLook(bool on);
    void SetButtonIcon(ButtonId id, const QString& path);

    // The normal style of every button.
    static QString ButtonStyle();
    static QString ZoomOnStyle();

private:
    void CreateButtons();

    QToolButton* m_buttons[ButtonCount] = {};
};

#endif
