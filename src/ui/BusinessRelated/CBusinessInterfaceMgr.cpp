/*
 * Passes notices from any thread to the windows and the event list. The public Show methods drop
 * most empty texts and emit a signal; the constructor ties each signal to a slot of the same
 * object, so the static dialog calls run on the thread the object lives in. Event rows take a
 * shorter way: an installed function is called directly on the caller's thread. Error notices are
 * first put together from prefixes and the text of CErrorInfoMgr, then shown as both a row and a
 * toast.
 */
#include "BusinessRelated/CBusinessInterfaceMgr.h"

#include <atomic>

#include "BusinessRelated/CErrorInfoMgr.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "InfoMgr/SMSMgr/CSMS.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/PlaybackEvent/CPlaybackEvent.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Playback/StreamDownloader/CStreamDownloader.h"
#include "Playback/StreamPlayer/CStreamPlayer.h"
#include "Playback/SynPlaybackRemote.h"
#include "PreviewEx/CBroadcastCtrl.h"
#include "PreviewEx/CPTZCtrlStream.h"
#include "PreviewEx/CVoiceIntercom.h"
#include "PreviewEx/Preview/CPreviewChannel.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CHandle.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Information/CInformationDlg.h"
#include "Public/Information/CSnapshotInfoWnd.h"
#include "Zul.h"

#include <QDateTime>

// The connections use Qt's automatic type: an emit from the object's own thread runs the slot at
// once, one from another thread is queued. A queued call carries the parent as a bare pointer, so
// that window has to exist until the slot runs.
CBusinessInterfaceMgr::CBusinessInterfaceMgr(QObject* parent) : QObject(parent) {
    connect(this, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, this,
            &CBusinessInterfaceMgr::OnShowInformationAtScreenRightBottom);
    connect(this, &CBusinessInterfaceMgr::SignalHideInformation, this, &CBusinessInterfaceMgr::OnHideInformation);
    connect(this, &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom, this,
            &CBusinessInterfaceMgr::OnShowSnapshotAtScreenRightBottom);
    connect(this, &CBusinessInterfaceMgr::SignalShowMessageInfo, this, &CBusinessInterfaceMgr::OnSignalShowMessageInfo);
}

namespace {

// Atomic because it is set on one thread and read by whichever thread reports an event.
std::atomic<CBusinessInterfaceMgr::EventRowAdder> s_eventRowAdder{nullptr};

}  // namespace

// One function is kept; a later call replaces the earlier one, and null turns event rows off.
void CBusinessInterfaceMgr::SetEventRowAdder(EventRowAdder adder) { s_eventRowAdder.store(adder); }

CBusinessInterfaceMgr::~CBusinessInterfaceMgr() {
    // Workers may still report during shut-down; they must find nobody
    // rather than this object.
    CBusinessInterfaceMgr* self = this;
    // Clears the pointer only if it still names this object, so another instance that has taken
    // its place stays reachable. On a mismatch the exchange writes just to the local variable.
    m_sInstance.compare_exchange_strong(self, nullptr);
}

void CBusinessInterfaceMgr::ShowEventInformation(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    // Loaded once into a local, so the pointer that is tested is also the one that is called.
    if (EventRowAdder adder = s_eventRowAdder.load()) {
        adder(text, QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())));
    }
}

// The row is added on the calling thread before the toast is requested, so the event is recorded
// even if the toast has to wait in the queue.
void CBusinessInterfaceMgr::ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent) {
    if (text.isEmpty()) {
        return;
    }
    ShowEventInformation(text);
    emit SignalShowInformationAtScreenRightBottom(text, parent, false);
}

// Toast only, without an event row; an empty text emits nothing.
void CBusinessInterfaceMgr::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool linkFlag) {
    if (!text.isEmpty()) {
        emit SignalShowInformationAtScreenRightBottom(text, parent, linkFlag);
    }
}

void CBusinessInterfaceMgr::HideInformation() { emit SignalHideInformation(); }

void CBusinessInterfaceMgr::ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent) {
    if (!path.isEmpty()) {
        emit SignalShowSnapshotAtScreenRightBottom(path, parent);
    }
}

// Unlike the toasts, this passes empty texts on as well.
void CBusinessInterfaceMgr::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent) {
    emit SignalShowMessageInfo(title, text, parent);
}

QString CBusinessInterfaceMgr::GetLastErrorInfo(unsigned int kind, unsigned int code, const QString& prefix1,
                                                const QString& prefix2) const {
    QString text;
    // Each prefix that is not empty brings its own trailing blank, so a missing one leaves no gap:
    // "Cam1" and "Start broadcast failed!" give "Cam1 Start broadcast failed! " before the error
    // text.
    for (const QString* prefix : {&prefix1, &prefix2}) {
        if (!prefix->isEmpty()) {
            text += *prefix + ' ';
        }
    }
    return text + Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(kind, code);
}

// The error text begins with the code sentence even for an unknown code, so the notice is not
// dropped as empty.
void CBusinessInterfaceMgr::ShowLastErrorInfo(unsigned int kind, unsigned int code, const QString& prefix1,
                                              const QString& prefix2, QWidget* parent) {
    ShowInfoAtRightBottomANDAddEvent(GetLastErrorInfo(kind, code, prefix1, prefix2), parent);
}

// The body lives in this source file, so a caller links only if its exact T is instantiated below.
// A pointer to a derived class deduces another T and needs its own line.
template <class T>
void CBusinessInterfaceMgr::ShowLastErrorInfo(T object, const QString& prefix1, const QString& prefix2,
                                              QWidget* parent) {
    // Both words from one read, so that a concurrent failure cannot pair one
    // error's kind with another's code.
    const uint64_t lastError = object->GetLastErrorCode();
    // Five arguments select the plain overload; the template takes four.
    ShowLastErrorInfo(Kelo7310::CErrorMgr::ModuleCodeOf(lastError), Kelo7310::CErrorMgr::NumberOf(lastError), prefix1,
                      prefix2, parent);
}

// The error owners the program has so far; the others join with their pages.
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CBroadcastCtrl*, const QString&, const QString&,
                                                       QWidget*);
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CPlaybackLocal*, const QString&, const QString&,
                                                       QWidget*);
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CVoiceIntercom*, const QString&, const QString&,
                                                       QWidget*);
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CPTZCtrlStream*, const QString&, const QString&,
                                                       QWidget*);
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CPreviewChannel*, const QString&, const QString&,
                                                       QWidget*);
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CPreviewStream*, const QString&, const QString&,
                                                       QWidget*);
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CStreamPlayer*, const QString&, const QString&,
                                                       QWidget*);
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CPlaybackRemote*, const QString&, const QString&,
                                                       QWidget*);
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CStreamDownloader*, const QString&, const QString&,
                                                       QWidget*);
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::SynPlaybackRemote*, const QString&, const QString&,
                                                       QWidget*);
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CPlaybackEvent*, const QString&, const QString&,
                                                       QWidget*);
// For the handle types T is the handle itself, passed by value, and the arrow in the template goes
// through the handle's own operator.
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CHandle<Kelo7310::CDevice>, const QString&,
                                                       const QString&, QWidget*);
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CHandle<Kelo7310::CNVR>, const QString&,
                                                       const QString&, QWidget*);
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CHandle<Kelo7310::CSMS>, const QString&,
                                                       const QString&, QWidget*);
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CUser*, const QString&, const QString&, QWidget*);
template void CBusinessInterfaceMgr::ShowLastErrorInfo(Kelo7310::CSMSMgr*, const QString&, const QString&, QWidget*);

// The slots hold the only calls that create windows. Code on other threads has to emit the signal
// instead of calling a slot directly.
void CBusinessInterfaceMgr::OnShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool linkFlag) {
    CInformationDlg::ShowInformationAtScreenRightBottom(text, parent, linkFlag);
}

void CBusinessInterfaceMgr::OnHideInformation() { CInformationDlg::HideInformation(); }

void CBusinessInterfaceMgr::OnShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent) {
    CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(path, parent);
}

void CBusinessInterfaceMgr::OnSignalShowMessageInfo(const QString& title, const QString& text, QWidget* parent) {
    CWarningDlg::ShowMessageInfo(title, text, parent);
}
