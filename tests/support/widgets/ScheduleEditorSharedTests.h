/*
 * Runs the schedule week and its editor dialog through real mouse events and button clicks, then
 * checks what was drawn against what reached the template store. Data goes from segments to stored
 * periods by way of ScheduleFrame's conversions: rows fold into a template slot, and modified
 * slots are written out on save. Saves are checked through a manager built afterwards, so the
 * answer does not come from the one that was edited. ForThisBuild and kKeloLibraryBuild choose the
 * expected value where the program and the library differ. The TEST_P bodies are ordinary
 * definitions, so include this in one source file per test binary.
 */
#ifndef KELO_TESTS_UI_WIDGETS_SCHEDULEEDITORSHAREDTESTS_H
#define KELO_TESTS_UI_WIDGETS_SCHEDULEEDITORSHAREDTESTS_H

// The schedule editor as both builds run it over the 66 shipped templates:
// the week and its template slots, the copy pop-up, and the editor dialog
// with its two modes and its questions.

#include "ScheduleTemplates.h"
#include "WidgetTestSupport.h"

#include "Public/Button/CRadioEditComb.h"
#include "Public/CModalSeam.h"
#include "Public/CRecordScheduleStore.h"
#include "Public/Schedule/CGraphicsView.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include "Public/Schedule/ScheduleDayScene.h"
#include "Public/Schedule/ScheduleDaySelect.h"
#include "Public/Schedule/ScheduleFrame.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/ToolTip/CToolTip.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kelotest {

using ScheduleDays = std::vector<ScheduleData>;

// The type is a plain int so that table rows and loops can pass numbers; the cast does not check
// that the number names an enumerator.
inline ScheduleData Segment(QTime start, QTime stop, int type = ScheduleTimeItem::TypeContinuous) {
    return ScheduleData{start, stop, ScheduleTimeItem::ScheduleItemType(type)};
}

// Drives the mouse over a schedule row's view, in scene pixels.
inline void SendToRow(CGraphicsView* view, QEvent::Type type, double x, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
    // The 7 is a fixed height inside the row, so callers choose a time by x alone. With 576 pixels
    // to a day, one pixel is 2.5 minutes and one hour is 24 pixels.
    const QPoint at = view->mapFromScene(QPointF(x, 7));
    QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
    // A graphics view takes its mouse input through its viewport, so the event goes there and in
    // viewport coordinates. sendEvent returns after the event was handled, which lets a test check
    // the row on the next line.
    QApplication::sendEvent(view->viewport(), &event);
}

// Follows Qt's convention for mouse events: a move names no button of its own but reports the left
// one as held, and a release reports none held any more. A handler that looks at buttons() during
// the move would otherwise see no drag.
inline void DragOnRow(CGraphicsView* view, double from, double to) {
    SendToRow(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendToRow(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendToRow(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// (start, stop, type) of a row's segments, left first, as text for
// readable failures.
inline std::vector<std::string> RowText(const ScheduleFrame& frame, int day) {
    // The stop is the one the row shows, not the stored one: a segment drawn to 20:00 reads
    // "08:00:00-20:00:00/1" here and "08:00:00-19:59:59/0" from StoredDay. The number after the
    // slash is likewise the segment type here and the record type there.
    std::vector<std::string> out;
    for (ScheduleTimeItem* item : frame.Row(day)->TimeItems()) {
        QTime start;
        QTime stop;
        item->GetGeometry(start, stop);
        out.push_back(QStringLiteral("%1-%2/%3")
                          .arg(start.toString(QStringLiteral("hh:mm:ss")), stop.toString(QStringLiteral("hh:mm:ss")))
                          .arg(int(item->GetItemType()))
                          .toStdString());
    }
    return out;
}

// What the store keeps of a template's day: "begin-end/record type".
inline std::vector<std::string> StoredDay(KELO_CORE_NS::CRecordScheduleMgr& manager, unsigned long index, int day) {
    // Reads from the manager it is given. To check a save, pass one constructed after the save; an
    // older one may tell what was edited, not what was written.
    std::vector<KELO_CORE_NS::CRecordingTime> periods;
    manager.GetRecordSchedule(index)->GetRecordingTimes(periods,
                                                        static_cast<KELO_CORE_NS::tagRecordScheduleData::Week>(day));
    std::vector<std::string> out;
    for (const KELO_CORE_NS::CRecordingTime& period : periods) {
        out.push_back(KELO_CORE_NS::CRecordingTime::TimeOfDay(period.GetBeginTime()) + "-" +
                      KELO_CORE_NS::CRecordingTime::TimeOfDay(period.GetEndTime()) + "/" +
                      std::to_string(int(period.GetRecordType())));
    }
    return out;
}

inline void SetStoredDay(KELO_CORE_NS::CRecordScheduleMgr& manager, unsigned long index, int day,
                         const ScheduleDays& segments) {
    // The segments take the same conversion as a save does, so a stop of 02:00 is stored as
    // 01:59:59. Tests use this to change a template without the frame or dialog under test taking
    // part. Days run from 0 for Monday to 7 for the holiday.
    std::vector<KELO_CORE_NS::CRecordingTime> periods;
    for (const ScheduleData& segment : segments) {
        periods.push_back(ScheduleFrame::ToRecordingTime(segment));
    }
    manager.GetRecordSchedule(index)->SetRecordingTimes(periods,
                                                        static_cast<KELO_CORE_NS::tagRecordScheduleData::Week>(day));
}

// A week of seven days, with `monday` on Monday and the others empty.
inline ScheduleWeek WeekWithMonday(const ScheduleDays& monday) {
    // The empty days get an entry too, because the frame reports each of its rows, empty ones
    // included. A week lacking those keys would not compare equal to one read back.
    ScheduleWeek week;
    for (int day = 0; day < 7; ++day) {
        week.insert(day, day == 0 ? monday : ScheduleDays());
    }
    return week;
}

// The stored "Business Day" of a block: Monday to Friday 08:00 to 18:00.
inline ScheduleWeek BusinessDays(int type) {
    // The hours stay the same and the type varies, since each kind of editor compares against
    // templates drawn in its own type. The same week in another type is a different schedule.
    ScheduleWeek week;
    for (int day = 0; day < 7; ++day) {
        week.insert(day, day < 5 ? ScheduleDays{Segment(QTime(8, 0), QTime(18, 0), type)} : ScheduleDays());
    }
    return week;
}

TEST_P(WidgetTest, ScheduleConversionsBetweenSegmentsAndStoredPeriods) {
    const ScheduleData day = Segment(QTime(8, 0), QTime(20, 0), ScheduleTimeItem::TypeContinuous);
    const KELO_CORE_NS::CRecordingTime stored = ScheduleFrame::ToRecordingTime(day);
    // Stored periods are full timestamps although a schedule has only times of day; this fixed
    // date carries them, in local time. Reading them in UTC would shift the hours on a machine in
    // another zone.
    const QDate date(2010, 1, 2);
    EXPECT_EQ(stored.GetBeginTime(), QDateTime(date, QTime(8, 0), Qt::LocalTime).toSecsSinceEpoch());
    // A segment's stop is exclusive and a stored end is inclusive, so 20:00:00 is stored as
    // 19:59:59 and the way back adds the second again.
    EXPECT_EQ(stored.GetEndTime(), QDateTime(date, QTime(19, 59, 59), Qt::LocalTime).toSecsSinceEpoch());
    EXPECT_EQ(int(stored.GetRecordType()), 0);
    EXPECT_EQ(ScheduleFrame::FromRecordingTime(stored), day);

    // The end of the day is stored as it is and read back as it is.
    const ScheduleData late = Segment(QTime(22, 0), QTime(23, 59, 59), ScheduleTimeItem::TypeEvent);
    // QTime cannot hold 24:00, so 23:59:59 already stands for the end of the day. Taking a second
    // off as for other stops would store 23:59:58.
    const KELO_CORE_NS::CRecordingTime lateStored = ScheduleFrame::ToRecordingTime(late);
    EXPECT_EQ(lateStored.GetEndTime(), QDateTime(date, QTime(23, 59, 59), Qt::LocalTime).toSecsSinceEpoch());
    EXPECT_EQ(ScheduleFrame::FromRecordingTime(lateStored), late);

    // Segment type to record type: program, library.
    const struct {
        int segment;
        int program;
        int library;
    } toRecord[] = {{1, 0, 0}, {2, 1, 1},  {3, 2, 2},   {4, 3, 3},   {5, 4, 4},   {6, 5, 5},    {7, 6, 6},  {8, 7, 7},
                    {9, 0, 8}, {10, 8, 8}, {11, 10, 0}, {18, 17, 0}, {19, 18, 9}, {20, 19, 19}, {0, -1, -1}};
    // The two tables are not plain inverses of each other. In the program build record types 8 and
    // 9 both become segment type 10, which goes back as 8; the library build keeps them apart as 9
    // and 19.
    for (const auto& row : toRecord) {
        EXPECT_EQ(ScheduleFrame::ToRecordType(row.segment), ForThisBuild(row.program, row.library)) << row.segment;
    }
    const struct {
        int record;
        int program;
        int library;
    } toSegment[] = {{0, 1, 1}, {1, 2, 2}, {2, 3, 3},  {3, 4, 4},   {4, 5, 5},    {5, 6, 6},
                     {6, 7, 7}, {7, 8, 8}, {8, 10, 9}, {9, 10, 19}, {25, 26, 26}, {-1, 0, 0}};
    for (const auto& row : toSegment) {
        EXPECT_EQ(int(ScheduleFrame::ToItemType(row.record)), ForThisBuild(row.program, row.library)) << row.record;
    }
    // A record type the table does not know survives a load and a save.
    for (int unknown : {25, -1}) {
        // Outside the table the conversion is a shift by one in each direction: 25 becomes segment
        // type 26 and returns as 25, and -1 becomes 0 and returns as -1.
        EXPECT_EQ(ScheduleFrame::ToRecordType(ScheduleFrame::ToItemType(unknown)), unknown);
    }
}

TEST_P(WidgetTest, ScheduleFrameSlotsLoadAndSaveThroughTheManager) {
    ScheduleTemplates templates;
    ScheduleFrame frame;
    frame.GetAllTemplateData(0);
    ASSERT_EQ(frame.SlotCount(), 12);
    frame.OnLoadTemp(0);
    // "Day Template" ends at 23:59:59: drawn to the row's end.
    ASSERT_EQ(frame.Row(0)->TimeItems().size(), 1);
    const ScheduleTimeItem* whole = frame.Row(0)->TimeItems().first();
    EXPECT_EQ(int(whole->x()), 0);
    // This width fixes the scale for the pixel positions used in the other tests: 576 pixels for
    // 24 hours. The end of 23:59:59 is drawn as midnight, without a gap at the right edge.
    EXPECT_EQ(whole->GetWidth(), 576);
    EXPECT_EQ(frame.Slot(0).value(0), (ScheduleDays{Segment(QTime(0, 0), QTime(23, 59, 59))}));

    // Draw on "Template01" and fold it into its slot; "Template02" is
    // changed behind the frame meanwhile.
    frame.OnLoadTemp(3);
    frame.Row(0)->AddTimeItem(QTime(8, 0), QTime(20, 0), ScheduleTimeItem::TypeContinuous);
    // Adding an item from code does not mark the row, so the mark is set by hand as a user's
    // drawing would. Without it the frame finds nothing to save, as the last part of this test
    // shows with row 6.
    frame.Row(0)->SetModify(true);
    // CheckForSave moves the rows on show into the current slot and marks that slot; it does not
    // write to the store. That is why slot 3 is modified here while the saving comes later.
    EXPECT_TRUE(frame.CheckForSave());
    EXPECT_TRUE(frame.IsSlotModified(3));
    EXPECT_FALSE(frame.IsSlotModified(4));
    SetStoredDay(templates.Editors(), 4, 2, {Segment(QTime(1, 0), QTime(2, 0))});

    // The spy starts after the drawing, so the first signal it holds comes from the save, and that
    // one must switch the save button off.
    QSignalSpy saveButton(&frame, &ScheduleFrame::SetSaveBtnEnable);
    frame.OnSave(true);
    EXPECT_FALSE(frame.IsSlotModified(3));
    ASSERT_GE(saveButton.count(), 1);
    EXPECT_FALSE(saveButton.first().first().toBool());
    ScheduleTemplates::Manager fresh;
    EXPECT_EQ(StoredDay(fresh, 3, 0), (std::vector<std::string>{"08:00:00-19:59:59/0"}));
    // The frame read slot 4 before this period was stored, so its copy is out of date. Had the
    // save written each slot, that old copy would have wiped out the 01:00 period.
    EXPECT_EQ(StoredDay(fresh, 4, 2), (std::vector<std::string>{"01:00:00-01:59:59/0"})) << "only modified slots";
    EXPECT_EQ(RowText(frame, 0), (std::vector<std::string>{"08:00:00-20:00:00/1"}));

    // Nothing modified: nothing written, and the rows show the slot again.
    SetStoredDay(templates.Editors(), 3, 1, {Segment(QTime(5, 0), QTime(6, 0))});
    // The row is deliberately left unmarked. The save therefore does not fold it in, and reloading
    // the slot removes the item again.
    frame.Row(6)->AddTimeItem(QTime(9, 0), QTime(10, 0), ScheduleTimeItem::TypeEvent);
    frame.OnSave(true);
    ScheduleTemplates::Manager after;
    // The period stored behind the frame is the proof that nothing was written: slot 3 as the
    // frame knows it has no period on day 1, so a write would have removed this one.
    EXPECT_EQ(StoredDay(after, 3, 1), (std::vector<std::string>{"05:00:00-05:59:59/0"}));
    EXPECT_TRUE(frame.Row(6)->TimeItems().isEmpty());
    EXPECT_FALSE(frame.Row(6)->HasModify());
}

// The installed store, but refusing to replace the periods of one day row.
class RefusingStore : public KELO_CORE_NS::CRecordScheduleStore {
public:
    // The current store must be fetched before this object installs itself, or the forwarding
    // calls would come back here without end. The initializer list runs before the body, which
    // gives that order.
    explicit RefusingStore(unsigned int refusedDay) : m_inner(Get()), m_refusedDay(refusedDay) { Install(this); }
    // Puts the earlier store back, so objects of this class must end in the reverse order of their
    // creation, and the earlier store must outlive them.
    ~RefusingStore() override { Install(&m_inner); }

    void SelectAllTemplate(std::vector<KELO_CORE_NS::tagRecordScheduleTemplate>& out) override {
        m_inner.SelectAllTemplate(out);
    }
    void SelectByTemplateNo(std::vector<KELO_CORE_NS::tagRecordScheduleData>& out, unsigned int no) override {
        m_inner.SelectByTemplateNo(out, no);
    }
    void SelectByScheduleLSH(std::vector<KELO_CORE_NS::tagRecordingTimeData>& out, unsigned int day) override {
        m_inner.SelectByScheduleLSH(out, day);
    }
    void ReplaceRecordingTimes(unsigned int day, const std::vector<KELO_CORE_NS::tagRecordingTimeData>& periods,
                               std::vector<KELO_CORE_NS::tagRecordingTimeData>& stored) override {
        // Throws before anything is forwarded, so the refused day keeps its stored periods while
        // other days are still replaced.
        if (day == m_refusedDay) {
            throw std::runtime_error("refused");
        }
        m_inner.ReplaceRecordingTimes(day, periods, stored);
    }
    void UpdateTemplate(const std::string& name, unsigned int no) override { m_inner.UpdateTemplate(name, no); }

private:
    // Not owned; it refers to the store that was installed when this object was made.
    KELO_CORE_NS::CRecordScheduleStore& m_inner;
    unsigned int m_refusedDay;
};

TEST_P(WidgetTest, ScheduleFrameKeepsASlotModifiedWhenTheStoreRefusesADay) {
    ScheduleTemplates templates;
    ScheduleFrame frame;
    frame.GetAllTemplateData(0);
    frame.OnLoadTemp(3);
    frame.Row(0)->AddTimeItem(QTime(8, 0), QTime(9, 0), ScheduleTimeItem::TypeEvent);
    frame.Row(1)->AddTimeItem(QTime(10, 0), QTime(11, 0), ScheduleTimeItem::TypeEvent);
    // One marked row is enough for the whole week to be folded in: row 0 is not marked, yet its
    // 08:00 segment is stored below.
    frame.Row(1)->SetModify(true);
    ASSERT_TRUE(frame.CheckForSave());
    {
        // Tuesday of template 4 (index 3): day row 8 * 3 + 1 + 1.
        RefusingStore refusing(26);
        // The frame must handle the store's exception itself, since this is the same path a button
        // click takes. The failure shows afterwards in the slot staying modified.
        EXPECT_NO_THROW(frame.OnSave(true));
    }
    EXPECT_TRUE(frame.IsSlotModified(3)) << "the drawing is not taken for saved";
    ScheduleTemplates::Manager fresh;
    // Days are stored one by one, so Monday is kept although Tuesday was refused. A failed save
    // can leave a template partly written, and the slot's mark is what makes the next save finish
    // it.
    EXPECT_EQ(StoredDay(fresh, 3, 0), (std::vector<std::string>{"08:00:00-08:59:59/1"}));
    EXPECT_EQ(StoredDay(fresh, 3, 1), (std::vector<std::string>{}));
    // Saved once the store takes it.
    frame.OnSave(true);
    EXPECT_FALSE(frame.IsSlotModified(3));
    ScheduleTemplates::Manager later;
    EXPECT_EQ(StoredDay(later, 3, 1), (std::vector<std::string>{"10:00:00-10:59:59/1"}));
}

TEST_P(WidgetTest, ScheduleFrameShowsAtMostTheMaximumOfADay) {
    ScheduleTemplates templates;
    ScheduleFrame frame;
    ScheduleDays nine;
    for (int hour = 0; hour < 9; ++hour) {
        // Each segment lasts one hour with an hour's gap, from 00:00-01:00 to 16:00-17:00, so
        // neighbours never touch and the count stays nine before the limit applies.
        nine.push_back(Segment(QTime(hour * 2, 0), QTime(hour * 2 + 1, 0), ScheduleTimeItem::TypeEvent));
    }
    frame.SetRecordParameters(WeekWithMonday(nine));
    frame.LoadCustomTemp();
    // Without a call to SetMaxItemNum a row takes eight segments; the ninth, from 16:00, is left
    // out.
    EXPECT_EQ(frame.Row(0)->TimeItems().size(), 8);
    frame.SetMaxItemNum(4);
    EXPECT_EQ(frame.Row(0)->GetMaxItemNum(), 4);
    frame.GetAllTemplateData(0);
    // The custom week is loaded again after the limit changed, and the check on the row's count
    // follows that load. Its first four segments remain, those starting at 00:00, 02:00, 04:00 and
    // 06:00.
    frame.OnLoadTemp(ScheduleFrame::kCustomIndex);
    EXPECT_EQ(frame.Row(0)->TimeItems().size(), 4);
    EXPECT_EQ(frame.GetRecordParameters().value(0), ScheduleDays(nine.begin(), nine.begin() + 4));
    EXPECT_EQ(frame.GetRecordParameters().size(), 7) << "every row, empty ones too";
}

TEST_P(WidgetTest, ScheduleFrameCopiesTheSelectedDay) {
    const ScheduleDays monday = {Segment(QTime(1, 0), QTime(2, 0), ScheduleTimeItem::TypeEvent),
                                 Segment(QTime(6, 0), QTime(7, 30), ScheduleTimeItem::TypeCommand)};
    const ScheduleDays tuesday = {Segment(QTime(12, 0), QTime(13, 0))};
    const struct {
        const char* what;
        int selected;  // -1: none
        int to;        // 1 Monday ... 8 holiday
        bool changed;
    } rows[] = {
        {"no selected row", -1, 2, false},
        {"onto itself", 0, 1, false},
        {"onto a missing holiday row", 0, 8, false},
        {"Monday onto Tuesday", 0, 2, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScheduleFrame frame;
        ScheduleWeek week = WeekWithMonday(monday);
        week[1] = tuesday;
        frame.SetRecordParameters(week);
        frame.LoadCustomTemp();
        if (row.selected >= 0) {
            QSignalSpy selection(&frame, &ScheduleFrame::SignalScenceSelected);
            // Clicking the day's label selects the whole row, here both of Monday's segments. The
            // selection is the source of the copy, which is why the first case, without a click,
            // changes nothing.
            frame.DayLabel(row.selected)->click();
            EXPECT_EQ(frame.SelectedRow(), row.selected);
            ASSERT_GE(selection.count(), 1);
            EXPECT_TRUE(selection.last().first().toBool());
            EXPECT_EQ(frame.Row(row.selected)->selectedItems().size(), 2);
            EXPECT_TRUE(frame.DayLabel(row.selected)->font().underline());
        }
        // The target counts from 1 as in the day pop-up, while rows count from 0, so 2 means row
        // 1. Target 8 would be row 7, which this frame does not have because LoadHoliday was not
        // called.
        frame.OnCheckdDay(row.to);
        EXPECT_EQ(frame.GetRecordParameters().value(1), row.changed ? monday : tuesday);
        EXPECT_EQ(frame.GetRecordParameters().value(0), monday);
        for (int day = 0; day < frame.RowCount(); ++day) {
            // The mark belongs to the row that received the copy. Neither the source row nor a
            // refused copy may be marked, or an unchanged template would count as modified.
            EXPECT_EQ(frame.Row(day)->HasModify(), row.changed && day == 1) << day;
        }
    }
}

TEST_P(WidgetTest, ScheduleFrameNamesDaysInTheLanguageLocale) {
    class GermanProvider : public FakeWidgetProvider {
    public:
        std::optional<QLocale> GetLanguageLocale() const override { return QLocale(QLocale::German); }
    } german;
    KELO_CORE_NS::CVariantProvider::Install(&german);
    ScheduleFrame frame;
    frame.LoadHoliday();
    // Called a second time to show that the holiday row is added once: the count stays at 8, not
    // 9.
    frame.LoadHoliday();
    ASSERT_EQ(frame.RowCount(), 8);
    for (int day = 0; day < 7; ++day) {
        // QLocale counts days from 1 for Monday, hence the one added to the row number. The
        // holiday is no weekday, so its label below does not come from the locale.
        EXPECT_EQ(frame.DayLabel(day)->text(), QLocale(QLocale::German).dayName(day + 1, QLocale::ShortFormat));
    }
    EXPECT_EQ(frame.DayLabel(7)->text().toStdString(), "Holiday");
    KELO_CORE_NS::CVariantProvider::Install(&Provider());
}

TEST_P(WidgetTest, ScheduleFrameTipShowsTheTimesOfAPressedSegment) {
    ScheduleFrame frame;
    frame.SetRecordParameters(WeekWithMonday({Segment(QTime(8, 0), QTime(23, 59, 59))}));
    frame.LoadCustomTemp();
    frame.SetViewsReadOnly(false);
    frame.show();
    QSignalSpy selection(&frame, &ScheduleFrame::SignalScenceSelected);
    // Pixel 300 is 12:30, inside the segment from 08:00 to the end of the day. Outside a segment
    // there would be no times to show.
    SendToRow(frame.View(0), QEvent::MouseButtonPress, 300, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(frame.TimeTip()->isVisible());
    // The tip leaves the seconds out, so a segment to the end of the day reads 23:59 and not
    // 24:00.
    EXPECT_EQ(frame.TimeTip()->text().toStdString(), "08:00-23:59");
    EXPECT_EQ(frame.SelectedRow(), 0);
    EXPECT_GE(selection.count(), 1);
    SendToRow(frame.View(0), QEvent::MouseButtonRelease, 300, Qt::LeftButton, Qt::NoButton);
    // Loading a template replaces the row's items, so a tip about one of the old ones must go with
    // them.
    frame.OnLoadTemp(ScheduleFrame::kCustomIndex);
    EXPECT_FALSE(frame.TimeTip()->isVisible());
}

TEST_P(WidgetTest, ScheduleDaySelectReportsCheckedDaysInItsGroupOrder) {
    for (bool holiday : {true, false}) {
        SCOPED_TRACE(holiday);
        ScheduleDaySelect popup(nullptr, holiday);
        EXPECT_EQ(popup.OkButton()->text().toStdString(), ForThisBuild<std::string>("OK", "Save"));
        EXPECT_EQ(popup.DayBox(8)->isHidden(), !holiday);
        QSignalSpy days(&popup, &ScheduleDaySelect::CheckedDay);
        // The days are checked out of order so that the result can show the pop-up's own order.
        // Without a holiday the hidden box 8 is checked as well, and must still not be reported.
        for (int day : {7, 1, 5, 8}) {
            popup.DayBox(day)->setChecked(true);
        }
        popup.show();
        popup.OkButton()->click();
        std::vector<int> reported;
        // OK sends one signal for each checked day, so the receiver handles a copy to several days
        // as separate single copies.
        for (const QList<QVariant>& call : days) {
            reported.push_back(call.first().toInt());
        }
        EXPECT_EQ(reported, holiday ? (std::vector<int>{1, 5, 7, 8}) : (std::vector<int>{1, 5, 7}));
        EXPECT_FALSE(popup.isVisible());
        EXPECT_TRUE(popup.DayBox(5)->isChecked()) << "the boxes keep their states";

        // "All" checks every day box, and unchecks them again.
        popup.AllBox()->click();
        for (int day = 1; day <= 7; ++day) {
            EXPECT_TRUE(popup.DayBox(day)->isChecked()) << day;
        }
        popup.AllBox()->click();
        EXPECT_FALSE(popup.DayBox(1)->isChecked());
        // The second click on "All" left the boxes unchecked, so one click on each checks them.
        // With a holiday the eighth box counts too: "All" becomes checked when it is included, and
        // loses its check as soon as Wednesday is cleared.
        if (kKeloLibraryBuild) {
            // The library's "All" follows the day boxes.
            for (int day = 1; day <= (holiday ? 8 : 7); ++day) {
                popup.DayBox(day)->click();
            }
            EXPECT_TRUE(popup.AllBox()->isChecked());
            popup.DayBox(3)->click();
            EXPECT_FALSE(popup.AllBox()->isChecked());
        }
    }
}

TEST_P(WidgetTest, ScheduleComboBoxOpensTheEditorInsteadOfItsList) {
    CScheduleComBoBox box;
    box.addItem(QStringLiteral("Business Day"));
    box.show();
    QSignalSpy show(&box, &CScheduleComBoBox::ShowDialog);
    box.showPopup();
    EXPECT_EQ(show.count(), 1);
    QTest::mouseClick(&box, Qt::LeftButton);
    // One mouse click must raise the count by exactly one. A press and a popup that each sent the
    // signal would open the editor twice.
    EXPECT_EQ(show.count(), 2);
}

// The editor dialog over fresh templates, with its week and buttons at hand.
class ScheduleEditor {
public:
    explicit ScheduleEditor(ScheduleWidget::Options options, bool showOther = false)
        : dialog(options, false, nullptr, showOther) {
        dialog.show();
    }

    ScheduleFrame& Week() { return *dialog.GetScheduleFrame(); }
    // Looks a widget up by its object name and gives null when there is none of that name and
    // type. The names are part of what these tests rely on, so renaming a widget in the dialog
    // means changing them here.
    QAbstractButton* Button(const char* name) { return dialog.findChild<QAbstractButton*>(QLatin1String(name)); }
    CRadioEditComb* Pair(const char* name) { return dialog.findChild<CRadioEditComb*>(QLatin1String(name)); }
    QAbstractButton* Confirm() { return Button("m_pConfirmBtn"); }
    void Choose(const char* pair) { Pair(pair)->OnSetSelected(); }

    // Must stay declared before the dialog: members are built in declaration order and destroyed
    // in reverse, so the templates are in place before the dialog is made and last until after it
    // is gone.
    ScheduleTemplates templates;
    ScheduleWidget dialog;
};

// Answers every question the editor asks with `answer` (1 OK, 0 Cancel) and
// keeps the texts asked.
class Questions {
public:
    // The hook holds a pointer to this object, so an instance has to stay where it was created. It
    // must exist before the click that raises the question, because the dialog is answered while
    // that click is being handled.
    explicit Questions(int answer)
        : m_hooks(CModalSeam::MessageHook(), [this, answer](QDialog& dialog) {
              const auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
              // A dialog without the expected label is recorded as an empty text, so an unexpected
              // question still shows up in the comparison.
              asked.push_back(label != nullptr ? label->text().toStdString() : std::string());
              return answer;
          }) {}

    std::vector<std::string> asked;

private:
    // Declared after the list of texts, so the hook is removed before the list it writes to is
    // destroyed.
    CModalSeam::ScopedHooks m_hooks;
};

TEST_P(WidgetTest, ScheduleEditorConfirmFollowsTheOptionsInBothModes) {
    for (int options : {20, 18}) {
        SCOPED_TRACE(options);
        ScheduleEditor editor(options);
        // Both values contain 16; 18 adds 2 and 20 adds 4. Only the former leaves the confirm
        // button enabled, in either mode.
        const bool enabled = options == 18;
        EXPECT_EQ(editor.Confirm()->isEnabled(), enabled);
        EXPECT_EQ(editor.Confirm()->text().toStdString(), ForThisBuild<std::string>("OK", "Save"));
        editor.Choose("pTemp01Frame");
        ASSERT_TRUE(editor.Button("m_pBtnEditTemp")->isVisible());
        editor.Button("m_pBtnEditTemp")->click();
        EXPECT_TRUE(editor.dialog.IsEditMode());
        EXPECT_EQ(editor.Confirm()->text().toStdString(), "Save");
        EXPECT_EQ(editor.Confirm()->isEnabled(), enabled);
        EXPECT_TRUE(editor.dialog.IsTemplateEditable());
        // Drawing works, and the close button's question saves it.
        DragOnRow(editor.Week().View(2), 100, 140);
        ASSERT_EQ(editor.Week().Row(2)->TimeItems().size(), 1);
        Questions questions(1);
        editor.Button("m_pCloseBtn")->click();
        EXPECT_EQ(questions.asked,
                  (std::vector<std::string>{"Schedule template was modified, do you want to save now?"}));
        EXPECT_EQ(editor.dialog.result(), QDialog::Accepted);
        ScheduleTemplates::Manager fresh;
        // With options 20 the confirm button stays disabled throughout, yet answering OK to the
        // closing question still stores the drawing.
        EXPECT_EQ(StoredDay(fresh, 3, 2).size(), 1u);
    }
}

TEST_P(WidgetTest, ScheduleEditorSelectsTheEqualTemplateOrCustom) {
    ScheduleEditor editor(ScheduleWidget::OptRecord | ScheduleWidget::OptConfirm);
    // Comparing gives the index of the equal template and leaves the dialog's choice alone;
    // SetRecordParameters is the call that selects it.
    EXPECT_EQ(editor.dialog.CompareRecordParameters(BusinessDays(ScheduleTimeItem::TypeContinuous)), 1);
    editor.dialog.SetRecordParameters(BusinessDays(ScheduleTimeItem::TypeContinuous));
    EXPECT_EQ(editor.dialog.GetCurrentTemplate(), 1);
    EXPECT_EQ(editor.dialog.GetAppliedTemplate(), 1);
    EXPECT_TRUE(editor.Pair("pWorkDayFrame")->IsSelected());
    EXPECT_EQ(editor.dialog.GetTempText().toStdString(), "Business Day");
    EXPECT_FALSE(editor.dialog.IsTemplateEditable());
    EXPECT_TRUE(editor.Week().View(0)->IsReadOnly());
    EXPECT_FALSE(editor.Button("m_pBtnEditTemp")->isVisible());
    DragOnRow(editor.Week().View(5), 100, 140);
    // The same drag draws a segment further down once the custom week is chosen. The empty row
    // here therefore comes from the read-only view, not from a drag that missed.
    EXPECT_TRUE(editor.Week().Row(5)->TimeItems().isEmpty());

    const ScheduleWeek custom = WeekWithMonday({Segment(QTime(3, 0), QTime(4, 0), ScheduleTimeItem::TypeEvent)});
    // -1 says that no template equals the week. SetRecordParameters answers that by choosing the
    // custom entry, whose index is kCustomIndex.
    EXPECT_EQ(editor.dialog.CompareRecordParameters(custom), -1);
    editor.dialog.SetRecordParameters(custom);
    EXPECT_EQ(editor.dialog.GetCurrentTemplate(), ScheduleFrame::kCustomIndex);
    EXPECT_TRUE(editor.Pair("pCustomFrame")->IsSelected());
    EXPECT_TRUE(editor.dialog.IsTemplateEditable());
    EXPECT_FALSE(editor.Week().View(0)->IsReadOnly());
    DragOnRow(editor.Week().View(5), 100, 140);
    EXPECT_EQ(editor.Week().Row(5)->TimeItems().size(), 1);
    EXPECT_EQ(editor.dialog.GetRecordParameters().value(0), custom.value(0));
    EXPECT_EQ(editor.dialog.GetTempTextByIndex(-1).toStdString(), "Custom");
    EXPECT_EQ(editor.dialog.GetTempTextByIndex(2).toStdString(), "Alarm Template");

    // OK hands the drawn custom week to the caller.
    editor.Confirm()->click();
    EXPECT_EQ(editor.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(editor.Week().GetRecordParameters().value(5).size(), 1u);
}

TEST_P(WidgetTest, ScheduleEditorComparesTheFirstSegmentsUpToItsMaximum) {
    ScheduleEditor editor(ScheduleWidget::OptRecord | ScheduleWidget::OptConfirm);
    ScheduleDays five;
    for (int hour = 0; hour < 5; ++hour) {
        five.push_back(Segment(QTime(hour * 3, 0), QTime(hour * 3 + 2, 0)));
    }
    for (int day = 0; day < 8; ++day) {
        SetStoredDay(editor.templates.Editors(), 3, day, five);
    }
    ScheduleWeek firstFour;
    for (int day = 0; day < 7; ++day) {
        firstFour.insert(day, ScheduleDays(five.begin(), five.begin() + 4));
    }
    // The stored days have a fifth segment, 12:00-14:00, which the given week lacks. Under the
    // default maximum it counts, so the two differ; with a maximum of 4 it is left out of the
    // comparison and template 3 matches.
    EXPECT_EQ(editor.dialog.CompareRecordParameters(firstFour), -1);
    editor.dialog.SetMaxItemNum(4);
    EXPECT_EQ(editor.dialog.CompareRecordParameters(firstFour), 3);
    editor.dialog.SetRecordParameters(firstFour);
    EXPECT_EQ(editor.dialog.GetTempText().toStdString(), "Template01");
}

// Pages label a schedule without building an editor: the answers must be
// those of an editor of the same kind and maximum, renamed and redrawn
// templates included.
TEST_P(WidgetTest, ScheduleLabelsWithoutAnEditorAreThoseOfABuiltOne) {
    ScheduleTemplates templates;
    templates.Editors().GetRecordSchedule(3)->SetTemplateName("Night shift");
    // 44 is where the alarm templates start in the store, so this is the alarm editor's template 4
    // and does not touch the record editor's.
    templates.Editors().GetRecordSchedule(44 + 4)->SetTemplateName("Weekend watch");
    ScheduleDays five;
    for (int hour = 0; hour < 5; ++hour) {
        five.push_back(Segment(QTime(hour * 3, 0), QTime(hour * 3 + 2, 0), ScheduleTimeItem::TypeAlarm));
    }
    for (int day = 0; day < 8; ++day) {
        SetStoredDay(templates.Editors(), 44 + 3, day, five);
    }
    ScheduleWeek firstFour;
    for (int day = 0; day < 7; ++day) {
        firstFour.insert(day, ScheduleDays(five.begin(), five.begin() + 4));
    }
    struct Kind {
        ScheduleWidget::Options options;
        int type;
    };
    const Kind kinds[] = {
        {ScheduleWidget::OptRecord, ScheduleTimeItem::TypeContinuous},
        {ScheduleWidget::OptMotion, ScheduleTimeItem::TypeMotion},
        {ScheduleWidget::OptTamper, ScheduleTimeItem::TypeTamper},
        {ScheduleWidget::OptVideoLoss, ScheduleTimeItem::TypeVideoLoss},
        {ScheduleWidget::OptAlarm, ScheduleTimeItem::TypeAlarm},
        {ScheduleWidget::OptCapture, ScheduleTimeItem::TypeContinuous},
        {ScheduleWidget::OptMotion | ScheduleWidget::OptAlarm, ScheduleTimeItem::TypeMotion},
        {0, ScheduleTimeItem::TypeContinuous},
    };
    for (const Kind& kind : kinds) {
        const ScheduleWidget::Options options = kind.options | ScheduleWidget::OptConfirm;
        SCOPED_TRACE(options);
        // Built after the renaming and redrawing, so both sides of each comparison start from the
        // same stored templates.
        ScheduleWidget editor(options, false, nullptr, false);
        const ScheduleWeek weeks[] = {
            BusinessDays(kind.type),
            BusinessDays(ScheduleTimeItem::TypeAlarm),
            WeekWithMonday({Segment(QTime(3, 0), QTime(4, 0), kind.type)}),
            firstFour,
        };
        for (const int most : {ScheduleWidget::kDefaultMaxItems, 4, -1}) {
            SCOPED_TRACE(most);
            // The default comes first and is not set on the editor, so the editor's built-in
            // maximum is itself compared with kDefaultMaxItems. Moving it later in the list would
            // compare against a maximum left over from the previous round.
            if (most != ScheduleWidget::kDefaultMaxItems) {
                editor.SetMaxItemNum(most);
            }
            for (const ScheduleWeek& week : weeks) {
                EXPECT_EQ(ScheduleWidget::CompareWeek(options, most, week), editor.CompareRecordParameters(week));
            }
        }
        // The range goes past -1, which reads as "Custom", and up to 12, so ids without a template
        // must also give the same text both ways.
        for (int id = -2; id <= 12; ++id) {
            EXPECT_EQ(ScheduleWidget::TemplateText(options, id), editor.GetTempTextByIndex(id)) << id;
        }
        EXPECT_EQ(ScheduleWidget::TemplateText(options, ScheduleFrame::kCustomIndex),
                  editor.GetTempTextByIndex(ScheduleFrame::kCustomIndex));
    }
    // The cases above do meet matches and the renamed templates.
    const ScheduleWidget::Options alarm = ScheduleWidget::OptAlarm | ScheduleWidget::OptConfirm;
    // CompareWeek counts over the whole store, so alarm template 1 is 44 + 1 = 45 and the redrawn
    // one is 44 + 3 = 47. TemplateText counts within the kind: id 4 below is the template stored
    // at 48.
    EXPECT_EQ(45, ScheduleWidget::CompareWeek(alarm, 8, BusinessDays(ScheduleTimeItem::TypeAlarm)));
    EXPECT_EQ(47, ScheduleWidget::CompareWeek(alarm, 4, firstFour));
    EXPECT_EQ(-1, ScheduleWidget::CompareWeek(alarm, 8, firstFour));
    EXPECT_EQ("Weekend watch", ScheduleWidget::TemplateText(alarm, 4).toStdString());
    EXPECT_EQ("Night shift", ScheduleWidget::TemplateText(ScheduleWidget::OptRecord, 3).toStdString());
    EXPECT_EQ("Custom", ScheduleWidget::TemplateText(alarm, -1).toStdString());
}

TEST_P(WidgetTest, ScheduleEditorRefusesEmptyAndTakenNames) {
    const struct {
        const char* name;
        const char* hint;  // null: accepted
    } rows[] = {
        {"Template02", "Template name already exist."},
        {"   ", "Template name cannot be empty."},
        {"Night shift", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new editor for each row brings new templates, so the accepted name does not remain for
        // another case to collide with.
        ScheduleEditor editor(ScheduleWidget::OptRecord | ScheduleWidget::OptConfirm);
        editor.Choose("pTemp01Frame");
        editor.Button("m_pBtnEditTemp")->click();
        ASSERT_TRUE(editor.dialog.IsEditMode());
        // Only the template being edited gets a text field while the alarm template turns into a
        // plain label. After a successful save the pair goes back to its radio button.
        EXPECT_EQ(editor.Pair("pTemp01Frame")->GetShowOption(), CRadioEditComb::ShowEdit);
        EXPECT_EQ(editor.Pair("pAlarmFrame")->GetShowOption(), CRadioEditComb::ShowLabel);
        editor.Pair("pTemp01Frame")->OnSetText(QString::fromUtf8(row.name));
        editor.Confirm()->click();
        ScheduleTemplates::Manager fresh;
        if (row.hint != nullptr) {
            // A refused name keeps the editor in edit mode, so the user can correct it, and the
            // stored name stays as it was. Blanks alone count as empty.
            EXPECT_TRUE(editor.dialog.IsEditMode());
            EXPECT_EQ(CToolTip::text().toStdString(), row.hint);
            EXPECT_EQ(fresh.GetRecordSchedule(3)->GetTemplateName(), "Template01");
        } else {
            EXPECT_FALSE(editor.dialog.IsEditMode());
            EXPECT_EQ(fresh.GetRecordSchedule(3)->GetTemplateName(), row.name);
            EXPECT_EQ(editor.Pair("pTemp01Frame")->GetShowOption(), CRadioEditComb::ShowRadio);
        }
    }
}

TEST_P(WidgetTest, ScheduleEditorMotionModeDrawsOnlyItsType) {
    // The last argument asks for the "Other" button, but in motion mode it stays hidden along with
    // the remaining type buttons.
    ScheduleEditor editor(ScheduleWidget::OptMotion | ScheduleWidget::OptConfirm, true);
    for (const char* name : {"m_pBtnContinuous", "m_pBtnEvent", "m_pBtnCommand", "m_pBtnEventCommand", "m_pBtnOther",
                             "m_pBtnMotion", "m_pBtnAlarm"}) {
        EXPECT_FALSE(editor.Button(name)->isVisible()) << name;
    }
    // Pairs are found by object name, which does not tell what they show: the record editor's
    // template 2 is "Alarm Template", while this pair reads "Template01" in motion mode.
    EXPECT_EQ(editor.Pair("pAlarmFrame")->GetText().toStdString(), "Template01");
    EXPECT_EQ(editor.dialog.CompareRecordParameters(BusinessDays(ScheduleTimeItem::TypeMotion)), 12);
    editor.Choose("pCustomFrame");
    DragOnRow(editor.Week().View(0), 100, 140);
    DragOnRow(editor.Week().View(3), 200, 220);
    // At 2.5 minutes a pixel, 100 is 250 minutes or 04:10 and 140 is 350 minutes or 05:50. No type
    // button was clicked, so type 4 comes from the mode.
    EXPECT_EQ(RowText(editor.Week(), 0), (std::vector<std::string>{"04:10:00-05:50:00/4"}));
    EXPECT_EQ(RowText(editor.Week(), 3), (std::vector<std::string>{"08:20:00-09:10:00/4"}));
}

TEST_P(WidgetTest, ScheduleEditorOtherDrawsItsTypeAndLeavesTheLitButton) {
    ScheduleEditor editor(ScheduleWidget::OptRecord | ScheduleWidget::OptConfirm, true);
    editor.Choose("pCustomFrame");
    ASSERT_TRUE(editor.Button("m_pBtnOther")->isVisible());
    editor.Button("m_pBtnEvent")->click();
    editor.Button("m_pBtnOther")->click();
    DragOnRow(editor.Week().View(0), 100, 140);
    ASSERT_EQ(editor.Week().Row(0)->TimeItems().size(), 1);
    EXPECT_EQ(int(editor.Week().Row(0)->TimeItems().first()->GetItemType()), ForThisBuild(10, 9));
    // In the program build "Other" changes what is drawn but not the selected type, which stays 2
    // from the Event button. The library build selects type 9 itself. The style sheet check after
    // this confirms that Event keeps its highlight in the program.
    EXPECT_EQ(editor.dialog.GetSelectType(), ForThisBuild(2, 9));
    if (!kKeloLibraryBuild) {
        EXPECT_TRUE(editor.Button("m_pBtnEvent")->styleSheet().contains(QStringLiteral("button_hover.png")));
        EXPECT_FALSE(editor.Button("m_pBtnContinuous")->styleSheet().contains(QStringLiteral("button_hover.png")));
    }
}

TEST_P(WidgetTest, ScheduleEditorClosingAfterAnotherChoiceAsksToChange) {
    const ScheduleWeek custom = WeekWithMonday({Segment(QTime(3, 0), QTime(4, 0), ScheduleTimeItem::TypeEvent)});
    for (int answer : {1, 0}) {
        SCOPED_TRACE(answer);
        ScheduleEditor editor(ScheduleWidget::OptRecord | ScheduleWidget::OptConfirm);
        editor.dialog.SetRecordParameters(custom);
        editor.Choose("pWorkDayFrame");
        ASSERT_EQ(editor.dialog.GetCurrentTemplate(), 1);
        Questions questions(answer);
        editor.Button("m_pCloseBtn")->click();
        EXPECT_EQ(questions.asked, (std::vector<std::string>{"Do you want to change template?"}));
        // Both answers close the dialog as accepted, so a caller cannot tell them apart by the
        // result. The difference is in the template and week it then reads: Cancel brings back the
        // week that was set before the new choice.
        EXPECT_EQ(editor.dialog.result(), QDialog::Accepted);
        if (answer == 1) {
            EXPECT_EQ(editor.dialog.GetCurrentTemplate(), 1);
            EXPECT_EQ(editor.dialog.GetRecordParameters(), BusinessDays(ScheduleTimeItem::TypeContinuous));
        } else {
            EXPECT_EQ(editor.dialog.GetCurrentTemplate(), ScheduleFrame::kCustomIndex);
            EXPECT_EQ(editor.dialog.GetRecordParameters().value(0), custom.value(0));
        }
    }
}

TEST_P(WidgetTest, ScheduleEditorSavesOnlyTheModifiedTemplates) {
    ScheduleEditor editor(ScheduleWidget::OptRecord | ScheduleWidget::OptConfirm);
    editor.Choose("pTemp01Frame");
    editor.Button("m_pBtnEditTemp")->click();
    // Pixel 192 is 08:00 and 480 is 20:00, which the store keeps as 08:00:00-19:59:59.
    DragOnRow(editor.Week().View(0), 192, 480);
    // Leaving the template folds the drawing into its slot.
    editor.Choose("pTemp02Frame");
    EXPECT_TRUE(editor.Week().IsSlotModified(3));
    // The second template's own empty Monday is on show now; the drawing must not be carried over
    // from the first.
    EXPECT_TRUE(editor.Week().Row(0)->TimeItems().isEmpty());
    // Copy to is offered while editing a template.
    DragOnRow(editor.Week().View(1), 10, 20);
    // The click selects Tuesday as the day to copy from. Its drag from 10 to 20 pixels gave 00:25
    // to 00:50.
    editor.Week().DayLabel(1)->click();
    EXPECT_TRUE(editor.Button("m_pBtnCopy")->isEnabled());
    editor.Button("m_pBtnCopy")->click();
    ASSERT_NE(editor.dialog.GetDaySelect(), nullptr);
    EXPECT_TRUE(editor.dialog.GetDaySelect()->isVisible());
    // The pop-up counts days from 1, so box 4 is Thursday, which is row 3 of the week.
    editor.dialog.GetDaySelect()->DayBox(4)->setChecked(true);
    editor.dialog.GetDaySelect()->OkButton()->click();
    EXPECT_EQ(editor.Week().Row(3)->TimeItems().size(), 1);
    // A template changed behind the editor is not written over.
    SetStoredDay(editor.templates.Editors(), 6, 6, {Segment(QTime(1, 0), QTime(2, 0))});

    // One click saves both edited templates: the first from the slot it was folded into, the
    // second from the rows still on show.
    editor.Confirm()->click();
    EXPECT_FALSE(editor.dialog.IsEditMode());
    ScheduleTemplates::Manager fresh;
    EXPECT_EQ(StoredDay(fresh, 3, 0), (std::vector<std::string>{"08:00:00-19:59:59/0"}));
    EXPECT_EQ(StoredDay(fresh, 4, 1), (std::vector<std::string>{"00:25:00-00:49:59/0"}));
    EXPECT_EQ(StoredDay(fresh, 4, 3), (std::vector<std::string>{"00:25:00-00:49:59/0"}));
    // Template 6 was never opened here, so its slot is not modified and the period stored behind
    // the editor survives the save.
    EXPECT_EQ(StoredDay(fresh, 6, 6), (std::vector<std::string>{"01:00:00-01:59:59/0"}));
    EXPECT_EQ(StoredDay(fresh, 0, 0), (std::vector<std::string>{"00:00:00-23:59:59/0"}));
}

}  // namespace kelotest

#endif
