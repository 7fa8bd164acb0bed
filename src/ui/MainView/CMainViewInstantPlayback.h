#ifndef KELO_UI_MAINVIEW_CMAINVIEWINSTANTPLAYBACK_H
#define KELO_UI_MAINVIEW_CMAINVIEWINSTANTPLAYBACK_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <ctime>

class CCalendarLabel;
class CCheckRemoteFileExistThread;
class CMainViewGrid;
class CPlayBackSearch;
class CPreviewPlayWnd;
class CTagTimeSlider;
class QWidget;

// The instant playback of a live-view page's selected window: the day in the
// calendar, the days with records marked in it, the record search of the
// window and the time line with its tags. GUI thread only.
class CMainViewInstantPlayback : public QObject {
    Q_OBJECT

public:
    // `notices` parents the messages. The record-day checker runs from here
    // on until Close().
    CMainViewInstantPlayback(CCalendarLabel* date, CTagTimeSlider* timeLine, CMainViewGrid* grid, QWidget* notices);
    ~CMainViewInstantPlayback() override;

    CCheckRemoteFileExistThread* DayChecker() const { return m_checker; }
    CPlayBackSearch* CurrentSearch() const { return m_search; }
    // The checker stops; the page is closing.
    void Close();

    // The time line shows the search of the window now playing back.
    void ShowSearchOf(CPreviewPlayWnd* window);
    // Stops the page's current search when it is not `next`.
    void StopOtherSearch(CPlayBackSearch* next);
    void ShowSearchResult(CPlayBackSearch* search);
    void SetPlayTime(time_t time);
    // A new day searches again when the selected window plays back.
    void SetCurrentDate(QDate date);
    void SetCalendarDate(QDate date);
    bool SearchSelected();
    // `sender` is the search that finished.
    void SearchFinished(int windowNumber, QObject* sender);
    void ShowFinishedSearch(int windowNumber);
    void PlayFrom(time_t time);
    void EnterTimeLine();
    void LeaveTimeLine();
    void DeleteTag(time_t time);
    void RenameTag(const QString& name, time_t time);

    // The record days of the month the calendar shows.
    void CheckShownMonth();
    void CheckMonth(int year, int month);
    bool CheckOneMonth(Kelo7310::CHandle<Kelo7310::CStream>& camera, int year, int month);
    void ClearRecordDays();
    void MarkRecordDays();

signals:
    // The time line grows over the bar, and shrinks back.
    void TimeLineEntered();
    void TimeLineLeft();

private:
    CCalendarLabel* m_date;
    CTagTimeSlider* m_timeLine;
    CMainViewGrid* m_grid;
    QWidget* m_notices;
    CCheckRemoteFileExistThread* m_checker = nullptr;
    CPlayBackSearch* m_search = nullptr;
};

#endif
