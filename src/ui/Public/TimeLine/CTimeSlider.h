#ifndef KELO_UI_PUBLIC_TIMELINE_CTIMESLIDER_H
#define KELO_UI_PUBLIC_TIMELINE_CTIMESLIDER_H

#include "Public/TimeLine/CDateTimePair.h"
#include "Public/TimeLine/CTimeLineBase.h"

#include <QBrush>
#include <QDateTime>
#include <QList>
#include <QPoint>

#include <ctime>

KELO_WIDGET_NS_BEGIN

class CChartView;
class CTimeRectSeries;

// The one-row time line: recorded spans of whole days, a centre marker with
// the play time, ticks, and the time under the mouse; times leave as time_t
// through MouseClick.
class CTimeSlider : public CTimeLineBase {
    Q_OBJECT

public:
    explicit CTimeSlider(QWidget* parent = nullptr);
    ~CTimeSlider() override;

    void AddTime(QList<CDateTimePair>& spans);
    void AddTime(const QDateTime& start, const QDateTime& end, const QBrush& brush, int level);

    virtual void Reset();
    virtual void LoadTagSeries() {}
    void SetCameraName(const QString& name);

    CChartView* GetView() const { return m_view; }

signals:
    void MouseEnter();
    void MouseLeave();
    void MouseClick(time_t tmClick);
    void MouseClick(time_t tmBegin, time_t tmEnd);

public slots:
    void ShowMaxsize();
    void ShowNormalSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    CTimeRectSeries* RecordSeries() const;
    // Adds one span clipped to the shown days; false when it lies outside.
    bool AddClippedSpan(const QDateTime& start, const QDateTime& end, const QBrush& brush, int level);

    CChartView* m_view = nullptr;
    CWidgetTimer* m_leaveDelay = nullptr;
};

KELO_WIDGET_NS_END

#endif
