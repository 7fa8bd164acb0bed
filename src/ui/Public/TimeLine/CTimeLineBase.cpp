#include "Public/TimeLine/CTimeLineBase.h"

#include "Public/Base/CTimerFactory.h"
#include "Public/TimeLine/CAxisSeries.h"
#include "Public/TimeLine/CChartFrame.h"
#include "Public/TimeLine/CMouseTextSeries.h"
#include "Public/TimeLine/CUpdateEvent.h"
#include "Zul.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QTime>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kLineDaySeconds = 86400;
constexpr int kLineHalfDay = 43200;
constexpr int kLineHoverMs = 5000;
constexpr int kLineMaxLevel = 13;
// Zooming in stops at the 24-hour view of level 9.
constexpr int kLineLowestZoomInFrom = 10;
const char kLineTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

struct LineZoom {
    int level;
    int tick;
    int span;
};

constexpr LineZoom kLineZoomLevels[] = {
    {7, 43200, 86400}, {8, 21600, 86400}, {9, 7200, 86400}, {10, 3600, 43200},
    {11, 1800, 21600}, {12, 600, 7200},   {13, 300, 3600},
};

const LineZoom* FindZoom(int level) {
    for (const LineZoom& zoom : kLineZoomLevels) {
        if (zoom.level == level) {
            return &zoom;
        }
    }
    return nullptr;
}

QString LineTimeText(const QDateTime& time) { return time.toString(QString::fromLatin1(kLineTimeFormat)); }

}  // namespace

CTimeLineBase::CTimeLineBase(QWidget* parent, CChartFrame* view, int zoomLevel)
    : QFrame(parent), m_frame(view), m_zoomLevel(zoomLevel) {
    setMouseTracking(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_frame->setParent(this);
    layout->addWidget(m_frame, 0, 0);

    m_hoverTimer = CTimerFactory::Create(this);
    m_hoverTimer->SetInterval(kLineHoverMs);

    connect(m_frame, &CChartFrame::SignalMoveLeft, this, &CTimeLineBase::MoveLeft);
    connect(m_frame, &CChartFrame::SignalMoveRight, this, &CTimeLineBase::MoveRight);
    connect(m_frame, &CChartFrame::SignalDelayRelease, this, &CTimeLineBase::OnSlotReleaseMove);
    connect(m_frame, &CChartFrame::SignalZoomOut, this, &CTimeLineBase::OnSlotZoomOut);
    connect(m_frame, &CChartFrame::SignalZoomIn, this, &CTimeLineBase::OnSlotZoomIn);
    connect(m_hoverTimer, &CWidgetTimer::SignalTimeout, this, &CTimeLineBase::OnUpdateTimeSlider);

    m_frame->GetHorzAxis().SetMinMax(0, kLineDaySeconds);
}

CTimeLineBase::~CTimeLineBase() = default;

void CTimeLineBase::ShowToday() {
    const QDate today = QDateTime::fromMSecsSinceEpoch(ZUL_GetWallTime()).date();
    SetTimeRange(today, today);
    ShowZoomByType(m_zoomLevel);
}

CAxisSeries* CTimeLineBase::AxisSeries() const {
    return static_cast<CAxisSeries*>(m_frame->GetSeries(CChartSeries::SeriesAxis));
}

CMouseTextSeries* CTimeLineBase::MouseTextSeries() const {
    return static_cast<CMouseTextSeries*>(m_frame->GetSeries(CChartSeries::SeriesMouseText));
}

void CTimeLineBase::ClearMouseText() {
    if (CMouseTextSeries* text = MouseTextSeries()) {
        text->Clear();
    }
}

void CTimeLineBase::PostUpdate(int type) { QCoreApplication::postEvent(m_frame, new KELO_GUI_NS::CUpdateEvent(type)); }

void CTimeLineBase::RepaintTimeSlider() { PostUpdate(KELO_GUI_NS::CUpdateEvent::kContentType); }

void CTimeLineBase::SetTimeRange(const QDate& first, const QDate& last) {
    const QDateTime start(first, QTime(0, 0));
    const QDateTime end(last.addDays(1), QTime(0, 0));
    if (m_rangeStart == start && m_rangeEnd == end) {
        return;
    }
    m_origin = start;
    m_rangeStart = start;
    m_rangeEnd = end;
    m_lowerBound = -static_cast<double>(m_rangeStart.secsTo(m_origin)) - kLineHalfDay;
    m_upperBound = static_cast<double>(m_origin.secsTo(m_rangeEnd)) + kLineHalfDay;
    OnPlayTime(m_origin.addSecs(kLineHalfDay));
}

void CTimeLineBase::ShowZoomByType(int level) {
    const LineZoom* zoom = FindZoom(level);
    SetMinMaxBySpan(zoom != nullptr ? zoom->span : kLineDaySeconds);
    if (CAxisSeries* axis = AxisSeries()) {
        axis->SetInterval(zoom != nullptr ? zoom->tick : -1);
    }
    RepaintTimeSlider();
}

void CTimeLineBase::SetMinMaxBySpan(double span) {
    CChartAxis& axis = m_frame->GetHorzAxis();
    const double centre = (axis.Min() + axis.Max()) / 2;
    double min = centre - span / 2;
    if (min < m_lowerBound) {
        min = m_lowerBound;
    } else if (centre + span / 2 > m_upperBound) {
        min = m_upperBound - span;
    }
    axis.SetMinMax(min, min + span);
}

int CTimeLineBase::GetOneStepSpan(int level) {
    const LineZoom* zoom = FindZoom(level);
    return zoom != nullptr ? zoom->tick : 0;
}

void CTimeLineBase::OnSlotZoomIn() {
    if (m_zoomLevel >= kLineLowestZoomInFrom) {
        --m_zoomLevel;
    }
    ShowZoomByType(m_zoomLevel);
}

void CTimeLineBase::OnSlotZoomOut() {
    if (m_zoomLevel != kLineMaxLevel) {
        ++m_zoomLevel;
    }
    ShowZoomByType(m_zoomLevel);
}

void CTimeLineBase::wheelEvent(QWheelEvent* event) {
    if (event->angleDelta().y() > 0) {
        OnSlotZoomIn();
    } else {
        OnSlotZoomOut();
    }
    event->accept();
}

void CTimeLineBase::ShowWindowCentre() {
    const CChartAxis& axis = m_frame->GetHorzAxis();
    m_frame->SetMidText(LineTimeText(m_origin.addSecs(static_cast<qint64>((axis.Min() + axis.Max()) / 2))));
    RepaintTimeSlider();
}

void CTimeLineBase::MoveRight() {
    m_moving = true;
    CChartAxis& axis = m_frame->GetHorzAxis();
    const double span = axis.Max() - axis.Min();
    const double max = std::min(axis.Max() + GetOneStepSpan(m_zoomLevel), m_upperBound);
    axis.SetMinMax(max - span, max);
    ShowWindowCentre();
}

void CTimeLineBase::MoveLeft() {
    m_moving = true;
    CChartAxis& axis = m_frame->GetHorzAxis();
    const double span = axis.Max() - axis.Min();
    const double min = std::max(axis.Min() - GetOneStepSpan(m_zoomLevel), m_lowerBound);
    axis.SetMinMax(min, min + span);
    ShowWindowCentre();
}

void CTimeLineBase::OnSlotReleaseMove() { m_moving = false; }

bool CTimeLineBase::IsViewOpenHand() const {
    return m_frame->testAttribute(Qt::WA_SetCursor) && m_frame->cursor().shape() == Qt::OpenHandCursor;
}

void CTimeLineBase::UnsetOpenHand() {
    if (IsViewOpenHand()) {
        m_frame->unsetCursor();
    }
}

bool CTimeLineBase::BeginDrag(QMouseEvent* event) {
    const QRect plot = m_frame->GetPlotRect();
    if (event->button() != Qt::LeftButton || !plot.contains(event->pos()) || m_frame->GetPlotWidth() <= 0) {
        return false;
    }
    m_moving = true;
    m_pressCounted = true;
    if (m_frame->underMouse()) {
        m_frame->setCursor(Qt::OpenHandCursor);
    }
    const CChartAxis& axis = m_frame->GetHorzAxis();
    m_pressMin = axis.Min();
    m_pressMax = axis.Max();
    m_pressOffset =
        static_cast<int>((event->pos().x() - plot.left()) * (m_pressMax - m_pressMin) / m_frame->GetPlotWidth());
    return true;
}

void CTimeLineBase::mouseMoveEvent(QMouseEvent* event) {
    m_lastMousePos = event->pos();
    if (!m_moving) {
        OnUpdateTimeSlider();
        return;
    }
    if (!IsViewOpenHand() || m_frame->GetPlotWidth() <= 0) {
        return;
    }
    CChartAxis& axis = m_frame->GetHorzAxis();
    const double pressSpan = m_pressMax - m_pressMin;
    const int d = static_cast<int>((event->pos().x() - m_frame->GetPlotRect().left()) * (axis.Max() - axis.Min()) /
                                       m_frame->GetPlotWidth() -
                                   m_pressOffset);
    if (d >= 0) {
        if (m_pressMin - d < m_lowerBound) {
            axis.SetMinMax(m_lowerBound, m_lowerBound + pressSpan);
        } else {
            axis.SetMinMax(m_pressMin - d, m_pressMax - d);
        }
    } else {
        const double limit = m_upperBound - m_lowerBound - kLineHalfDay;
        if (m_pressMax - d > limit) {
            axis.SetMinMax(limit - pressSpan, limit);
        } else {
            axis.SetMinMax(m_pressMin - d, m_pressMax - d);
        }
    }
    ShowWindowCentre();
}

void CTimeLineBase::OnUpdateTimeSlider() {
    CMouseTextSeries* text = MouseTextSeries();
    const QRect plot = m_frame->GetPlotRect();
    if (text != nullptr) {
        if (plot.contains(m_lastMousePos) && m_frame->GetPlotWidth() > 0) {
            const CChartAxis& axis = m_frame->GetHorzAxis();
            const double value =
                (m_lastMousePos.x() - plot.left()) * (axis.Max() - axis.Min()) / m_frame->GetPlotWidth() + axis.Min();
            // Floored, so that a position before the first midnight reads as a
            // time of the evening before.
            long long ofDay = static_cast<long long>(std::floor(value)) % kLineDaySeconds;
            if (ofDay < 0) {
                ofDay += kLineDaySeconds;
            }
            text->SetText(QTime(0, 0).addSecs(static_cast<int>(ofDay)).toString(QStringLiteral("hh:mm:ss")), value);
        } else {
            text->Clear();
        }
    }
    PostUpdate(KELO_GUI_NS::CUpdateEvent::kMouseTextType);
}

bool CTimeLineBase::ClipToRange(const QDateTime& start, const QDateTime& end, int& from, int& to) const {
    if (!start.isValid() || !end.isValid()) {
        return false;
    }
    const bool startInside = start >= m_rangeStart && start <= m_rangeEnd;
    const bool endInside = end >= m_rangeStart && end <= m_rangeEnd;
    // A recording that runs through all shown days has neither end inside
    // them and still has to show.
    const bool covers = start <= m_rangeStart && end >= m_rangeEnd;
    if (!startInside && !endInside && !covers) {
        return false;
    }
    const QDateTime clippedStart = std::max(start, m_rangeStart);
    const QDateTime clippedEnd = std::min(end, m_rangeEnd);
    from = static_cast<int>(m_rangeStart.secsTo(clippedStart));
    to = from + static_cast<int>(clippedStart.secsTo(clippedEnd));
    return true;
}

void CTimeLineBase::CentreOn(double value) {
    CChartAxis& axis = m_frame->GetHorzAxis();
    const double span = axis.Max() - axis.Min();
    axis.SetMinMax(value - span / 2, value - span / 2 + span);
}

void CTimeLineBase::OnPlayTime(const QDateTime& time) {
    if (m_moving || m_menuOpen || !time.isValid()) {
        return;
    }
    const QDateTime clamped = std::min(std::max(time, m_rangeStart), m_rangeEnd);
    m_frame->SetMidText(LineTimeText((m_showClampedPlayTime ? clamped : time).toLocalTime()));
    CentreOn(static_cast<double>(m_origin.secsTo(clamped)));
    RepaintTimeSlider();
}

void CTimeLineBase::OnPlayTime(unsigned int time) {
    if (m_moving || m_menuOpen) {
        return;
    }
    const qint64 first = m_rangeStart.toSecsSinceEpoch();
    const qint64 last = m_rangeEnd.toSecsSinceEpoch();
    const qint64 clamped = std::min(std::max(static_cast<qint64>(time), first), last);
    CentreOn(static_cast<double>(clamped - m_origin.toSecsSinceEpoch()));
    m_frame->SetMidText(LineTimeText(QDateTime::fromSecsSinceEpoch(clamped)));
    RepaintTimeSlider();
}

void CTimeLineBase::Clear() {
    for (int i = 0; i < m_frame->SeriesCount(); ++i) {
        m_frame->GetSeries(i)->Clear();
    }
}

KELO_WIDGET_NS_END
