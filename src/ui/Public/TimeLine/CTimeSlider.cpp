#include "Public/TimeLine/CTimeSlider.h"

#include "Public/Base/CTimerFactory.h"
#include "Public/TimeLine/CAxisSeries.h"
#include "Public/TimeLine/CChartView.h"
#include "Public/TimeLine/CGrooveSeries.h"
#include "Public/TimeLine/CMouseTextSeries.h"
#include "Public/TimeLine/CTimeRectSeries.h"

#include <QMouseEvent>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kSliderGrooveRow = 26;
constexpr int kSliderRecordTop = 29;
constexpr int kSliderRecordBottom = 36;
// Rows of the record band in which a click picks a time.
constexpr int kSliderClickTop = 30;
constexpr int kSliderClickBottom = 38;
constexpr int kSliderHoverMs = 5000;
constexpr int kSliderLeaveDelayMs = 500;
constexpr int kSliderMinLevel = 7;
constexpr int kSliderMaxSizeMinLevel = 9;

}  // namespace

CTimeSlider::CTimeSlider(QWidget* parent) : CTimeLineBase(parent, new CChartView(), kSliderMinLevel) {
    m_view = static_cast<CChartView*>(m_frame);
    m_view->installEventFilter(this);

    // Repeating on purpose: while the tag menu is open the leave is put off
    // to the next expiry instead of being lost.
    m_leaveDelay = CTimerFactory::Create(this);
    m_leaveDelay->SetInterval(kSliderLeaveDelayMs);
    connect(m_leaveDelay, &CWidgetTimer::SignalTimeout, this, [this] {
        if (!m_menuOpen) {
            m_leaveDelay->Stop();
            emit MouseLeave();
        }
    });

    auto* groove = new CGrooveSeries();
    groove->AddXY(0, kSliderGrooveRow);
    m_view->AddSeries(groove);
    m_view->AddSeries(new CTimeRectSeries());
    auto* axis = new CAxisSeries();
    axis->SetPenColor(QColor(150, 150, 150));
    m_view->AddSeries(axis);
    m_view->AddSeries(new CMouseTextSeries(Qt::white));

    ShowToday();
}

CTimeSlider::~CTimeSlider() { Clear(); }

CTimeRectSeries* CTimeSlider::RecordSeries() const {
    return static_cast<CTimeRectSeries*>(m_view->GetSeries(CChartSeries::SeriesTimeRect));
}

void CTimeSlider::SetCameraName(const QString& name) { m_view->SetCameraName(name); }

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

void CTimeSlider::mousePressEvent(QMouseEvent* event) { BeginDrag(event); }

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
    ClearMouseText();
    if (!pressCounted || m_view->GetPlotWidth() <= 0) {
        return;
    }
    const CChartAxis& axis = m_view->GetHorzAxis();
    const time_t origin = OriginTime();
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
        ClearMouseText();
        m_hoverTimer->Stop();
        m_leaveDelay->Start(kSliderLeaveDelayMs);
        UnsetOpenHand();
        RepaintTimeSlider();
        m_mouseInside = false;
    }
    return false;
}

bool CTimeSlider::AddClippedSpan(const QDateTime& start, const QDateTime& end, const QBrush& brush, int level) {
    int from = 0;
    int to = 0;
    if (!ClipToRange(start, end, from, to)) {
        return false;
    }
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

void CTimeSlider::Reset() {
    if (CTimeRectSeries* records = RecordSeries()) {
        records->Clear();
    }
    RepaintTimeSlider();
}

KELO_WIDGET_NS_END
