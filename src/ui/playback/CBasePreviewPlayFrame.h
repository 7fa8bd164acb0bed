#ifndef KELO_UI_PLAYBACK_CBASEPREVIEWPLAYFRAME_H
#define KELO_UI_PLAYBACK_CBASEPREVIEWPLAYFRAME_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "PreviewEx/CStreamVoiceIntercom.h"
#include "Public/CHandle.h"

#include <QFrame>
#include <QString>

class CPreviewStreamMgr;
class CSoundTalkMgr;

// The base of every frame that shows a camera live: it owns the frame's
// preview bridge and voice talk bridge, tells which camera it previews and
// the on-screen time of its picture, and logs the end of a local recording.
class CBasePreviewPlayFrame : public QFrame {
    Q_OBJECT

public:
    explicit CBasePreviewPlayFrame(QWidget* parent = nullptr);
    // Stops the talk of the previewed camera before the bridges go.
    ~CBasePreviewPlayFrame() override;

    // The camera of the running preview; empty while none runs, even when
    // the preview object is still bound to one.
    Kelo7310::CHandle<Kelo7310::CStream> GetHStream() const;
    // The frame's own note of a camera, for the derived windows.
    void SetHStream(const Kelo7310::CHandle<Kelo7310::CStream>& stream) { m_hStream = stream; }

    // The on-screen time of the picture in local time, "yyyy-MM-dd
    // hh:mm:ss"; empty without a preview bridge. The fisheye window calls it
    // by name.
    Q_INVOKABLE QString getOSDTime() const;
    static QString FormatOSDTime(qint64 secondsSince1970);

    long GetRecordStartTime() const { return m_lRecordStartTime; }
    void SetRecordStartTime(long time) { m_lRecordStartTime = time; }
    void SetRecordFileName(const QString& name) { m_strRecordFileName = name; }
    QString GetRecordFileName() const { return m_strRecordFileName; }
    bool IsMouseInWnd() const;

    // After a local recording of the preview ended and its clip was
    // stored: its start and stop as operation logs, and the clip file as a
    // linked notice. Nothing for a clip never stored or a camera in no
    // group.
    void SetPreviewRecordFinishFile();

    // A talk state for the previewed camera; the base passes it on.
    virtual void SetVoiceTalkState(Kelo7310::CStreamVoiceIntercom::StateType state, unsigned int streamKey);
    virtual void FilterFunctionByChannelType() {}

    CPreviewStreamMgr* GetPreviewStreamMgr() const { return m_pPreviewStreamMgr; }
    CSoundTalkMgr* GetSoundTalkMgr() const { return m_pSoundTalkMgr; }

signals:
    void SignalUpdateTalkState(Kelo7310::CStreamVoiceIntercom::StateType stateVoice, unsigned int uStreamLsh);

protected:
    CPreviewStreamMgr* m_pPreviewStreamMgr = nullptr;
    CSoundTalkMgr* m_pSoundTalkMgr = nullptr;
    long m_lRecordStartTime = 0;
    QString m_strRecordFileName;
    Kelo7310::CHandle<Kelo7310::CStream> m_hStream;
};

#endif
