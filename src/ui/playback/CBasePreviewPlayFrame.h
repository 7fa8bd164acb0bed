#ifndef KELO_UI_PLAYBACK_CBASEPREVIEWPLAYFRAME_H
#define KELO_UI_PLAYBACK_CBASEPREVIEWPLAYFRAME_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "PreviewEx/CStreamVoiceIntercom.h"
#include "Public/CHandle.h"

#include <QFrame>
#include <QString>

#include <ctime>

class CPreviewStreamMgr;
class CSoundTalkMgr;

// The base of every frame that shows a camera live: it owns the frame's
// preview bridge and voice talk bridge, and knows the camera it shows and
// the local recording it makes.
class CBasePreviewPlayFrame : public QFrame {
    Q_OBJECT

public:
    explicit CBasePreviewPlayFrame(QWidget* parent = nullptr);
    // Stops the talk of the shown camera before the bridges go.
    ~CBasePreviewPlayFrame() override;

    // The camera the frame's preview shows; empty while it shows none.
    Kelo7310::CHandle<Kelo7310::CStream> GetHStream() const { return m_hStream; }

    void SetRecordFileName(const QString& name) { m_strRecordFileName = name; }
    QString GetRecordFileName() const { return m_strRecordFileName; }

    // At the end of a local recording: its start and stop as operation
    // logs, and the clip file as a notification.
    void SetPreviewRecordFinishFile();

    // A talk state for the shown camera; the base passes it on.
    virtual void SetVoiceTalkState(Kelo7310::CStreamVoiceIntercom::StateType state, unsigned int streamKey);
    virtual void FilterFunctionByChannelType() {}

    CPreviewStreamMgr* GetPreviewStreamMgr() const { return m_pPreviewStreamMgr; }
    CSoundTalkMgr* GetSoundTalkMgr() const { return m_pSoundTalkMgr; }

signals:
    void SignalUpdateTalkState(Kelo7310::CStreamVoiceIntercom::StateType state, unsigned int streamKey);

protected:
    Kelo7310::CHandle<Kelo7310::CStream> m_hStream;
    QString m_strRecordFileName;
    time_t m_tRecordStartTime = 0;
    CPreviewStreamMgr* m_pPreviewStreamMgr = nullptr;
    CSoundTalkMgr* m_pSoundTalkMgr = nullptr;
};

#endif
