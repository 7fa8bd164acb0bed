/*
 * Keeps a window's tags in step between its remote playback, the page's time line, the tag editor
 * and the listeners to its signals. A new tag passes CanAddTag, then InsertLabelFile, then
 * FollowNewTag, which reloads the list before announcing the tag; a custom name takes a detour
 * through a dialog whose save signal calls AddTag. Which bar a window shows is kept in the page's
 * m_mapToolBarType, with 0 for none, so that state is shared through the page.
 */
#include "playback/CPlaybackWndTags.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QToolButton>
#include <QWidget>

#include <string>
#include <vector>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Public/CModalSeam.h"
#include "Public/GuiTextCodec.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/TimeLevel.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "playback/CPlaybackEditTag.h"
#include "playback/CPlaybackTagToolBar.h"
#include "playback/CPlaybackWndState.h"
#include "playback/CRecordFileTypeModel.h"
#include "playback/CTagMenu.h"

using Kelo7310::CPlaybackRemote;

CPlaybackWndTags::CPlaybackWndTags(CPlaybackWndState& state, const CPlaybackWndLook::Widgets& look, QWidget* window)
    : m_state(state), m_look(look), m_window(window) {}

CPlaybackEditTag* CPlaybackWndTags::EditTagDlg() const { return m_pEditTagDlg.data(); }

// The flag counts for TypeNASContinuous alone: with `true` that kind gives false, while
// TypeDVREvent still gives true. Kinds not listed take no tags.
bool CPlaybackWndTags::IsTaggableKind(int kind, bool nasTagsForbidden) {
    switch (kind) {
        case Kelo7310::CPlaybackFile::TypeDVRContinuous:
        case Kelo7310::CPlaybackFile::TypeDVREvent:
        case Kelo7310::CPlaybackFile::TypeDVRLabel:
            return true;
        case Kelo7310::CPlaybackFile::TypeNASContinuous:
            return !nasTagsForbidden;
        default:
            return false;
    }
}

void CPlaybackWndTags::UpdateTagToolBar() {
    CPlayBackWidgetPrivate* page = m_state.Page();
    const int id = m_state.Id();
    CPlaybackRemote* remote = m_state.Remote();
    if (remote == nullptr) {
        return;
    }
    // Comes before the tag checks because the sound state is also due for windows that are not
    // selected or do not support tags.
    page->SetVoiceState(static_cast<unsigned>(id), remote->GetPlayer().GetPlayStream().IsSoundOpened());
    const bool tags = page->IsSupportTag(id);
    m_look.openTag->setEnabled(tags);
    m_look.tagMenu->setEnabled(tags);
    // Only the selected window may go on to SignalEnableAddTag; otherwise an update of a
    // background window would change what the selected one offers.
    if (id != page->m_iSelectWnd || !tags) {
        return;
    }
    // The signal goes out with false as well, when nothing plays or there is no current file, so
    // an earlier true is withdrawn.
    bool canAdd = false;
    if (remote->GetPlayer().IsPlayback()) {
        if (Kelo7310::CPlaybackFile* file = remote->GetPlayer().GetCurPlayFile()) {
            // The player keeps no flag against tags on network-storage
            // records, so those take tags like the device's own.
            canAdd = IsTaggableKind(file->GetFileType(), false);
        }
    }
    emit SignalEnableAddTag(canAdd);
}

void CPlaybackWndTags::DisableTags() {
    m_look.openTag->setEnabled(false);
    m_look.tagMenu->setEnabled(false);
    if (m_state.Page()->m_pTagToolBar != nullptr) {
        m_state.Page()->m_pTagToolBar->hide();
    }
}

void CPlaybackWndTags::CloseEditor() {
    if (m_pEditTagDlg != nullptr) {
        m_pEditTagDlg->hide();
        // Deletion waits for the event loop, so the editor may still be finishing a signal of its
        // own. The pointer is cleared by hand because QPointer becomes null only on destruction,
        // and EditTags would otherwise reuse a dialog about to go.
        m_pEditTagDlg->deleteLater();
        m_pEditTagDlg = nullptr;
    }
}

bool CPlaybackWndTags::SwitchBar(int kind, QWidget* bar) {
    CPlayBackWidgetPrivate* page = m_state.Page();
    const int id = m_state.Id();
    // Decided before SignalSelectThis, which may change the selected window. Example: kind 2
    // stored for the selected window gives off, so 0 is stored and the bar hidden; the same kind
    // stored for an unselected window counts as switching on.
    const bool off = page->ToolBarType(id) == kind && id == page->m_iSelectWnd;
    if (off) {
        bar->hide();
    }
    page->m_mapToolBarType.insert(id, off ? 0 : kind);
    emit SignalSelectThis();
    return !off;
}

void CPlaybackWndTags::OpenTagBar() {
    if (SwitchBar(2, m_state.Page()->m_pTagToolBar)) {
        emit SignalShowTagToolBar(m_state.Id());
    }
}

void CPlaybackWndTags::OpenDynamicBar() {
    if (SwitchBar(1, m_state.Page()->m_pDynamicFrame)) {
        emit SignalShowDynamicFrame(m_state.Id());
    }
}

bool CPlaybackWndTags::CanAddTag() {
    CPlaybackRemote* remote = m_state.Remote();
    if (remote == nullptr) {
        return false;
    }
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    if (!remote->GetPlayer().IsPlayback()) {
        notices->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("CPlaybackWnd", "Add tag failed, there is no video playback."), m_window,
            false);
        return false;
    }
    if (remote->GetDownloader().IsDownloading()) {
        notices->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("CPlaybackWnd", "Please stop download first."), m_window, false);
        return false;
    }
    return true;
}

void CPlaybackWndTags::FollowNewTag(Kelo7310::CPlaybackFile* tag) {
    // Reloading comes first, so that listeners and the editor find page lists already read anew
    // after the insertion.
    ReLoadTag();
    emit SignalTagInserted(tag);
    if (m_pEditTagDlg != nullptr) {
        m_pEditTagDlg->InsertLabelFile(tag);
    }
}

void CPlaybackWndTags::AddDefaultTag() {
    if (!CanAddTag()) {
        return;
    }
    Kelo7310::CPlaybackFile* tag = m_state.Remote()->InsertLabelFile(std::string());
    if (tag == nullptr) {
        m_state.Page()->ShowErrorCode(m_state.Id());
        return;
    }
    FollowNewTag(tag);
}

void CPlaybackWndTags::AddCustomTag() {
    if (!CanAddTag()) {
        return;
    }
    CPlaybackRemote* remote = m_state.Remote();
    // The tag lands where the picture stands while the name is typed.
    const bool paused = remote->GetPlayer().GetPlayStream().IsPause();
    // The earlier pause state was read just before this, as both the flag and the stream are about
    // to change; it is put back after the dialog.
    m_state.m_userPause = true;
    remote->Pause(true);
    {
        CLineEditDialog dialog(m_window);
        dialog.SetTitle(QCoreApplication::translate("CPlaybackWnd", "Add Custom Tag"));
        const time_t osd = remote->GetPlayer().GetOSDTime();
        // A negative on-screen time leaves the text empty. Other values are seconds since the
        // epoch shown in local time: 0 reads 1970-01-01 00:00:00 where local time is UTC.
        dialog.SetTagTime(osd < 0 ? QString() : QDateTime::fromSecsSinceEpoch(osd).toString("yyyy-MM-dd hh:mm:ss"));
        dialog.SetInputText(QString());
        connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CPlaybackWndTags::AddTag);
        CModalSeam::ExecDialog(dialog);
    }
    // The window may have lost its playback while the dialog was open.
    if (CPlaybackRemote* still = m_state.Remote()) {
        m_state.m_userPause = paused;
        still->Pause(paused);
    }
}

void CPlaybackWndTags::AddTag(const QString& name) {
    CPlaybackRemote* remote = m_state.Remote();
    // Checked again although AddCustomTag did so, because the playback can end while the dialog
    // waits for a name.
    if (remote == nullptr || !remote->GetPlayer().IsPlayback()) {
        return;
    }
    Kelo7310::CPlaybackFile* tag = remote->InsertLabelFile(qKelo7310::ConvertFromUnicodeQString(name, false));
    if (tag == nullptr) {
        m_state.Page()->ShowErrorCode(m_state.Id());
        return;
    }
    FollowNewTag(tag);
}

void CPlaybackWndTags::ReLoadTag() {
    CPlaybackRemote* remote = m_state.Remote();
    if (remote == nullptr) {
        return;
    }
    CPlayBackWidgetPrivate* page = m_state.Page();
    const int id = m_state.Id();
    const std::vector<Kelo7310::CPlaybackFile*> tags = remote->GetLabelFiles();
    QList<CDateTimePair> spans;
    for (const Kelo7310::CPlaybackFile* tag : tags) {
        CDateTimePair span(QDateTime::fromSecsSinceEpoch(tag->GetBegTime()),
                           QDateTime::fromSecsSinceEpoch(tag->GetEndTime()));
        span.SetData(CRecordFileTypeModel::kTagSpan, CDateTimePair::kLevelRole);
        span.SetData(QBrush(QColor(255, 239, 11)), CDateTimePair::kBrushRole);
        spans.append(span);
    }
    page->m_mapTagFiles.insert(static_cast<unsigned>(id), tags);
    page->m_mapTagTimes.insert(static_cast<unsigned>(id), spans);
    // The complete list is added below, so the old spans must go first; otherwise each reload
    // would add the earlier tags to the row again.
    page->m_pMultiTimeSlider->RemoveTimeByTimeLevel(KELO_GUI_NS::kTimeLevelTag, id);
    page->m_pMultiTimeSlider->AddTime(spans, id);
}

void CPlaybackWndTags::EditTags() {
    // The editor is made on first use and kept until CloseEditor. Connecting only here keeps a
    // second opening from delivering each deletion twice.
    if (m_pEditTagDlg == nullptr) {
        m_pEditTagDlg = new CPlaybackEditTag(m_state.Page(), m_state.Id(), m_window);
        connect(m_pEditTagDlg, &CPlaybackEditTag::SignalDeleteTag, this, &CPlaybackWndTags::DeleteTag);
        connect(m_pEditTagDlg, &CPlaybackEditTag::SignalSetPlaybackTime, this,
                &CPlaybackWndTags::SignalSetPlaybackTime);
    }
    m_pEditTagDlg->SetTitle(QCoreApplication::translate("CPlaybackWnd", "Tag files edit") + "(" +
                            m_state.CameraTitle() + ")");
    // Changing window flags hides a widget in Qt, so show() has to come after this line, even for
    // an editor that was already open.
    m_pEditTagDlg->setWindowFlags(m_pEditTagDlg->windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_pEditTagDlg->show();
}

void CPlaybackWndTags::DeleteTag(int row) {
    // Directly connected listeners get the row before ReLoadTag replaces the page's lists, so they
    // can still use it against the state before the reload.
    emit SignalTagDeleted(row);
    ReLoadTag();
}
