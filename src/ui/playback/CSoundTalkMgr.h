#ifndef KELO_UI_CSOUNDTALKMGR_H
#define KELO_UI_CSOUNDTALKMGR_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "PreviewEx/CStreamVoiceIntercom.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"

#include <QMetaType>
#include <QObject>

class QWidget;

// The client's one voice talk as one play frame sees it. Every frame has
// its own manager over the shared talk, so every frame hears every talk
// state; only a frame that shows the talking camera passes it on.
class CSoundTalkMgr : public QObject, public Kelo7310::CObserver {
    Q_OBJECT

public:
    // The key a talk state carries when no camera is bound to the talk.
    static constexpr uint kNoTalkStream = 0xFFFFFFFFu;

    // `owner` is a CBasePreviewPlayFrame that outlives the manager.
    explicit CSoundTalkMgr(QWidget* owner);
    ~CSoundTalkMgr() override;
    CSoundTalkMgr(const CSoundTalkMgr&) = delete;
    CSoundTalkMgr& operator=(const CSoundTalkMgr&) = delete;

    // A refused start shows the talk's error; an empty handle is refused
    // silently.
    bool StartVoiceTalk(const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    void StopVoiceTalk(const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    bool IsVoiceTalk(const Kelo7310::CHandle<Kelo7310::CStream>& stream);

    void Update() override;

signals:
    void SignalUpdateTalkState(Kelo7310::CStreamVoiceIntercom::StateType stateTalk, uint uStrealLsh);

public slots:
    void OnUpdateTalkState(Kelo7310::CStreamVoiceIntercom::StateType stateTalk, uint uStrealLsh);

private:
    QWidget* m_pOwner = nullptr;
};

Q_DECLARE_METATYPE(Kelo7310::CStreamVoiceIntercom::StateType)

#endif
