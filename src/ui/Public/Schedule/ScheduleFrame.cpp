/*
 * Shows a week as rows of time segments and moves it between three places: the rows on screen, the
 * slots in memory and the record schedule manager. GetAllTemplateData fills the slots by way of
 * the rows, OnLoadTemp draws one slot, CheckForSave takes edited rows back into the current slot,
 * and OnSave(true) writes the modified slots to the manager. Loading or showing a week replaces
 * what is drawn, so CheckForSave has to come before a change of template or a save, or the edits
 * are lost.
 */
#include "Public/Schedule/ScheduleFrame.h"

#include "Public/Base/CWidgetProvider.h"
#include "Public/CSingleton.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/Schedule/CGraphicsView.h"
#include "Public/Schedule/ScheduleDayScene.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <exception>

KELO_WIDGET_NS_BEGIN

namespace {

// Not owned: whoever sets it keeps it alive until it is replaced or set back to null.
KELO_CORE_NS::CRecordScheduleMgr* g_templateManager = nullptr;

// The date every stored time of day is put on; only the time of day counts.
const QDate kStoredDate(2010, 1, 2);

// Rows 0 to 6 are Monday to Sunday; the holiday, when present, is row 7.
constexpr int kWeekDays = 7;

// The segments of a row in the order they were added.
std::vector<ScheduleData> ReadRow(const ScheduleDayScene& row) {
    std::vector<ScheduleData> segments;
    // The cast passes over whatever in the scene is not a segment.
    for (QGraphicsItem* item : row.items(Qt::AscendingOrder)) {
        if (auto* segment = dynamic_cast<ScheduleTimeItem*>(item)) {
            ScheduleData data;
            segment->GetGeometry(data.timeStart, data.timeStop);
            data.type = segment->GetItemType();
            segments.push_back(data);
        }
    }
    return segments;
}

// Empties a row without setting its modified flag; the callers do that, because the same step
// serves both loading and editing.
void DeleteSegments(ScheduleDayScene& row) {
    for (ScheduleTimeItem* segment : row.TimeItems()) {
        // removeItem hands ownership back to the caller, so the segment has to be deleted here or
        // it would leak.
        row.removeItem(segment);
        delete segment;
    }
}

}  // namespace

ScheduleFrame::ScheduleFrame(QWidget* parent) : QFrame(parent) {
    setMouseTracking(true);
    // The locale has to be set before the rows are made, since InitScheduleWeek takes the day
    // names from it.
    if (const std::optional<QLocale> locale = CWidgetProvider::Get().GetLanguageLocale()) {
        setLocale(*locale);
    }
    setStyleSheet(QStringLiteral(
        "border-image: url(:/images/public/Schedule/ScheduleFrameBackground.png) 4; border-width: 4px;"));
    m_layout = new QFormLayout(this);
    m_layout->setHorizontalSpacing(0);
    m_layout->setVerticalSpacing(6);
    m_layout->setContentsMargins(8, 10, 10, 15);
    for (int day = 0; day < kWeekDays; ++day) {
        InitScheduleWeek(day);
    }
    // Made after the rows, so that it is stacked above them.
    m_timeTip = new QLineEdit(this);
    m_timeTip->setReadOnly(true);
    m_timeTip->setFixedSize(80, 22);
    m_timeTip->hide();
}

// The rows go first, while their views and the window above are whole: a
// row left to its row widget is deleted among that widget's children and
// detaches itself from a view whose window may be half destroyed by then
// (the library's dialogs own the style their views ask for).
ScheduleFrame::~ScheduleFrame() {
    // InitScheduleWeek appends to both lists together, so one index serves a row and its view.
    for (int day = 0; day < m_days.size(); ++day) {
        m_views[day]->setScene(nullptr);
        delete m_days[day];
    }
}

// Appends one label, row and view and wires them up. The day has to equal the number of rows so
// far, because the three lists are indexed by day.
void ScheduleFrame::InitScheduleWeek(int day) {
    auto* label = new QPushButton(this);
    // Qt counts Monday as 1, so row 0 asks for day 1.
    label->setText(day < kWeekDays ? locale().dayName(day + 1, QLocale::ShortFormat) : tr("Holiday"));
    label->setStyleSheet(QStringLiteral("border:none;"));
    label->setFixedSize(50, 34);

    auto* rowWidget = new QWidget(this);
    rowWidget->setFixedSize(635, 44);
    rowWidget->setStyleSheet(
        QStringLiteral("border: none; border-image: none; "
                       "background-image: url(:/images/public/Schedule/ScheduleBackground.png);"));
    auto* grid = new QGridLayout(rowWidget);
    // The margins leave exactly the size of the view: 635 - 10 - 49 = 576 wide and 44 - 26 - 4 =
    // 14 high.
    grid->setContentsMargins(10, 26, 49, 4);

    // 576 pixels for 24 hours make 24 pixels an hour, or two and a half minutes a pixel.
    auto* row = new ScheduleDayScene(0, 0, 576, 14, rowWidget);
    auto* view = new CGraphicsView(row, rowWidget);
    view->setFixedSize(576, 14);
    view->setStyleSheet(QStringLiteral("border: none"));
    view->setBackgroundBrush(QBrush(QPixmap(QStringLiteral(":/images/public/Schedule/ScheduleBackgroundScene.png"))));
    grid->addWidget(view, 0, 0);
    m_layout->addRow(label, rowWidget);

    m_dayLabels.append(label);
    m_days.append(row);
    m_views.append(view);
    // Looks the label up by its index, so it has to follow the append.
    MarkDayLabel(day, false);

    connect(row, &ScheduleDayScene::SignalScenceSelect, this, &ScheduleFrame::SignalScenceSelected);
    // Connected straight from the row, because the slot finds out which row changed through
    // sender().
    connect(row, qOverload<QTime, QTime, QPoint>(&ScheduleDayScene::TimeItemChange), this,
            &ScheduleFrame::OnTimeItemChange);
    // This signal and SignalTypeChange go to every row at once, not just to the selected one.
    connect(this, &ScheduleFrame::SignalDeleteSelectItem, row, &ScheduleDayScene::DeleteSelectItem);
    connect(row, &ScheduleDayScene::TimeItemDeleteSelect, this, &ScheduleFrame::TimeItemDeleteSelect);
    connect(row, &ScheduleDayScene::SetSaveBtnEnable, this, &ScheduleFrame::SetSaveBtnEnable);
    connect(this, &ScheduleFrame::SignalTypeChange, row, &ScheduleDayScene::OnTypeChange);
    connect(label, &QPushButton::clicked, this, &ScheduleFrame::OnBtnClickedDay);
    // The 50 px of a day's name are too few for "Holiday" at the program's
    // font; the week has the room beside its rows. (The program's dialogs
    // fit their texts as they are shown.)
    if constexpr (kKeloLibraryBuild) {
        FitFixedTextsToFont(this);
    }
}

// Adds the holiday row once; a further call finds eight rows and returns. Call it before
// GetAllTemplateData: a slot holds only the days that had a row when it was read, and OnSave
// writes an empty day for one the slot lacks.
void ScheduleFrame::LoadHoliday() {
    if (m_days.size() > kWeekDays) {
        return;
    }
    InitScheduleWeek(kWeekDays);
    // SetMaxItemNum reaches only the rows that exist at the time, so the new row is given the
    // limit here.
    m_days.last()->SetMaxItemNum(m_maxItems);
    // The new row's widgets are younger than the tip and would cover it.
    m_timeTip->raise();
}

void ScheduleFrame::MarkDayLabel(int day, bool selected) {
    // An index outside the list gives null, which the check below turns into no action.
    QPushButton* label = m_dayLabels.value(day);
    if (label == nullptr) {
        return;
    }
    QFont font = label->font();
    font.setUnderline(selected);
    label->setFont(font);
    label->setStyleSheet(selected ? QStringLiteral("color: rgb(88, 166, 220);border:none;")
                                  : QStringLiteral("color:rgb(0, 0, 127);border:none;"));
}

// Selects the given row and clears the others. A row that is not in the list clears them all,
// sends no signal and leaves m_selectedRow as it was.
void ScheduleFrame::SetSelectScene(ScheduleDayScene* row) {
    if (m_days.isEmpty()) {
        return;
    }
    for (int day = 0; day < m_days.size(); ++day) {
        const bool selected = m_days[day] == row;
        m_days[day]->SetSelected(selected);
        MarkDayLabel(day, selected);
        if (selected) {
            m_selectedRow = day;
            emit SignalScenceSelected(true);
        }
    }
}

void ScheduleFrame::OnBtnClickedDay() {
    // When no day label is the sender, the index is -1 and nothing changes.
    const int clicked = m_dayLabels.indexOf(qobject_cast<QPushButton*>(sender()));
    if (clicked < 0) {
        return;
    }
    for (int day = 0; day < m_days.size(); ++day) {
        if (day != clicked) {
            m_days[day]->SetSelected(false);
            MarkDayLabel(day, false);
            continue;
        }
        m_selectedRow = day;
        MarkDayLabel(day, true);
        // A click on a day's name selects all its segments. The signal tells whether there were
        // any, so an empty day reports false although its row is selected.
        const QList<ScheduleTimeItem*> segments = m_days[day]->TimeItems();
        for (ScheduleTimeItem* segment : segments) {
            segment->setSelected(true);
        }
        m_days[day]->SetSelected(true);
        emit SignalScenceSelected(!segments.isEmpty());
    }
    m_timeTip->hide();
}

void ScheduleFrame::OnSceneSelectChaned() {
    const int sending = m_days.indexOf(qobject_cast<ScheduleDayScene*>(sender()));
    for (int day = 0; day < m_days.size(); ++day) {
        if (day == sending) {
            m_selectedRow = day;
            MarkDayLabel(day, true);
        } else {
            m_days[day]->SetSelected(false);
            MarkDayLabel(day, false);
        }
    }
    m_timeTip->hide();
}

void ScheduleFrame::OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse) {
    auto* row = qobject_cast<ScheduleDayScene*>(sender());
    if (row != nullptr) {
        SetSelectScene(row);
    }
    // An unknown sender gives -1, which falls back to the first row, so that the index below stays
    // valid.
    const int day = std::max(m_days.indexOf(row), 0);
    const QWidget* rowWidget = m_views.isEmpty() ? nullptr : m_views[day]->parentWidget();
    const int x = rowWidget != nullptr ? rowWidget->x() + 45 : 45;
    // Only the height follows the mouse, 10 pixels above it; the left edge stays at a fixed
    // distance from the row.
    m_timeTip->move(x, mapFromGlobal(ptMouse).y() - 10);
    const QString format = QStringLiteral("hh:mm");
    m_timeTip->setText(timeStart.toString(format) + QStringLiteral("-") + timeStop.toString(format));
    m_timeTip->raise();
    m_timeTip->show();
    update();
}

void ScheduleFrame::TimeItemDeleteSelect() { m_timeTip->hide(); }

// The pop-up sends one signal per checked day, so this runs once for each, with the selected row
// as the source.
void ScheduleFrame::OnCheckdDay(int iDay) { OnCopy(m_selectedRow, iDay); }

// iForm counts rows from 0, iTo counts days from 1: copying Monday to Wednesday is OnCopy(0, 3)
// and fills row 2. The copy replaces the target's segments.
void ScheduleFrame::OnCopy(int iForm, int iTo) {
    // Without a selected row there is no source. A day copied onto itself has to be skipped,
    // because the target is emptied before the source is read.
    if (iForm == -1 || iTo - 1 == iForm) {
        return;
    }
    ScheduleDayScene* from = m_days.value(iForm);
    ScheduleDayScene* to = m_days.value(iTo - 1);
    // Day 8 without a holiday row ends here.
    if (from == nullptr || to == nullptr) {
        return;
    }
    DeleteSegments(*to);
    for (const ScheduleData& segment : ReadRow(*from)) {
        to->AddTimeItem(segment.timeStart, segment.timeStop, segment.type);
    }
    // Marks the copy as an edit, so that CheckForSave takes it into the slot.
    to->SetModify(true);
}

void ScheduleFrame::SetViewsReadOnly(bool readOnly) {
    for (CGraphicsView* view : m_views) {
        view->SetReadOnly(readOnly);
    }
}

void ScheduleFrame::SetMaxItemNum(int count) {
    if (count == m_maxItems) {
        return;
    }
    m_maxItems = count;
    for (ScheduleDayScene* row : m_days) {
        row->SetMaxItemNum(count);
    }
}

// Several item types can share one record type, so a loaded segment need not get back the type it
// was drawn with. Past the first range, the library build saves 9 and 10 as 8 and 11 to 18 as 0,
// while the other build saves 9 as 0.
int ScheduleFrame::ToRecordType(int itemType) {
    if (itemType >= ScheduleTimeItem::TypeContinuous && itemType <= ScheduleTimeItem::TypeEventCommand) {
        return itemType - 1;
    }
    if constexpr (kKeloLibraryBuild) {
        if (itemType == 9 || itemType == 10) {
            return 8;
        }
        if (itemType >= 11 && itemType <= 18) {
            return 0;
        }
        if (itemType == ScheduleTimeItem::TypeVca) {
            return 9;
        }
    } else {
        if (itemType == 9) {
            return 0;
        }
        if (itemType == ScheduleTimeItem::TypeOther) {
            return 8;
        }
    }
    return itemType - 1;
}

ScheduleTimeItem::ScheduleItemType ScheduleFrame::ToItemType(int recordType) {
    // The common types differ by one: record type 3 is item type 4.
    if (recordType >= 0 && recordType <= 7) {
        return ScheduleTimeItem::ScheduleItemType(recordType + 1);
    }
    if (recordType == 8) {
        return ScheduleTimeItem::TypeOther;
    }
    if (kKeloLibraryBuild && recordType == 9) {
        return ScheduleTimeItem::TypeVca;
    }
    // Kept rather than dropped: the next save would otherwise lose it.
    return ScheduleTimeItem::ScheduleItemType(recordType + 1);
}

KELO_CORE_NS::CRecordingTime ScheduleFrame::ToRecordingTime(const ScheduleData& segment) {
    // Both directions go through local time, so they have to change together, or the hours would
    // shift between a save and a load.
    const long begin = long(QDateTime(kStoredDate, segment.timeStart, Qt::LocalTime).toSecsSinceEpoch());
    long end = long(QDateTime(kStoredDate, segment.timeStop, Qt::LocalTime).toSecsSinceEpoch());
    // A segment ends at the start of its last minute's successor; the store
    // keeps the last second inside it, except for the end of the day.
    if (segment.timeStop.hour() != 23 || segment.timeStop.minute() != 59) {
        // A segment from 08:00 to 10:30 is stored as 08:00:00 to 10:29:59. One that ends at
        // 23:59:59 keeps its end.
        end -= 1;
    }
    return KELO_CORE_NS::CRecordingTime(
        begin, end, static_cast<enum KELO_CORE_NS::tagRecordingTimeData::RecordType>(ToRecordType(segment.type)));
}

ScheduleData ScheduleFrame::FromRecordingTime(const KELO_CORE_NS::CRecordingTime& period) {
    ScheduleData segment;
    segment.timeStart = QDateTime::fromSecsSinceEpoch(period.GetBeginTime(), Qt::LocalTime).time();
    // Undoes the second taken off on saving, so 10:29:59 reads as 10:30. QTime wraps at midnight:
    // 23:59:59 becomes 00:00, which is turned back into the end of the day below.
    segment.timeStop = QDateTime::fromSecsSinceEpoch(period.GetEndTime(), Qt::LocalTime).time().addSecs(1);
    if (segment.timeStop == QTime(0, 0)) {
        segment.timeStop = QTime(23, 59, 59);
    }
    segment.type = ToItemType(period.GetRecordType());
    return segment;
}

KELO_CORE_NS::CRecordScheduleMgr& ScheduleFrame::TemplateManager() {
    if (g_templateManager != nullptr) {
        return *g_templateManager;
    }
    return *KELO_CORE_NS::CSingleton<KELO_CORE_NS::CRecordScheduleMgr>::Instance();
}

void ScheduleFrame::SetTemplateManager(KELO_CORE_NS::CRecordScheduleMgr* manager) { g_templateManager = manager; }

// Reads the mode's eleven templates starting at `base` and adds the custom week as the last slot,
// twelve in all. The rows are used as working space and end up showing the last template read, so
// OnLoadTemp has to follow to show the wanted one.
void ScheduleFrame::GetAllTemplateData(int base) {
    m_base = base;
    m_slots.clear();
    m_slotModified.clear();
    for (int index = 0; index < kSlotsPerMode; ++index) {
        const int before = m_slots.size();
        LoadTempFromDatabase(index);
        // A template the manager lacks still takes its place, so that the
        // slots after it keep their templates' numbers; it is never written.
        if (m_slots.size() == before) {
            m_slots.append(ScheduleWeek());
        }
        m_slotModified.append(false);
    }
    // The custom week gets no entry in m_slotModified, which therefore stays one shorter than
    // m_slots.
    m_slots.append(m_customWeek);
}

// Draws template m_base + index into the rows and appends the result as a slot. Without such a
// template it appends nothing and leaves the rows alone; GetAllTemplateData tells the two cases
// apart by the number of slots.
void ScheduleFrame::LoadTempFromDatabase(int index) {
    KELO_CORE_NS::CRecordSchedule* schedule = TemplateManager().GetRecordSchedule(m_base + index);
    if (schedule == nullptr) {
        return;
    }
    for (int day = 0; day < m_days.size(); ++day) {
        ScheduleDayScene* row = m_days[day];
        row->SetModify(false);
        DeleteSegments(*row);
        std::vector<KELO_CORE_NS::CRecordingTime> periods;
        schedule->GetRecordingTimes(periods, static_cast<KELO_CORE_NS::tagRecordScheduleData::Week>(day));
        for (const KELO_CORE_NS::CRecordingTime& period : periods) {
            const ScheduleData segment = FromRecordingTime(period);
            row->AddTimeItem(segment.timeStart, segment.timeStop, segment.type);
        }
    }
    // Read back through the rows, so a slot holds what the rows can show.
    m_slots.append(GetRecordParameters());
}

// With a base of 22 and twelve slots, template 25 is slot 3 and any index from 1000 up is slot 11,
// the custom week. Template 33 would also come out as 11, but that place is the custom week's, so
// it gives -1.
int ScheduleFrame::SlotOf(int templateIndex) const {
    if (m_slots.isEmpty()) {
        return -1;
    }
    if (templateIndex >= kCustomIndex) {
        return m_slots.size() - 1;
    }
    const int slot = templateIndex - m_base;
    return slot >= 0 && slot < m_slots.size() - 1 ? slot : -1;
}

void ScheduleFrame::ShowWeek(const ScheduleWeek& week, bool setEditable) {
    for (int day = 0; day < m_days.size(); ++day) {
        ScheduleDayScene* row = m_days[day];
        // The flag belongs to the week shown before; left set, it would make CheckForSave take the
        // new week for edited.
        row->SetModify(false);
        DeleteSegments(*row);
        if (setEditable) {
            row->SetEnableEdit(m_editable);
        }
        const auto found = week.constFind(day);
        // A day the week does not hold leaves its row empty.
        if (found == week.constEnd()) {
            continue;
        }
        // Segments beyond the limit stay in the slot but are not drawn.
        const int shown = std::min(int(found->size()), m_maxItems);
        for (int i = 0; i < shown; ++i) {
            const ScheduleData& segment = (*found)[size_t(i)];
            row->AddTimeItem(segment.timeStart, segment.timeStop, segment.type);
        }
    }
}

void ScheduleFrame::OnLoadTemp(int iType) {
    // UpdateTemplateData stores into the slot of this template, so edits of the former one have to
    // be taken over before this call.
    m_currentTemplate = iType;
    m_timeTip->hide();
    if (m_slots.isEmpty()) {
        return;
    }
    const int slot = SlotOf(iType);
    // A template without a slot clears the rows.
    ShowWeek(slot >= 0 ? m_slots[slot] : ScheduleWeek(), true);
}

// One modified row is enough to store the whole week. The flags are not cleared here, but by the
// next load or show.
bool ScheduleFrame::CheckForSave() {
    for (ScheduleDayScene* row : m_days) {
        if (row->HasModify()) {
            UpdateTemplateData();
            return true;
        }
    }
    return false;
}

void ScheduleFrame::UpdateTemplateData() {
    const int slot = SlotOf(m_currentTemplate);
    if (slot < 0) {
        return;
    }
    m_slots[slot] = GetRecordParameters();
    // Only stored templates are marked for OnSave.
    if (slot < m_slotModified.size() && m_currentTemplate < kCustomIndex) {
        m_slotModified[slot] = true;
    }
}

// With bEditMode false this only keeps the last slot as the custom week, and only while that week
// is shown. With true it writes each modified template to the manager and redraws the current one.
void ScheduleFrame::OnSave(bool bEditMode) {
    emit SetSaveBtnEnable(false);
    if (m_slots.isEmpty()) {
        return;
    }
    if (!bEditMode) {
        if (m_currentTemplate >= kCustomIndex) {
            m_customWeek = m_slots.last();
        }
        return;
    }
    // The last slot is left out, as it holds the custom week.
    for (int slot = 0; slot < m_slots.size() - 1 && slot < m_slotModified.size(); ++slot) {
        if (!m_slotModified[slot]) {
            continue;
        }
        KELO_CORE_NS::CRecordSchedule* schedule = TemplateManager().GetRecordSchedule(m_base + slot);
        if (schedule == nullptr) {
            return;
        }
        bool written = true;
        // Days are written one by one, so a failure leaves the other days written. The slot then
        // stays modified, and the next save writes all its days again.
        for (int day = 0; day < m_days.size(); ++day) {
            std::vector<KELO_CORE_NS::CRecordingTime> periods;
            // A day missing from the slot gives an empty list.
            for (const ScheduleData& segment : m_slots[slot].value(day)) {
                periods.push_back(ToRecordingTime(segment));
            }
            try {
                schedule->SetRecordingTimes(periods, static_cast<KELO_CORE_NS::tagRecordScheduleData::Week>(day));
            } catch (const std::exception&) {
                // The store kept the day as it was; the slot stays modified
                // so that the drawing is not taken for saved. An exception
                // must not leave a slot of the toolkit.
                written = false;
            }
        }
        m_slotModified[slot] = !written;
    }
    // Redraws from the slot, which also clears the rows' modified flags; whatever was not taken
    // into the slot is gone.
    OnLoadTemp(m_currentTemplate);
}

void ScheduleFrame::SetRecordParameters(const ScheduleWeek& week) {
    // Kept in two places so that the order of calls does not matter: GetAllTemplateData appends
    // m_customWeek, and slots already loaded are updated below. The rows are not redrawn.
    m_customWeek = week;
    if (!m_slots.isEmpty()) {
        m_slots.last() = week;
    }
}

// Reads what is drawn now, not a slot. Every row gets an entry, even an empty one.
ScheduleWeek ScheduleFrame::GetRecordParameters() const {
    ScheduleWeek week;
    for (int day = 0; day < m_days.size(); ++day) {
        week.insert(day, ReadRow(*m_days[day]));
    }
    return week;
}

// Leaves the rows' edit setting and the current template as they are.
void ScheduleFrame::LoadCustomTemp() { ShowWeek(m_customWeek, false); }

void ScheduleFrame::Clear() {
    for (ScheduleDayScene* row : m_days) {
        DeleteSegments(*row);
        // Set even on a row that was already empty, so that CheckForSave stores the cleared week.
        row->SetModify(true);
    }
    m_timeTip->hide();
}

KELO_WIDGET_NS_END
