#ifndef KELO_UI_CPREVIEWPLAYBOTTOM_H
#define KELO_UI_CPREVIEWPLAYBOTTOM_H

#include "playback/CPlayWndBottom.h"

class QToolButton;

// The tool bar of a live-view play window. It only makes, shows and lays
// out the buttons: the play window connects them, changes their icons and
// enabled state, and switches between the live-preview set and the instant
// playback set. Object names and the sound button's "vp" property are read
// by other windows (the fisheye expansion finds the sound button by name).
class CPreviewPlayBottom : public CPlayWndBottom {
    Q_OBJECT

public:
    enum State { StatePreview = 0, StatePlayback = 1 };

    explicit CPreviewPlayBottom(QWidget* parent);

    void CreateButtons();
    // `withTags`: the device downloads by tag, so the tag buttons lead the
    // playback set.
    void SetPlayState(State state, bool withTags);
    State GetState() const { return m_state; }
    void HideAllBtns();

    QToolButton* m_pBtnQuickTag = nullptr;
    QToolButton* m_pBtnCustomTag = nullptr;
    QToolButton* m_pBtnDownLoadTag = nullptr;
    QToolButton* m_pBtnSnapshot = nullptr;
    QToolButton* m_pBtnRecord = nullptr;
    QToolButton* m_pBtnZoom = nullptr;
    QToolButton* m_pBtnPTZ = nullptr;
    QToolButton* m_pBtnStreamState = nullptr;
    QToolButton* m_pBtnStreamConfig = nullptr;
    QToolButton* m_pBtnStopPreview = nullptr;
    QToolButton* m_pBtnSwitchState = nullptr;
    QToolButton* m_pBtnVoiceCtrl = nullptr;
    QToolButton* m_pBtnPlaybackVoice = nullptr;
    QToolButton* m_pBtnPlaybackRecord = nullptr;
    QToolButton* m_pBtnPlaybackSnapshot = nullptr;
    QToolButton* m_pBtnPlay = nullptr;
    QToolButton* m_pBtnStop = nullptr;
    QToolButton* m_pBtnFast = nullptr;
    QToolButton* m_pBtnSlow = nullptr;
    QToolButton* m_pBtnSigeleFrame = nullptr;

private:
    QToolButton* MakeButton(const char* name, const char* icon, const QString& tip, bool control);

    State m_state = StatePreview;
};

#endif
