#include "MainView/CMainViewInstantPlayback.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "MainView/CMainViewGrid.h"
#include "MainView/MainViewLookups.h"
#include "MainView/PreviewPlayWnd.h"
#include "Public/Calendar/CCalendarLabel.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/GuiTextCodec.h"
#include "Public/TimeLine/CDateTimePair.h"
#include "Public/TimeLine/CTagTimeSlider.h"
#include "playback/CPlayBackSearch.h"
#include "playback/CheckRemoteFileExistThread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>

#include <vector>

using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

QString PlaybackText(const char* text) { return QCoreApplication::translate("CMainViewMulit", text); }

}  // namespace

CMainViewInstantPlayback::CMainViewInstantPlayback(CCalendarLabel* date, CTagTimeSlider* timeLine, CMainViewGrid* grid,
                                                   QWidget* notices)
    : m_date(date), m_timeLine(timeLine), m_grid(grid), m_notices(notices) {
    m_checker = new CCheckRemoteFileExistThread();
    m_checker->InitThread();
}

CMainViewInstantPlayback::~CMainViewInstantPlayback() {
    if (m_checker != nullptr) {
        m_checker->UninitThread();
        delete m_checker;
    }
}

void CMainViewInstantPlayback::Close() {
    if (m_checker != nullptr) {
        m_checker->UninitThread();
    }
}

void CMainViewInstantPlayback::ShowSearchOf(CPreviewPlayWnd* window) {
    StopOtherSearch(window->GetPlaybackPtr());
    m_timeLine->Reset();
    m_search = window->GetPlaybackPtr();
    ShowSearchResult(m_search);
}

void CMainViewInstantPlayback::StopOtherSearch(CPlayBackSearch* next) {
    // The window's own search is left running: it takes a newer request
    // itself, and waiting for it here would hold the GUI until the device
    // answered.
    if (m_search != nullptr && m_search != next) {
        m_search->StopSearch();
    }
}

void CMainViewInstantPlayback::SetPlayTime(time_t time) { m_timeLine->OnPlayTime(static_cast<unsigned int>(time)); }

void CMainViewInstantPlayback::ShowSearchResult(CPlayBackSearch* search) {
    if (search == nullptr) {
        return;
    }
    std::vector<Kelo7310::CPlaybackFile*> files;
    search->GetResult(files);
    QList<CDateTimePair> spans;
    for (const Kelo7310::CPlaybackFile* file : files) {
        spans.append(CDateTimePair(QDateTime::fromSecsSinceEpoch(file->GetBegTime()),
                                   QDateTime::fromSecsSinceEpoch(file->GetEndTime())));
    }
    m_timeLine->OnSetCurTime(QDateTime::fromSecsSinceEpoch(search->GetStartSearchTime()).date());
    m_timeLine->AddTime(spans);
    std::vector<Kelo7310::CPlaybackFile*> tagFiles;
    if (search->GetTagFiles(tagFiles)) {
        QList<CDateTimePair> tags;
        for (const Kelo7310::CPlaybackFile* tag : tagFiles) {
            CDateTimePair pair(QDateTime::fromSecsSinceEpoch(tag->GetBegTime()),
                               QDateTime::fromSecsSinceEpoch(tag->GetEndTime()));
            pair.SetData(qKelo7310::ConvertToUnicode(tag->GetFileName().c_str(), false), CDateTimePair::kNameRole);
            tags.append(pair);
        }
        m_timeLine->AddTagTime(tags);
    }
}

void CMainViewInstantPlayback::SetCurrentDate(QDate date) {
    CPreviewPlayWnd* selected = m_grid->Selected();
    if (selected == nullptr) {
        return;
    }
    m_timeLine->Reset();
    m_timeLine->OnSetCurTime(date);
    if (!selected->IsPreviewing() || selected->GetSearchDate() == date) {
        return;
    }
    if (selected->GetWndState() == 1) {
        SearchSelected();
    }
    CheckShownMonth();
}

void CMainViewInstantPlayback::SetCalendarDate(QDate date) {
    if (CCalendarWidget* calendar = m_date->GetCalendarWidget()) {
        calendar->SetSelectedDate(date);
    }
    m_date->setDate(date);
    SetCurrentDate(date);
}

bool CMainViewInstantPlayback::SearchSelected() {
    CPreviewPlayWnd* selected = m_grid->Selected();
    if (selected == nullptr) {
        return false;
    }
    StopOtherSearch(selected->GetPlaybackPtr());
    selected->StopPlayback();
    m_search = selected->GetPlaybackPtr();
    CHandle<CStream> camera = selected->GetHStream();
    QDate date = m_date->getDate();
    if (!m_search->StartSearch(camera, date)) {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
            notices->ShowInfoAtRightBottomANDAddEvent(PlaybackText("Search failed!"), m_notices);
        }
        return false;
    }
    return true;
}

void CMainViewInstantPlayback::SearchFinished(int windowNumber, QObject* sender) {
    // A search run again after a tag change ends with -1: the time line is
    // redrawn from it, the playback goes on where it is.
    if (windowNumber < 0) {
        if (m_search != nullptr && sender == m_search) {
            m_timeLine->Reset();
            ShowSearchResult(m_search);
        }
        return;
    }
    MainViewPages()->PlaybackSearchFinish(windowNumber);
}

void CMainViewInstantPlayback::ShowFinishedSearch(int windowNumber) {
    CPreviewPlayWnd* window = MainViewPages()->GetPlayWnd(windowNumber);
    if (window == nullptr || !m_grid->Contains(window) || window != m_grid->Selected()) {
        return;
    }
    m_timeLine->Reset();
    ShowSearchResult(m_search);
    window->OnUpdateDownLoadTag();
    window->RecordPlaybackStartTime();
    window->PlaybackFromStartTime();
}

void CMainViewInstantPlayback::PlayFrom(time_t time) {
    CPreviewPlayWnd* selected = m_grid->Selected();
    if (selected == nullptr) {
        return;
    }
    SetPlayTime(time);
    selected->StartPlayBack(static_cast<long>(time));
}

void CMainViewInstantPlayback::EnterTimeLine() {
    m_timeLine->ShowMaxsize();
    emit TimeLineEntered();
}

void CMainViewInstantPlayback::LeaveTimeLine() {
    m_timeLine->ShowNormalSize();
    emit TimeLineLeft();
}

void CMainViewInstantPlayback::DeleteTag(time_t time) {
    CPreviewPlayWnd* selected = m_grid->Selected();
    if (selected == nullptr) {
        return;
    }
    if (selected->IsDownloadTag()) {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
            notices->ShowInformationAtScreenRightBottom(PlaybackText("Please stop download tag first."), m_notices,
                                                        false);
        }
        return;
    }
    if (m_search == nullptr || m_search->GetPlaybackRemote() == nullptr) {
        return;
    }
    m_search->GetPlaybackRemote()->DeleteLabelFiles(static_cast<long>(time));
    m_search->ReStartSearch();
}

void CMainViewInstantPlayback::RenameTag(const QString& name, time_t time) {
    if (m_search == nullptr || m_search->GetPlaybackRemote() == nullptr) {
        return;
    }
    m_search->GetPlaybackRemote()->ModifyLabelFile(qKelo7310::ConvertFromUnicodeQString(name, false),
                                                   static_cast<long>(time));
}

void CMainViewInstantPlayback::CheckShownMonth() {
    CCalendarWidget* calendar = m_date->GetCalendarWidget();
    if (calendar == nullptr) {
        return;
    }
    CheckMonth(calendar->YearShown(), calendar->MonthShown());
}

void CMainViewInstantPlayback::CheckMonth(int year, int month) {
    ClearRecordDays();
    CPreviewPlayWnd* selected = m_grid->Selected();
    if (selected == nullptr || m_checker == nullptr) {
        return;
    }
    CHandle<CStream> camera = selected->GetHStream();
    if (camera.Empty()) {
        return;
    }
    CheckOneMonth(camera, year, month);
}

bool CMainViewInstantPlayback::CheckOneMonth(CHandle<CStream>& camera, int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || m_checker == nullptr) {
        return false;
    }
    const QDate first(year, month, 1);
    m_checker->StartCheck(first, first.addDays(first.daysInMonth() - 1), camera, false);
    return true;
}

void CMainViewInstantPlayback::ClearRecordDays() {
    if (CCalendarWidget* calendar = m_date->GetCalendarWidget()) {
        calendar->RemoveAllDayTick(CCalendarWidget::DayTickRecord);
    }
}

void CMainViewInstantPlayback::MarkRecordDays() {
    CCalendarWidget* calendar = m_date->GetCalendarWidget();
    if (calendar == nullptr || m_checker == nullptr) {
        return;
    }
    std::vector<QDate> days;
    m_checker->GetExistFileDate(days);
    for (const QDate& day : days) {
        calendar->SetDayTick(day, CCalendarWidget::DayTickRecord);
    }
}
