/*
 * Carries the state of the shared voice talk to one play frame and passes the frame's start, stop
 * and query calls to that same talk. The talk calls Update, which emits the state with the talking
 * camera's key; the signal is connected back to this object's own slot, so the change of thread
 * happens between the two. The slot then hands the state to the frame only if the keys match.
 */
#include "playback/CSoundTalkMgr.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "PreviewEx/CVoiceIntercom.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "playback/CBasePreviewPlayFrame.h"

using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::CStreamVoiceIntercom;

CSoundTalkMgr::CSoundTalkMgr(QWidget* owner) : m_pOwner(owner) {
    // A queued signal needs its argument types registered. Both spellings are registered so that
    // the type is found by name with or without its namespace.
    qRegisterMetaType<CStreamVoiceIntercom::StateType>("CStreamVoiceIntercom::StateType");
    qRegisterMetaType<CStreamVoiceIntercom::StateType>("Kelo7310::CStreamVoiceIntercom::StateType");
    // Automatic: a state told on a core thread is queued to this object's
    // (the GUI) thread.
    connect(this, &CSoundTalkMgr::SignalUpdateTalkState, this, &CSoundTalkMgr::OnUpdateTalkState);
    // Registering comes last, so a state told from here on finds the slot already connected.
    RegisterWith(Kelo7310::CSingleton<CStreamVoiceIntercom>::Instance());
}

CSoundTalkMgr::~CSoundTalkMgr() { UnregisterWith(Kelo7310::CSingleton<CStreamVoiceIntercom>::Instance()); }

bool CSoundTalkMgr::StartVoiceTalk(const CHandle<CStream>& stream) {
    if (stream.Empty()) {
        return false;
    }
    if (Kelo7310::CSingleton<CStreamVoiceIntercom>::Instance()->StartVoice(stream)) {
        return true;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        // The error is read from CVoiceIntercom, not from the CStreamVoiceIntercom object that
        // refused the start.
        service->ShowLastErrorInfo<Kelo7310::CVoiceIntercom*>(
            Kelo7310::CSingleton<Kelo7310::CVoiceIntercom>::Instance(), QString(), tr("Start voice talking failed."),
            m_pOwner);
    }
    return false;
}

void CSoundTalkMgr::StopVoiceTalk(const CHandle<CStream>& stream) {
    if (!stream.Empty()) {
        Kelo7310::CSingleton<CStreamVoiceIntercom>::Instance()->StopVoice(stream, false);
    }
}

bool CSoundTalkMgr::IsVoiceTalk(const CHandle<CStream>& stream) {
    if (stream.Empty()) {
        return false;
    }
    return Kelo7310::CSingleton<CStreamVoiceIntercom>::Instance()->IsVoice(stream);
}

void CSoundTalkMgr::Update() {
    CStreamVoiceIntercom* talk = Kelo7310::CSingleton<CStreamVoiceIntercom>::Instance();
    const CStreamVoiceIntercom::StateType state = talk->GetState();
    uint key = kNoTalkStream;
    try {
        // If the talk's camera is gone, this access throws and the key becomes kNoTalkStream,
        // which OnUpdateTalkState drops.
        key = talk->CurrentStream()->GetLSH();
    } catch (const Kelo7310::CHandleException&) {
        key = kNoTalkStream;
    }
    emit SignalUpdateTalkState(state, key);
}

void CSoundTalkMgr::OnUpdateTalkState(CStreamVoiceIntercom::StateType stateTalk, uint uStrealLsh) {
    if (uStrealLsh == kNoTalkStream) {
        return;
    }
    auto* frame = qobject_cast<CBasePreviewPlayFrame*>(m_pOwner);
    if (frame == nullptr) {
        return;
    }
    const CHandle<CStream> shown = frame->GetHStream();
    // The shown camera may have been removed while the signal was queued; the frame then keeps its
    // state.
    try {
        if (shown->GetLSH() == uStrealLsh) {
            frame->SetVoiceTalkState(stateTalk, uStrealLsh);
        }
    } catch (const Kelo7310::CHandleException&) {
    }
}
