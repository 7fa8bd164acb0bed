#ifndef KELO_UI_PLAYBACK_CPREVIEWPLAYDLG_H
#define KELO_UI_PLAYBACK_CPREVIEWPLAYDLG_H

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "Public/Dialog/CBaseDialog.h"

class QGridLayout;
class CPreviewPlayFrame;

namespace Kelo7310 {
class CPreviewChannel;
class CPreviewStream;
}  // namespace Kelo7310

// The small "Preview" dialog: one camera of a group (its device logged in,
// the preview right checked) or one bare device channel. At most one of the
// two previews runs; every start, stop and close stops the running one
// first. Closing keeps the dialog for the next start.
class CPreviewPlayDlg : public CBaseDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 275;

    explicit CPreviewPlayDlg(QWidget* parent = nullptr);
    ~CPreviewPlayDlg() override;

    WId GetPlayWndId() const;
    bool StartPreview(Kelo7310::CHandle<Kelo7310::CStream>& stream);
    // Device management previews its channels through here: the user needs
    // the preview right on a camera of the channel, or the device
    // management right.
    bool StartPreview(Kelo7310::CHandle<Kelo7310::CChannel>& channel);
    void StopPreview();
    // Modeless, as a frameless tool window; modal callers run the dialog
    // through the modal seam instead.
    void ShowWnd();

    CPreviewPlayFrame* GetPreviewFrame() const { return m_pPreviewFrame; }
    QWidget* GetVideoWidget() const { return m_pVideoWidget; }
    Kelo7310::CPreviewStream* GetStreamPreview() const { return m_pStreamPreview; }
    Kelo7310::CPreviewChannel* GetChannelPreview() const { return m_pChannelPreview; }

signals:
    void ClosedSignal();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The user may watch the channel live.
    bool MayPreviewChannel(const Kelo7310::CHandle<Kelo7310::CChannel>& channel) const;

    QWidget* m_pVideoWidget = nullptr;
    CPreviewPlayFrame* m_pPreviewFrame = nullptr;
    QGridLayout* m_pLayout = nullptr;
    WId m_hPlayWnd = 0;
    Kelo7310::CPreviewStream* m_pStreamPreview = nullptr;
    Kelo7310::CPreviewChannel* m_pChannelPreview = nullptr;
    QString m_strChannelName;
};

#endif
