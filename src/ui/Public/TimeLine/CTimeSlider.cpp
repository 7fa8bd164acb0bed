#include "Public/TimeLine/CTimeSlider.h"

#include "Public/Base/CTimerFactory.h"
#include "Public/TimeLine/CAxisSeries.h"
#include "Public/TimeLine/CChartView.h"
#include "Public/TimeLine/CGrooveSeries.h"
#include "Public/TimeLine/CMouseTextSeries.h"
#include "Public/TimeLine/CTimeRectSeries.h"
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

constexpr int kSliderDaySeconds = 86400;
constexpr int kSliderHalfDay = 43200;
constexpr int kSliderGrooveRow = 26;
constexpr int kSliderRecordTop = 29;
constexpr int kSliderRecordBottom = 36;
// Rows of the record band in which a click picks a time.
constexpr int kSliderClickTop = 30;
constexpr int kSliderClickBottom = 38;
constexpr int kSliderHoverMs = 5000;
constexpr int kSliderLeaveDelayMs = 500;
constexpr int kSliderMinLevel = 7;
constexpr int kSliderMaxLevel = 13;
constexpr int kSliderMaxSizeMinLevel = 9;
const char kSliderTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

struct SliderZoom {
    int level;
    int tick;
    int span;
};

constexpr SliderZoom kSliderZoomLevels[] = {
    {7, 43200, 86400}, {8, 21600, 86400}, {9, 7200, 86400}, {10, 3600, 43200},
    {11, 1800, 21600}, {12, 600, 7200},   {13, 300, 3600},
};

const SliderZoom* FindZoom(int level) {
    for (const SliderZoom& zoom : kSliderZoomLevels) {
        if (zoom.level == level) {
            return &zoom;
        }
    }
    return nullptr;
}

QString SliderTimeText(const QDateTime& time) { return time.toString(QString::fromLatin1(kSliderTimeFormat)); }

}  // namespace

CTimeSlider::CTimeSlider(QWidget* parent) : QFrame(parent) {
    setMouseTracking(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_view = new CChartView(this);
    layout->addWidget(m_view, 0, 0);
    m_view->installEventFilter(this);

    m_hoverTimer = CTimerFactory::Create(this);
    m_hoverTimer->SetInterval(kSliderHoverMs);
    // Repeating on purpose: while the tag menu is open the leave is put off
    // to the next expiry instead of being lost.
    m_leaveDelay = CTimerFactory::Create(this);
    m_leaveDelay->SetInterval(kSliderLeaveDelayMs);

    connect(m_view, &CChartView::SignalMoveLeft, this, &CTimeSlider::MoveLeft);
    connect(m_view, &CChartView::SignalMoveRight, this, &CTimeSlider::MoveRight);
    connect(m_view, &CChartView::SignalDelayRelease, this, &CTimeSlider::OnSlotReleaseMove);
    connect(m_view, &CChartView::SignalZoomOut, this, &CTimeSlider::OnSlotZoomOut);
    connect(m_view, &CChartView::SignalZoomIn, this, &CTimeSlider::OnSlotZoomIn);
    connect(m_hoverTimer, &CWidgetTimer::SignalTimeout, this, &CTimeSlider::OnUpdateTimeSlider);
    connect(m_leaveDelay, &CWidgetTimer::SignalTimeout, this, [this] {
        if (!m_menuOpen) {
            m_leaveDelay->Stop();
            emit MouseLeave();
        }
    });

    m_view->GetHorzAxis().SetMinMax(0, kSliderDaySeconds);
    auto* groove = new CGrooveSeries();
    groove->AddXY(0, kSliderGrooveRow);
    m_view->AddSeries(groove);
    m_view->AddSeries(new CTimeRectSeries());
    auto* axis = new CAxisSeries();
    axis->SetPenColor(QColor(150, 150, 150));
    m_view->AddSeries(axis);
    m_view->AddSeries(new CMouseTextSeries(Qt::white));

    const QDate today = QDateTime::fromMSecsSinceEpoch(ZUL_GetWallTime()).date();
    SetTimeRange(today, today);
    ShowZoomByType(m_zoomLevel);
}

CTimeSlider::~CTimeSlider() { Clear(); }

CTimeRectSeries* CTimeSlider::RecordSeries() const {
    return static_cast<CTimeRectSeries*>(m_view->GetSeries(CChartSeries::SeriesTimeRect));
}

CAxisSeries* CTimeSlider::AxisSeries() const {
    return static_cast<CAxisSeries*>(m_view->GetSeries(CChartSeries::SeriesAxis));
}

CMouseTextSeries* CTimeSlider::MouseTextSeries() const {
    return static_cast<CMouseTextSeries*>(m_view->GetSeries(CChartSeries::SeriesMouseText));
}

void CTimeSlider::PostUpdate(int type) { QCoreApplication::postEvent(m_view, new KELO_GUI_NS::CUpdateEvent(type)); }

void CTimeSlider::RepaintTimeSlider() { PostUpdate(KELO_GUI_NS::CUpdateEvent::kContentType); }

void CTimeSlider::SetCameraName(const QString& name) { m_view->SetCameraName(name); }

void CTimeSlider::SetTimeRange(const QDate& first, const QDate& last) {
    const QDateTime start(first, QTime(0, 0));
    const QDateTime end(last.addDays(1), QTime(0, 0));
    if (m_rangeStart == start && m_rangeEnd == end) {
        return;
    }
    m_origin = start;
    m_rangeStart = start;
    m_rangeEnd = end;
    m_lowerBound = -static_cast<double>(m_rangeStart.secsTo(m_origin)) - kSliderHalfDay;
    m_upperBound = static_cast<double>(m_origin.secsTo(m_rangeEnd)) + kSliderHalfDay;
    OnPlayTime(m_origin.addSecs(kSliderHalfDay));
}

void CTimeSlider::ShowZoomByType(int level) {
    const SliderZoom* zoom = FindZoom(level);
    SetMinMaxBySpan(zoom != nullptr ? zoom->span : kSliderDaySeconds);
    if (CAxisSeries* axis = AxisSeries()) {
        axis->SetInterval(zoom != nullptr ? zoom->tick : -1);
    }
    RepaintTimeSlider();
}

void CTimeSlider::SetMinMaxBySpan(double span) {
    CChartAxis& axis = m_view->GetHorzAxis();
    const double centre = (axis.Min() + axis.Max()) / 2;
    double min = centre - span / 2;
    if (min < m_lowerBound) {
        min = m_lowerBound;
    } else if (centre + span / 2 > m_upperBound) {
        min = m_upperBound - span;
    }
    axis.SetMinMax(min, min + span);
}

int CTimeSlider::GetOneStepSpan(int level) {
    const SliderZoom* zoom = FindZoom(level);
    return zoom != nullptr ? zoom->tick : 0;
}

void CTimeSlider::OnSlotZoomIn() {
    if (m_zoomLevel >= kSliderMaxSizeMinLevel + 1) {
        --m_zoomLevel;
    }
    ShowZoomByType(m_zoomLevel);
}

void CTimeSlider::OnSlotZoomOut() {
    if (m_zoomLevel != kSliderMaxLevel) {
        ++m_zoomLevel;
    }
    ShowZoomByType(m_zoomLevel);
}

void CTimeSlider::wheelEvent(QWheelEvent* event) {
    if (event->angleDelta().y() > 0) {
        OnSlotZoomIn();
    } else {
        OnSlotZoomOut();
    }
    event->accept();
}

void CTimeSlider::ShowWindowCentre() {
    const CChartAxis& axis = m_view->GetHorzAxis();
    m_view->SetMidText(SliderTimeText(m_origin.addSecs(static_cast<qint64>((axis.Min() + axis.Max()) / 2))));
    RepaintTimeSlider();
}

void CTimeSlider::MoveRight() {
    m_moving = true;
    CChartAxis& axis = m_view->GetHorzAxis();
    const double span = axis.Max() - axis.Min();
    const double max = std::min(axis.Max() + GetOneStepSpan(m_zoomLevel), m_upperBound);
    axis.SetMinMax(max - span, max);
    ShowWindowCentre();
}

void CTimeSlider::MoveLeft() {
    m_moving = true;
    CChartAxis& axis = m_view->GetHorzAxis();
    const double span = axis.Max() - axis.Min();
    const double min = std::max(axis.Min() - GetOneStepSpan(m_zoomLevel), m_lowerBound);
    axis.SetMinMax(min, min + span);
    ShowWindowCentre();
}

void CTimeSlider::OnSlotReleaseMove() { m_moving = false; }

void CTimeSlider::ShowMaxsize() {
    m_view->ShowMaxsize();
    if (CAxisSeries* axis = AxisSeries()) {
        axis->SetStairs(false);
    }
    if (m_zoomLevel < kSliderMaxSizeMinLevel) {
        m_zoomLevel = kSliderMaxSizeMinLevel;
    }
    ShowZoomByType(m_zoomLevel);
}

void CTimeSlider::ShowNormalSize() {
    m_view->ShowNormalSize();
    if (CAxisSeries* axis = AxisSeries()) {
        axis->SetStairs(true);
    }
    // The stored level stays, so that the next maximised view returns to it.
    ShowZoomByType(kSliderMinLevel);
}

bool CTimeSlider::IsViewOpenHand() const {
    return m_view->testAttribute(Qt::WA_SetCursor) && m_view->cursor().shape() == Qt::OpenHandCursor;
}

void CTimeSlider::UnsetOpenHand() {
    if (IsViewOpenHand()) {
        m_view->unsetCursor();
    }
}

void CTimeSlider::mousePressEvent(QMouseEvent* event) {
    const QRect plot = m_view->GetPlotRect();
    if (event->button() != Qt::LeftButton || !plot.contains(event->pos()) || m_view->GetPlotWidth() <= 0) {
        return;
    }
    m_moving = true;
    m_pressCounted = true;
    if (m_view->underMouse()) {
        m_view->setCursor(Qt::OpenHandCursor);
    }
    const CChartAxis& axis = m_view->GetHorzAxis();
    m_pressMin = axis.Min();
    m_pressMax = axis.Max();
    m_pressOffset =
        static_cast<int>((event->pos().x() - plot.left()) * (m_pressMax - m_pressMin) / m_view->GetPlotWidth());
}

void CTimeSlider::mouseMoveEvent(QMouseEvent* event) {
    m_lastMousePos = event->pos();
    if (!m_moving) {
        OnUpdateTimeSlider();
        return;
    }
    if (!IsViewOpenHand() || m_view->GetPlotWidth() <= 0) {
        return;
    }
    CChartAxis& axis = m_view->GetHorzAxis();
    const double pressSpan = m_pressMax - m_pressMin;
    const int d = static_cast<int>((event->pos().x() - m_view->GetPlotRect().left()) * (axis.Max() - axis.Min()) /
                                       m_view->GetPlotWidth() -
                                   m_pressOffset);
    if (d >= 0) {
        if (m_pressMin - d < m_lowerBound) {
            axis.SetMinMax(m_lowerBound, m_lowerBound + pressSpan);
        } else {
            axis.SetMinMax(m_pressMin - d, m_pressMax - d);
        }
    } else {
        const double limit = m_upperBound - m_lowerBound - kSliderHalfDay;
        if (m_pressMax - d > limit) {
            axis.SetMinMax(limit - pressSpan, limit);
        } else {
            axis.SetMinMax(m_pressMin - d, m_pressMax - d);
        }
    }
    ShowWindowCentre();
}

void CTimeSlider::mouseReleaseEvent(QMouseEvent* event) {
    m_moving = false;
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A press outside the plot set no press window: releasing after it is no
    // click, or it would pick a time from the window of an older press.
    const bool pressCounted = m_pressCounted;
    m_pressCounted = false;
    UnsetOpenHand();
    if (CMouseTextSeries* text = MouseTextSeries()) {
        text->Clear();
    }
    if (!pressCounted || m_view->GetPlotWidth() <= 0) {
        return;
    }
    const CChartAxis& axis = m_view->GetHorzAxis();
    const time_t origin = static_cast<time_t>(m_origin.toSecsSinceEpoch());
    if (axis.Min() != m_pressMin) {
        emit MouseClick(origin + static_cast<time_t>((axis.Min() + axis.Max()) / 2));
        return;
    }
    const int y = event->pos().y();
    if (y < kSliderClickTop || y > kSliderClickBottom) {
        return;
    }
    const double perPixel = (m_pressMax - m_pressMin) / m_view->GetPlotWidth();
    const time_t t =
        origin + static_cast<time_t>((event->pos().x() - m_view->GetPlotRect().left()) * perPixel + m_pressMin);
    emit MouseClick(t);
    emit MouseClick(t, t + static_cast<time_t>(perPixel));
}

void CTimeSlider::OnUpdateTimeSlider() {
    CMouseTextSeries* text = MouseTextSeries();
    const QRect plot = m_view->GetPlotRect();
    if (text != nullptr) {
        if (plot.contains(m_lastMousePos) && m_view->GetPlotWidth() > 0) {
            const CChartAxis& axis = m_view->GetHorzAxis();
            const double value =
                (m_lastMousePos.x() - plot.left()) * (axis.Max() - axis.Min()) / m_view->GetPlotWidth() + axis.Min();
            // Floored, so that a position before the first midnight reads as a
            // time of the evening before.
            long long ofDay = static_cast<long long>(std::floor(value)) % kSliderDaySeconds;
            if (ofDay < 0) {
                ofDay += kSliderDaySeconds;
            }
            text->SetText(QTime(0, 0).addSecs(static_cast<int>(ofDay)).toString(QStringLiteral("hh:mm:ss")), value);
        } else {
            text->Clear();
        }
    }
    PostUpdate(KELO_GUI_NS::CUpdateEvent::kMouseTextType);
}

bool CTimeSlider::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view) {
        return QFrame::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Enter) {
        if (m_leaveDelay->IsActive()) {
            m_leaveDelay->Stop();
        } else {
            emit MouseEnter();
        }
        m_mouseInside = true;
        m_hoverTimer->Start(kSliderHoverMs);
    } else if (event->type() == QEvent::Leave) {
        if (CMouseTextSeries* text = MouseTextSeries()) {
            text->Clear();
        }
        m_hoverTimer->Stop();
        m_leaveDelay->Start(kSliderLeaveDelayMs);
        UnsetOpenHand();
        RepaintTimeSlider();
        m_mouseInside = false;
    }
    return false;
}

bool CTimeSlider::AddClippedSpan(const QDateTime& start, const QDateTime& end, const QBrush& brush, int level) {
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
    const int from = static_cast<int>(m_rangeStart.secsTo(clippedStart));
    const int to = from + static_cast<int>(clippedStart.secsTo(clippedEnd));
    RecordSeries()->AddPoint(QPoint(from, kSliderRecordTop), QPoint(to, kSliderRecordBottom), brush, level);
    return true;
}

void CTimeSlider::AddTime(QList<CDateTimePair>& spans) {
    for (const CDateTimePair& span : spans) {
        QBrush brush(QColor(131, 131, 131));
        const QVariant colour = span.GetData(CDateTimePair::kBrushRole);
        if (colour.isValid()) {
            brush = colour.value<QBrush>();
        }
        AddClippedSpan(span.start, span.end, brush, span.GetData(CDateTimePair::kLevelRole).toInt());
    }
    RepaintTimeSlider();
}

void CTimeSlider::AddTime(const QDateTime& start, const QDateTime& end, const QBrush& brush, int level) {
    AddClippedSpan(start, end, brush, level);
    RepaintTimeSlider();
}

void CTimeSlider::CentreOn(double value) {
    CChartAxis& axis = m_view->GetHorzAxis();
    const double span = axis.Max() - axis.Min();
    axis.SetMinMax(value - span / 2, value - span / 2 + span);
}

void CTimeSlider::OnPlayTime(const QDateTime& time) {
    if (m_moving || m_menuOpen || !time.isValid()) {
        return;
    }
    m_view->SetMidText(SliderTimeText(time.toLocalTime()));
    const QDateTime clamped = std::min(std::max(time, m_rangeStart), m_rangeEnd);
    CentreOn(static_cast<double>(m_origin.secsTo(clamped)));
    RepaintTimeSlider();
}

void CTimeSlider::OnPlayTime(unsigned int time) {
    if (m_moving || m_menuOpen) {
        return;
    }
    const qint64 first = m_rangeStart.toSecsSinceEpoch();
    const qint64 last = m_rangeEnd.toSecsSinceEpoch();
    const qint64 clamped = std::min(std::max(static_cast<qint64>(time), first), last);
    CentreOn(static_cast<double>(clamped - m_origin.toSecsSinceEpoch()));
    m_view->SetMidText(SliderTimeText(QDateTime::fromSecsSinceEpoch(clamped)));
    RepaintTimeSlider();
}

void CTimeSlider::Reset() {
    if (CTimeRectSeries* records = RecordSeries()) {
        records->Clear();
    }
    RepaintTimeSlider();
}

void CTimeSlider::Clear() {
    for (int i = 0; i < m_view->SeriesCount(); ++i) {
        m_view->GetSeries(i)->Clear();
    }
}

KELO_WIDGET_NS_END
