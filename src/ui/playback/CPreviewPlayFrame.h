#ifndef KELO_UI_PLAYBACK_CPREVIEWPLAYFRAME_H
#define KELO_UI_PLAYBACK_CPREVIEWPLAYFRAME_H

#include "playback/CBasePreviewPlayFrame.h"

class QGridLayout;

// A plain live frame: its video area fills it, and it tells when the
// pointer enters and leaves.
class CPreviewPlayFrame : public CBasePreviewPlayFrame {
    Q_OBJECT

public:
    explicit CPreviewPlayFrame(QWidget* parent = nullptr);

    QFrame* GetVideoWidget() const { return m_pVideoWidget; }

signals:
    void MouseEnterSig();
    void MouseLeaveSig();

protected:
    bool event(QEvent* event) override;

private:
    QFrame* m_pVideoWidget = nullptr;
    QGridLayout* m_pLayout = nullptr;
};

#endif
