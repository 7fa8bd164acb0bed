#include "playback/CBasePreviewPlayFrame.h"

#include "BusinessRelated/OperationLog.h"
#include "CBusinessInterfaceMgr.h"
#include "CPreviewStreamMgr.h"
#include "CSoundTalkMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Zul.h"

CBasePreviewPlayFrame::CBasePreviewPlayFrame(QWidget* parent) : QFrame(parent) {
    m_pPreviewStreamMgr = new CPreviewStreamMgr();
    m_pSoundTalkMgr = new CSoundTalkMgr(this);
}

CBasePreviewPlayFrame::~CBasePreviewPlayFrame() {
    m_pSoundTalkMgr->StopVoiceTalk(m_hStream);
    delete m_pSoundTalkMgr;
    m_pSoundTalkMgr = nullptr;
    delete m_pPreviewStreamMgr;
    m_pPreviewStreamMgr = nullptr;
}

void CBasePreviewPlayFrame::SetPreviewRecordFinishFile() {
    const Kelo7310::tagClipFileData clip = m_pPreviewStreamMgr->GetPreviewStream()->GetClipFile();
    unsigned int groupKey = 0xFFFFFFFFu;
    unsigned int cameraKey = clip.StreamLSH;
    try {
        const Kelo7310::tagStreamData data = m_hStream->GetStreamData();
        groupKey = static_cast<unsigned int>(data.GroupLSH);
        cameraKey = static_cast<unsigned int>(data.LSH);
    } catch (const Kelo7310::CHandleException&) {
    }
    auto* logs = Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance();
    const unsigned int user = g_LoggedInUserKey();
    logs->AddOperationLog(0xFFFFFFFFu, groupKey, cameraKey, static_cast<long>(m_tRecordStartTime),
                          Kelo7310::tagOperationLog::StartPreviewRecord,
                          qKelo7310::ConvertFromUnicodeQString(tr("Start Preview Record"), false), user, false,
                          0xFFFFFFFFu, false, 0xFFFFFFFFu);
    logs->AddOperationLog(0xFFFFFFFFu, groupKey, cameraKey, static_cast<long>(ZUL_GetWallTime() / 1000),
                          Kelo7310::tagOperationLog::StopPreviewRecord,
                          qKelo7310::ConvertFromUnicodeQString(tr("Stop Preview Record"), false), user, false,
                          0xFFFFFFFFu, true, clip.LSH);
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(qKelo7310::ConvertToUnicode(clip.FilePath, false), this, true);
    }
}

void CBasePreviewPlayFrame::SetVoiceTalkState(Kelo7310::CStreamVoiceIntercom::StateType state,
                                              unsigned int streamKey) {
    emit SignalUpdateTalkState(state, streamKey);
}
