#include "playback/CBasePreviewPlayFrame.h"

#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "playback/CPreviewStreamMgr.h"
#include "playback/CSoundTalkMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"

#include <QCursor>
#include <QDateTime>

CBasePreviewPlayFrame::CBasePreviewPlayFrame(QWidget* parent) : QFrame(parent) {
    m_pPreviewStreamMgr = new CPreviewStreamMgr();
    m_pSoundTalkMgr = new CSoundTalkMgr(this);
}

CBasePreviewPlayFrame::~CBasePreviewPlayFrame() {
    m_pSoundTalkMgr->StopVoiceTalk(GetHStream());
    delete m_pPreviewStreamMgr;
    m_pPreviewStreamMgr = nullptr;
    delete m_pSoundTalkMgr;
    m_pSoundTalkMgr = nullptr;
}

Kelo7310::CHandle<Kelo7310::CStream> CBasePreviewPlayFrame::GetHStream() const {
    Kelo7310::CPreviewStream* preview =
        m_pPreviewStreamMgr != nullptr ? m_pPreviewStreamMgr->GetPreviewStream() : nullptr;
    if (preview == nullptr || !preview->IsPreviewing()) {
        return Kelo7310::CHandle<Kelo7310::CStream>();
    }
    return preview->m_hStream;
}

QString CBasePreviewPlayFrame::FormatOSDTime(qint64 secondsSince1970) {
    return QDateTime::fromSecsSinceEpoch(secondsSince1970).toString("yyyy-MM-dd hh:mm:ss");
}

QString CBasePreviewPlayFrame::getOSDTime() const {
    if (m_pPreviewStreamMgr == nullptr) {
        return QString();
    }
    // The core tells -1 before anything was decoded; the picture-less frame
    // reads as the first second of 1970 like one without a preview.
    return FormatOSDTime(qMax(0, m_pPreviewStreamMgr->getOSDTime()));
}

bool CBasePreviewPlayFrame::IsMouseInWnd() const {
    return QRect(0, 0, width(), height()).contains(mapFromGlobal(QCursor::pos()));
}

void CBasePreviewPlayFrame::SetPreviewRecordFinishFile() {
    Kelo7310::CPreviewStream* preview =
        m_pPreviewStreamMgr != nullptr ? m_pPreviewStreamMgr->GetPreviewStream() : nullptr;
    if (preview == nullptr) {
        return;
    }
    const Kelo7310::tagClipFileData clip = preview->GetClipFile();
    if (clip.LSH == static_cast<unsigned int>(-1)) {
        return;
    }
    Kelo7310::CHandle<Kelo7310::CGroup> group;
    Kelo7310::CHandle<Kelo7310::CStream> stream;
    if (!Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroupAndStream(group, stream, clip.StreamLSH)) {
        return;
    }
    unsigned int groupKey = static_cast<unsigned int>(-1);
    try {
        groupKey = group->GetLSH();
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    const unsigned int none = static_cast<unsigned int>(-1);
    const unsigned int user = g_LoggedInUserKey();
    auto* logs = Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance();
    logs->AddOperationLog(
        none, groupKey, clip.StreamLSH, clip.FileStartTime, Kelo7310::tagOperationLog::StartPreviewRecord,
        qKelo7310::ConvertFromUnicodeQString(tr("Start Preview Record"), false), user, false, none, false, none);
    logs->AddOperationLog(
        none, groupKey, clip.StreamLSH, clip.FileStopTime, Kelo7310::tagOperationLog::StopPreviewRecord,
        qKelo7310::ConvertFromUnicodeQString(tr("Stop Preview Record"), false), user, false, none, true, clip.LSH);
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(qKelo7310::ConvertToUnicode(clip.FilePath, false), this, true);
    }
}

void CBasePreviewPlayFrame::SetVoiceTalkState(Kelo7310::CStreamVoiceIntercom::StateType state, unsigned int streamKey) {
    emit SignalUpdateTalkState(state, streamKey);
}
