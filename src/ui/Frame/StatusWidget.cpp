/*
 * Shows a clock, two load meters and a user pop-up, and warns when memory runs low. A timer calls
 * ShowStatus, which writes the time into the labels, turns the load figures into segment counts
 * and asks for a repaint. The captions are ordinary labels in a grid, while the meters are painted
 * by hand beside them: resizeEvent derives their rectangles from the captions and paintEvent fills
 * them from the stored counts. The pop-up is filled afresh before each showing and follows the
 * pointer entering and leaving the panel, or OnBtnDetailClick.
 */
#include "Frame/StatusWidget.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Frame/StatusMoreWidget.h"
#include "SystemStatusOpr.h"
#include "Zul.h"

namespace {

const char* const kStatusLabelStyle =
    "border: none; padding: 0px; border-image: transparent; color: rgb(255, 255, 255);";

QLabel* StatusLabel(QWidget* parent, int points, int weight) {
    auto* label = new QLabel(parent);
    label->setFont(QFont(QStringLiteral("Arial"), points, weight));
    label->setStyleSheet(QString::fromLatin1(kStatusLabelStyle));
    return label;
}

// The labels' sizes hold their texts at their fonts: the clock's digits
// at 14 and 11 points, and a translated caption, need more than the
// panel's design gives them, and the text wins. Each '0' of `pattern`
// stands for any digit: a font's digits may differ by a pixel.
QSize FittedSize(const QLabel& label, const QString& pattern, const QSize& design) {
    // Measures the pattern once per digit and keeps the widest result, so a label sized from it
    // does not depend on which digits it shows.
    const QFontMetrics metrics(label.font());
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const QString text = QString(pattern).replace(QLatin1Char('0'), QLatin1Char(digit));
        // The label lays its text out by its bounding box, which may reach
        // a pixel past the advance.
        widest = std::max(
            {widest, metrics.horizontalAdvance(text), metrics.boundingRect(QRect(), Qt::TextSingleLine, text).width()});
    }
    // Neither side falls below the design. With a design of 60 by 17, a widest text of 72 and a
    // font height of 20 the result is 72 by 20. A design height of 0 means that only the width
    // matters, and the height stays 0.
    return design.expandedTo(QSize(widest, design.height() > 0 ? metrics.height() : 0));
}

// The wall time is taken as milliseconds since the epoch.
QDateTime StatusNow() { return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())); }

}  // namespace

StatusWidget::StatusWidget(QWidget* parent) : QFrame(parent), m_watcher(std::make_unique<SystemStatusOpr>()) {
    setObjectName(QStringLiteral("StatueWidget"));
    setStyleSheet(
        QStringLiteral("QFrame#StatueWidget{border-image: url(:/images/Tab/StatusBk.png) 15; "
                       "border-width: 15; padding: -15; border-style: none;}"));
    m_grid = new QGridLayout(this);
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(0);
    m_grid->setContentsMargins(14, 6, 8, 6);

    m_clockLayout = new QVBoxLayout;
    m_clockLayout->setContentsMargins(0, 0, 3, 0);
    m_timeLabel = StatusLabel(this, 14, 75);
    // A fixed size keeps the grid still while the digits change from tick to tick.
    m_timeLabel->setFixedSize(FittedSize(*m_timeLabel, QStringLiteral("00:00:00"), QSize(60, 17)));
    m_dateLabel = StatusLabel(this, 11, 60);
    m_dateLabel->setFixedSize(FittedSize(*m_dateLabel, QStringLiteral("0000-00-00"), QSize(60, 10)));
    m_clockLayout->addWidget(m_timeLabel);
    m_clockLayout->addWidget(m_dateLabel);
    m_grid->addLayout(m_clockLayout, 0, 0, 2, 1);

    m_cpuCaption = StatusLabel(this, 11, 60);
    m_cpuCaption->setText(tr("CPU"));
    m_netCaption = StatusLabel(this, 11, 60);
    m_netCaption->setText(tr("Network"));
    for (QLabel* caption : {m_cpuCaption, m_netCaption}) {
        caption->setFixedWidth(FittedSize(*caption, caption->text(), QSize(43, 0)).width());
        // Mirrors the label's default left alignment, so the caption's text ends next to its
        // meter.
        caption->setLayoutDirection(Qt::RightToLeft);
    }
    m_grid->addWidget(m_cpuCaption, 0, 1);
    m_grid->addWidget(m_netCaption, 1, 1);

    // The meters are painted into the room this keeps free.
    m_meterSpace = new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // Spans both rows of the third column, beside the two captions; paintEvent draws over this
    // empty room.
    m_grid->addItem(m_meterSpace, 0, 2, 2, 1);

    m_more = new StatusMoreWidget(this);
    m_more->hide();

    m_timer = CTimerFactory::Create(this);
    connect(m_timer, &CWidgetTimer::SignalTimeout, this, &StatusWidget::ShowStatus);
    m_timer->Start(kTickMs);
    m_watcher->BeginWatch();
}

StatusWidget::~StatusWidget() {
    // The timer goes first, so no tick can read the watcher once its watch has ended. After
    // StopGetStatus this is a second EndWatch on the same watcher.
    m_timer->Stop();
    m_watcher->EndWatch();
}

// The timer is left running: clock and date go on, and the tick still reads its figures from the
// watcher or the given source.
void StatusWidget::StopGetStatus() { m_watcher->EndWatch(); }

QSize StatusWidget::PanelSize() const { return QSize(186, 36).expandedTo(minimumSizeHint()); }

int StatusWidget::LitSegments(int loadPercent) {
    // Widened first: a figure near the int's limit must not overflow.
    const long long value = static_cast<long long>(loadPercent) + 9;
    // Zero and negative loads light nothing.
    if (value <= 9) {
        return 0;
    }
    if (value >= 100) {
        return 9;
    }
    // The 9 added above makes the division round up: 10 gives 19 / 10 = 1 and 11 gives 20 / 10 =
    // 2. From 91 on the sum reaches 100 and the cap above applies.
    return static_cast<int>(value / 10);
}

// An empty function puts the watcher back, because ShowStatus tests the source before calling it.
void StatusWidget::SetFigureSource(FigureSource source) { m_source = std::move(source); }

StatusWidget::Figures StatusWidget::ReadWatcher() const {
    Figures figures;
    figures.cpuPercent = m_watcher->GetCpuUsage();
    figures.netPercent = m_watcher->GetNetUsage();
    figures.memoryBytes = m_watcher->GetMemUsage();
    return figures;
}

QString StatusWidget::TimeText() const { return m_timeLabel->text(); }
QString StatusWidget::DateText() const { return m_dateLabel->text(); }

void StatusWidget::ShowStatus() {
    // Both labels use this one reading, so time and date cannot come from different sides of
    // midnight.
    const QDateTime now = StatusNow();
    m_timeLabel->setText(now.time().toString(QStringLiteral("hh:mm:ss")));
    m_dateLabel->setText(now.date().toString(QStringLiteral("yyyy-MM-dd")));
    // Digits kerned against their separators may need a pixel more than
    // the widths the labels were given.
    for (QLabel* clock : {m_timeLabel, m_dateLabel}) {
        if (clock->sizeHint().width() > clock->width()) {
            clock->setFixedWidth(clock->sizeHint().width());
        }
    }
    // m_lastDate starts as a null date, so the first tick also emits the signal; after that it
    // fires when the day changes.
    if (now.date() != m_lastDate) {
        m_lastDate = now.date();
        emit SignalCurrentDateChange(m_lastDate);
    }

    const Figures figures = m_source ? m_source() : ReadWatcher();
    m_cpuSegments = LitSegments(figures.cpuPercent);
    m_netSegments = LitSegments(figures.netPercent);

    // There is no memory of an earlier warning: signal and notice repeat on each tick while the
    // figure stays at or above the limit. The signal goes out even when no service object exists
    // to show the notice.
    if (IsMemoryLow(figures.memoryBytes)) {
        emit SignalMemNotEnough();
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInfoAtRightBottomANDAddEvent(tr("System resource not enough, all preview will stopped."),
                                                      this);
        }
    }
    update();
}

void StatusWidget::ShowMore() {
    m_more->InitUser();
    m_more->show();
    // Placed after show(), when the layout has settled the pop-up's width. The right edges are
    // aligned: a panel 186 wide and a pop-up 220 wide give an x offset of -34, just below the
    // panel.
    m_more->move(mapToGlobal(QPoint(width() - m_more->width(), height())));
}

void StatusWidget::OnBtnDetailClick() {
    if (m_more->isVisible()) {
        m_more->hide();
    } else {
        ShowMore();
    }
}

void StatusWidget::enterEvent(QEvent* event) {
    // Until SetMainWindow has been called there is no window to test, and the pop-up opens
    // regardless.
    if (!m_more->isVisible() && (m_mainWindow == nullptr || !m_mainWindow->isMinimized())) {
        ShowMore();
    }
    QFrame::enterEvent(event);
}

void StatusWidget::leaveEvent(QEvent* event) {
    if (m_more->isVisible()) {
        m_more->hide();
    }
    QFrame::leaveEvent(event);
}

void StatusWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Qt hands a resize to the layout before this handler runs, so the captions already have their
    // new places.
    m_cpuCaptionRect = m_cpuCaption->geometry();
    m_netCaptionRect = m_netCaption->geometry();
    // Each pair holds a pointer to the meter member, which the loop writes through, and a copy of
    // the caption's rectangle. A caption ending at x = 120 gives a meter from 122 to 162, which is
    // 41 pixels with both ends counted.
    for (auto pair : {std::make_pair(&m_cpuMeter, m_cpuCaptionRect), std::make_pair(&m_netMeter, m_netCaptionRect)}) {
        const QRect& caption = pair.second;
        *pair.first = QRect(QPoint(caption.right() + 2, caption.top()), QPoint(caption.right() + 42, caption.bottom()));
    }
}

void StatusWidget::paintEvent(QPaintEvent* event) {
    // The frame's background has to be drawn first, or it would cover the meters.
    QFrame::paintEvent(event);
    QPainter painter(this);
    for (auto meter : {std::make_pair(m_cpuMeter, m_cpuSegments), std::make_pair(m_netMeter, m_netSegments)}) {
        const QRect& area = meter.first;
        // Whole pixels only: 41 / 10 gives a pitch of 4, so the last segment starts at offset 36.
        // The one-pixel pen reaches one pixel beyond each rectangle, so neighbours share a border
        // and the last outline ends on the 41st pixel.
        const int pitch = (area.right() - area.left() + 1) / kSegments;
        for (int k = 0; k < kSegments; ++k) {
            // Lights from the left. Before the first tick both counts are 0 and all segments are
            // drawn unlit.
            const bool lit = k < meter.second;
            const QRect segment(QPoint(area.left() + k * pitch, area.top() + 3),
                                QPoint(area.left() + k * pitch + pitch - 1, area.bottom() - 3));
            painter.setPen(lit ? QColor(5, 6, 1) : QColor(20, 38, 6));
            painter.setBrush(lit ? QColor(248, 8, 9) : QColor(134, 183, 66));
            painter.drawRect(segment);
        }
    }
}
