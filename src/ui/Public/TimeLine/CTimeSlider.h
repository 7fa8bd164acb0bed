#ifndef KELO_UI_PUBLIC_TIMELINE_CTIMESLIDER_H
#define KELO_UI_PUBLIC_TIMELINE_CTIMESLIDER_H

#include "Public/TimeLine/CDateTimePair.h"

#include <QBrush>
#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QPoint>

#include <ctime>

KELO_WIDGET_NS_BEGIN

class CAxisSeries;
class CChartView;
class CMouseTextSeries;
class CTimeRectSeries;
class CWidgetTimer;

// The one-row time line: recorded spans of whole days, a centre marker with
// the play time, ticks, and the time under the mouse. Horizontal values are
// seconds after 00:00 of the first shown day (the origin); times leave as
// time_t through MouseClick. The user drags, clicks a span, zooms and steps;
// while a drag or a step is under way, play times from the host are ignored.
class CTimeSlider : public QFrame {
    Q_OBJECT

public:
    explicit CTimeSlider(QWidget* parent = nullptr);
    ~CTimeSlider() override;

    void SetTimeRange(const QDate& first, const QDate& last);
    void OnSetCurTime(const QDate& day) { SetTimeRange(day, day); }

    void AddTime(QList<CDateTimePair>& spans);
    void AddTime(const QDateTime& start, const QDateTime& end, const QBrush& brush, int level);

    void OnPlayTime(const QDateTime& time);
    void OnPlayTime(unsigned int time);

    void ShowZoomByType(int level);
    void SetMinMaxBySpan(double span);
    static int GetOneStepSpan(int level);

    virtual void Reset();
    virtual void LoadTagSeries() {}
    void Clear();
    void RepaintTimeSlider();
    void SetCameraName(const QString& name);

    CChartView* GetView() const { return m_view; }
    int GetZoomLevel() const { return m_zoomLevel; }
    QDateTime GetOrigin() const { return m_origin; }
    double GetLowerBound() const { return m_lowerBound; }
    double GetUpperBound() const { return m_upperBound; }
    bool IsMoving() const { return m_moving; }

signals:
    void MouseEnter();
    void MouseLeave();
    void MouseClick(time_t tmClick);
    void MouseClick(time_t tmBegin, time_t tmEnd);

public slots:
    void OnSlotZoomIn();
    void OnSlotZoomOut();
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    void ShowMaxsize();
    void ShowNormalSize();
    void OnUpdateTimeSlider();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    CTimeRectSeries* RecordSeries() const;
    CAxisSeries* AxisSeries() const;
    CMouseTextSeries* MouseTextSeries() const;
    void PostUpdate(int type);
    // Adds one span clipped to the shown days; false when it lies outside.
    bool AddClippedSpan(const QDateTime& start, const QDateTime& end, const QBrush& brush, int level);
    void CentreOn(double value);
    void ShowWindowCentre();
    bool IsViewOpenHand() const;
    void UnsetOpenHand();

    QDateTime m_origin;
    CChartView* m_view = nullptr;
    bool m_menuOpen = false;  // set by the tag line while its menu is open
    bool m_moving = false;
    QDateTime m_rangeStart;
    QDateTime m_rangeEnd;
    double m_lowerBound = -43200;
    double m_upperBound = 129600;
    int m_zoomLevel = 7;
    int m_pressOffset = 0;
    double m_pressMin = 0;
    double m_pressMax = 0;
    bool m_pressCounted = false;
    QPoint m_lastMousePos;
    bool m_mouseInside = false;
    CWidgetTimer* m_hoverTimer = nullptr;
    CWidgetTimer* m_leaveDelay = nullptr;
};

KELO_WIDGET_NS_END

#endif
