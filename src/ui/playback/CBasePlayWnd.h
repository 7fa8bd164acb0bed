#ifndef KELO_UI_PLAYBACK_CBASEPLAYWND_H
#define KELO_UI_PLAYBACK_CBASEPLAYWND_H

#include <string>

#include "Playback/CPlaybackLocal.h"
#include "Public/CObserver.h"
#include "Public/Dialog/CBaseDialog.h"

class QFrame;
class QLabel;

// The player window for one record file on the local disk. Its owner keeps
// it and shows it again for the next file: closing stops the file and hides
// the window. The four keys name what plays for the operation logs and for
// the records of snapshots taken while it plays; -1 is none. GUI thread,
// apart from the player's reports, which only ever queue work for it.
class CBasePlayWnd : public CBaseDialog, public Kelo7310::CObserver {
    Q_OBJECT

public:
    CBasePlayWnd(QWidget* parent, bool modal);
    ~CBasePlayWnd() override;

    // A path in the local 8-bit code page; an empty one or one longer than
    // 255 bytes is ignored and the previous file stays.
    void SetPlayFileName(const std::string& path);
    const std::string& GetPlayFileName() const { return m_strFileName; }

    void Update() override;

    Kelo7310::CPlaybackLocal& GetPlayer() { return m_playbackLocal; }
    QFrame* GetPlayArea() const { return m_pFramePlayWnd; }

    unsigned int m_uDeviceLSH = static_cast<unsigned int>(-1);
    unsigned int m_uChannelLSH = static_cast<unsigned int>(-1);
    unsigned int m_uGroupLSH = static_cast<unsigned int>(-1);
    unsigned int m_uStreamLSH = static_cast<unsigned int>(-1);

signals:
    void StateStopPlaySignal();
    void SignalFilePlayEnd();

public slots:
    // -1 without a file; failures are shown, not returned.
    int OnStartPlay();

private slots:
    int OnStopPlay();
    int OnSnapshot();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void WriteLog(int type, const QString& text) const;

    Kelo7310::CPlaybackLocal m_playbackLocal;
    std::string m_strFileName;
    QFrame* m_pFramePlayWnd = nullptr;
    QLabel* m_pLabelState = nullptr;
};

#endif
