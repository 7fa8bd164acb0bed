/*
 * Shows record spans in stacked rows over one shared time axis and reports clicks on them.
 * Incoming spans take two routes: DrawSpan clips them to the current range and adds them to their
 * row's series, while KeepSpan stores them unclipped under the row's name. Names must therefore be
 * set before spans are added, because AddTime turns away unnamed rows. The row index ties together
 * the series, the menu icons and the filter pop-ups, and a filter choice finds its row through the
 * pop-up that sent it.
 */
#include "Public/TimeLine/CMultiTimeSlider.h"

#include "Public/Base/CWidgetTimer.h"
#include "Public/GuiUtility.h"
#include "Public/TimeLine/CAxisSeries.h"
#include "Public/TimeLine/CBackGroundSeries.h"
#include "Public/TimeLine/CImageSeries.h"
#include "Public/TimeLine/CMouseTextSeries.h"
#include "Public/TimeLine/CMultiChartView.h"
#include "Public/TimeLine/CTimeRectSeries.h"
#include "Public/TimeLine/CTimeSliderFilterPopup.h"
#include "Zul.h"

#include <QLoggingCategory>
#include <QMouseEvent>

KELO_WIDGET_NS_BEGIN

namespace {

// Off unless asked for (QT_LOGGING_RULES), so that long searches stay quiet.
Q_LOGGING_CATEGORY(lcMultiTimeLine, "kelo.timeline.multi", QtInfoMsg)

constexpr int kRowsStartLevel = 9;
constexpr int kRowsAxisSpan = 124;
constexpr int kRowsRowHeight = 24;
constexpr int kRowsHeaderRows = 28;
// The band sits in the middle of its row: the first row runs from 28 to 52, which leaves 6 above
// 34 and 6 below 46.
constexpr int kRowsRecordTop = 34;
constexpr int kRowsRecordBottom = 46;
constexpr int kRowsMenuX = 80;
constexpr int kRowsMenuTop = 35;
// A release is compared with the bands as if it were this much higher.
constexpr int kRowsClickRise = 3;
constexpr int kRowsMinPopups = 4;
constexpr int kRowsHoverMs = 5000;

}  // namespace

QList<CMultiTimeSlider*> CMultiTimeSlider::m_allMultiTimeSliders;

CMultiTimeSlider::CMultiTimeSlider(QWidget* parent) : CTimeLineBase(parent, new CMultiChartView(), kRowsStartLevel) {
    // The cast relies on the base keeping the view passed to its constructor as m_frame.
    m_view = static_cast<CMultiChartView*>(m_frame);
    m_showClampedPlayTime = true;
    m_view->GetVertAxis().SetInverted(false);
    m_view->GetVertAxis().SetMinMax(0, kRowsAxisSpan);

    // Series for all 16 rows exist from the start, whatever count is set later. DrawSpan depends
    // on this when it indexes m_rows directly.
    for (int row = 0; row < kMaxRows; ++row) {
        auto* series = new CTimeRectSeries();
        series->SetRowAxis(true);
        m_view->AddSeries(series);
        m_rows.append(series);
    }
    auto* background = new CBackGroundSeries();
    // One value more than there are rows, so that the last row has a lower edge too: 28 + 24 * 16
    // = 412.
    for (int k = 0; k <= kMaxRows; ++k) {
        background->AddXY(0, kRowsHeaderRows + kRowsRowHeight * k);
    }
    m_view->AddSeries(background);
    auto* axis = new CAxisSeries();
    axis->SetPenColor(QColor(114, 114, 114));
    axis->SetTickBase(44);
    axis->SetLabelTop(10);
    m_view->AddSeries(axis);
    m_view->AddSeries(new CMouseTextSeries(Qt::red));
    m_menuIcons = new CImageSeries();
    const QPixmap menu(QStringLiteral(":/images/public/Timeslider/Menu.png"));
    // Added in row order, because mousePressEvent takes the index of the icon hit as the index of
    // the pop-up.
    for (int row = 0; row < kMaxRows; ++row) {
        m_menuIcons->AddPixmap(kRowsMenuX, kRowsMenuTop + kRowsRowHeight * row, menu);
    }
    m_view->AddSeries(m_menuIcons);

    ShowToday();
    // Joins the list only once all series are in place, so whoever walks the list from here on
    // finds a usable time line.
    m_allMultiTimeSliders.append(this);
}

CMultiTimeSlider::~CMultiTimeSlider() {
    // Leaves the list before anything is torn down, so that it holds no pointer to a dying
    // instance.
    m_allMultiTimeSliders.removeAll(this);
    Clear();
}

// Gives null for a row out of range, including the -1 that indexOf returns for an unknown pop-up.
CTimeRectSeries* CMultiTimeSlider::RowSeries(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows[row] : nullptr;
}

void CMultiTimeSlider::SetTimeSliderCount(int count) {
    m_view->SetChartCount(count);
    // Rows keep the pop-ups they have, with their entries and choices; only
    // rows without one get a new one.
    const int wanted = std::max(count, kRowsMinPopups);
    // The list only grows: a count of 9 followed by 2 leaves nine pop-ups in place.
    while (m_filterPopups.size() < wanted) {
        auto* popup = new CTimeSliderFilterPopup(this);
        connect(popup, &CTimeSliderFilterPopup::SignalFilter, this, &CMultiTimeSlider::OnTriggered);
        m_filterPopups.append(popup);
    }
}

void CMultiTimeSlider::SetChartNames(const QStringList& names) {
    m_rowNames = names;
    m_view->SetChartNames(names);
    if (auto* background = static_cast<CBackGroundSeries*>(m_view->GetSeries(CChartSeries::SeriesBackGround))) {
        background->SetChartNames(names);
    }
}

// The caller must have checked the row with IsRowNamed. A span that ClipToRange rejects draws
// nothing.
void CMultiTimeSlider::DrawSpan(const CDateTimePair& span, int row) {
    int from = 0;
    int to = 0;
    if (!ClipToRange(span.start, span.end, from, to)) {
        return;
    }
    QBrush brush(QColor(113, 160, 250));
    const QVariant colour = span.GetData(CDateTimePair::kBrushRole);
    if (colour.isValid()) {
        brush = colour.value<QBrush>();
    }
    // Row 2 shifts the band by 48, so it runs from 82 to 94.
    const int offset = kRowsRowHeight * row;
    m_rows[row]->AddPoint(QPoint(from, kRowsRecordTop + offset), QPoint(to, kRowsRecordBottom + offset), brush,
                          span.GetData(CDateTimePair::kLevelRole).toInt());
}

void CMultiTimeSlider::KeepSpan(const CDateTimePair& span, const QString& name) {
    if (span.GetData(CDateTimePair::kLevelRole).toInt() == KELO_GUI_NS::kTimeLevelTag) {
        return;
    }
    // The name is the key, so rows with the same name share one list.
    QList<CDateTimePair>& kept = m_spansByName[name];
    // Only start and end are compared. A record of another type over exactly the same time is
    // still drawn, but the list keeps the one that came first.
    for (const CDateTimePair& old : kept) {
        if (old.start == span.start && old.end == span.end) {
            return;
        }
    }
    kept.append(span);
}

void CMultiTimeSlider::AddTime(QList<CDateTimePair>& spans, int row) {
    if (!IsRowNamed(row)) {
        return;
    }
    for (const CDateTimePair& span : spans) {
        DrawSpan(span, row);
    }
    for (const CDateTimePair& span : spans) {
        KeepSpan(span, m_rowNames[row]);
    }
    RepaintTimeSlider();
}

void CMultiTimeSlider::AddTime(QMap<unsigned int, QList<CDateTimePair>>& spansByRow) {
    qCDebug(lcMultiTimeLine) << "CMultiTimeSlider::AddTime(QMap<unsigned int, QList<CDateTimePair> >&)";
    // QMap runs in ascending key order, so the first row that is out of range or unnamed also ends
    // the work for the higher rows.
    for (auto entry = spansByRow.cbegin(); entry != spansByRow.cend(); ++entry) {
        // The key is compared while still unsigned, so a value too large for int becomes -1, which
        // IsRowNamed rejects, instead of passing through a narrowing cast.
        const int row = entry.key() < static_cast<unsigned int>(kMaxRows) ? static_cast<int>(entry.key()) : -1;
        // The rows before stay drawn; no repaint shows them until the next.
        if (!IsRowNamed(row)) {
            return;
        }
        for (const CDateTimePair& span : entry.value()) {
            KeepSpan(span, m_rowNames[row]);
        }
        for (const CDateTimePair& span : entry.value()) {
            qCDebug(lcMultiTimeLine) << "level" << span.GetData(CDateTimePair::kLevelRole).toInt();
            DrawSpan(span, row);
        }
    }
    RepaintTimeSlider();
}

void CMultiTimeSlider::RemoveTimeByTimeLevel(KELO_GUI_NS::TimeLevel level, int row) {
    if (CTimeRectSeries* series = RowSeries(row)) {
        series->RemoveByTimeLevel(level);
        // What the row no longer shows is not handed on as its spans either
        // (a smart search that found nothing leaves no old hits behind).
        if (IsRowNamed(row)) {
            QList<CDateTimePair>& kept = m_spansByName[m_rowNames[row]];
            // Runs backwards so that removing an entry does not shift those still to be looked at.
            for (int i = kept.size() - 1; i >= 0; --i) {
                if (kept[i].GetData(CDateTimePair::kLevelRole).toInt() == level) {
                    kept.removeAt(i);
                }
            }
        }
        RepaintTimeSlider();
    }
}

// Empties the lists but leaves the names as keys; getTimeByName returns an empty list in either
// case.
void CMultiTimeSlider::EmptyKeptSpans() {
    for (auto kept = m_spansByName.begin(); kept != m_spansByName.end(); ++kept) {
        kept.value().clear();
    }
}

void CMultiTimeSlider::ClearTime(int row) {
    CTimeRectSeries* series = RowSeries(row);
    if (series == nullptr) {
        return;
    }
    series->Clear();
    RepaintTimeSlider();
    EmptyKeptSpans();
}

void CMultiTimeSlider::ClearAllTimeRectSeries() {
    for (CTimeRectSeries* series : m_rows) {
        series->Clear();
    }
    EmptyKeptSpans();
}

QList<CDateTimePair> CMultiTimeSlider::getTimeByName(const QString& name) const { return m_spansByName.value(name); }

void CMultiTimeSlider::Reset() {
    ClearAllTimeRectSeries();
    // fromMSecsSinceEpoch yields local time, so this is the local calendar day.
    const QDate today = QDateTime::fromMSecsSinceEpoch(ZUL_GetWallTime()).date();
    SetTimeRange(today, today);
    m_zoomLevel = kRowsStartLevel;
    ShowZoomByType(m_zoomLevel);
    RepaintTimeSlider();
}

void CMultiTimeSlider::AddTimeLevel(int row, const QIcon& icon, const QString& caption, int level) {
    if (row >= 0 && row < m_filterPopups.size()) {
        m_filterPopups[row]->AddFilter(icon, caption, level);
    }
}

void CMultiTimeSlider::ClearTimeLevel(int row) {
    if (row >= 0 && row < m_filterPopups.size()) {
        m_filterPopups[row]->ClearFilter();
    }
}

void CMultiTimeSlider::ClearAllTimeLevel() {
    for (int row = 0; row < kMaxRows && row < m_filterPopups.size(); ++row) {
        m_filterPopups[row]->ClearFilter();
    }
}

void CMultiTimeSlider::OnTriggered(QList<int> levels) {
    // sender() is set only while a signal is being delivered. Without a pop-up as sender the row
    // becomes -1, RowSeries returns null and nothing changes.
    const int row = m_filterPopups.indexOf(qobject_cast<CTimeSliderFilterPopup*>(sender()));
    if (CTimeRectSeries* series = RowSeries(row)) {
        series->SetShowLevel(levels);
        RepaintTimeSlider();
    }
}

// One day comes off the end: an m_rangeEnd on 4 May is returned as 3 May, the last day of the
// range.
QList<QDate> CMultiTimeSlider::getRange() const { return {m_rangeStart.date(), m_rangeEnd.date().addDays(-1)}; }

void CMultiTimeSlider::toEmitMouseClick(int row, long t) { emit MouseClick(row, static_cast<time_t>(t)); }

void CMultiTimeSlider::enterEvent(QEvent* event) {
    emit MouseEnter();
    m_mouseInside = true;
    m_hoverTimer->Start(kRowsHoverMs);
    QFrame::enterEvent(event);
}

void CMultiTimeSlider::leaveEvent(QEvent* event) {
    ClearMouseText();
    m_hoverTimer->Stop();
    emit MouseLeave();
    UnsetOpenHand();
    RepaintTimeSlider();
    m_mouseInside = false;
    QFrame::leaveEvent(event);
}

void CMultiTimeSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    int index = -1;
    // A press on a menu icon does not start a drag, even when the row's filter is empty and no
    // pop-up opens.
    if (m_menuIcons->IsPointAt(event->pos(), index)) {
        if (index < m_filterPopups.size() && !m_filterPopups[index]->IsEmpty()) {
            CTimeSliderFilterPopup* popup = m_filterPopups[index];
            const QRect anchor(event->globalPos(), QSize(2, 2));
            popup->move(KELO_GUI_NS::GetBorderAvailableGeometry(anchor, popup).topLeft());
            popup->show();
        }
        return;
    }
    BeginDrag(event);
}

void CMultiTimeSlider::mouseReleaseEvent(QMouseEvent* event) {
    // The drag state is cleared before the early return, so a release outside the plot or of
    // another button ends the drag as well.
    m_moving = false;
    m_pressCounted = false;
    const QRect plot = m_view->GetPlotRect();
    if (event->button() != Qt::LeftButton || !plot.contains(event->pos()) || m_view->GetPlotWidth() <= 0) {
        return;
    }
    UnsetOpenHand();
    ClearMouseText();
    const CChartAxis& axis = m_view->GetHorzAxis();
    const QPoint raised(event->pos().x(), event->pos().y() - kRowsClickRise);
    // Scales the pixel offset to the axis span and adds the axis start. With an axis from 36000 to
    // 43200 and a plot 800 pixels wide, a release 200 pixels in gives 7200 * 200 / 800 + 36000 =
    // 37800 seconds after the origin. The width test above keeps the division valid.
    const time_t t = OriginTime() + static_cast<time_t>((axis.Max() - axis.Min()) * (event->pos().x() - plot.left()) /
                                                            m_view->GetPlotWidth() +
                                                        axis.Min());
    // The loop does not stop at the first hit: each row whose series accepts the point emits, and
    // a release outside the bands emits nothing.
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row]->IsClickSeries(raised)) {
            emit MouseClick(row, t);
        }
    }
}

KELO_WIDGET_NS_END
