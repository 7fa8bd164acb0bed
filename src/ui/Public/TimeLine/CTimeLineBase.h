#ifndef KELO_UI_PUBLIC_TIMELINE_CTIMELINEBASE_H
#define KELO_UI_PUBLIC_TIMELINE_CTIMELINEBASE_H

#include "Public/GuiVariant.h"

#include <QDateTime>
#include <QFrame>
#include <QPoint>

KELO_WIDGET_NS_BEGIN

class CAxisSeries;
class CChartFrame;
class CMouseTextSeries;
class CWidgetTimer;

// What the single-row and the multi-row time lines share: whole days shown
// from an origin at 00:00 of the first, a visible window that may reach half
// a day beyond them, the zoom levels, stepping, dragging and the time under
// the mouse. Horizontal values are seconds after the origin. While a drag or
// a step is under way, play times from the host are ignored.
class CTimeLineBase : public QFrame {
    Q_OBJECT

public:
    ~CTimeLineBase() override;

    void SetTimeRange(const QDate& first, const QDate& last);
    void OnSetCurTime(const QDate& day) { SetTimeRange(day, day); }

    void OnPlayTime(const QDateTime& time);
    void OnPlayTime(unsigned int time);

    void ShowZoomByType(int level);
    void SetMinMaxBySpan(double span);
    static int GetOneStepSpan(int level);

    void Clear();
    void RepaintTimeSlider();

    int GetZoomLevel() const { return m_zoomLevel; }
    QDateTime GetOrigin() const { return m_origin; }
    double GetLowerBound() const { return m_lowerBound; }
    double GetUpperBound() const { return m_upperBound; }
    bool IsMoving() const { return m_moving; }

public slots:
    void OnSlotZoomIn();
    void OnSlotZoomOut();
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    void OnUpdateTimeSlider();

protected:
    // `view` is laid into the frame and its buttons drive the window.
    CTimeLineBase(QWidget* parent, CChartFrame* view, int zoomLevel);

    // Shows today and the stored zoom level; the series must be in place.
    void ShowToday();

    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    CAxisSeries* AxisSeries() const;
    CMouseTextSeries* MouseTextSeries() const;
    void PostUpdate(int type);
    // A left press inside the plot starts a drag; false for any other press.
    bool BeginDrag(QMouseEvent* event);
    // The span clipped to the shown days as horizontal values; false when it
    // lies outside them.
    bool ClipToRange(const QDateTime& start, const QDateTime& end, int& from, int& to) const;
    void CentreOn(double value);
    void ShowWindowCentre();
    bool IsViewOpenHand() const;
    void UnsetOpenHand();
    void ClearMouseText();
    time_t OriginTime() const { return static_cast<time_t>(m_origin.toSecsSinceEpoch()); }

    CChartFrame* m_frame = nullptr;
    QDateTime m_origin;
    bool m_menuOpen = false;  // set by the tag line while its menu is open
    bool m_moving = false;
    // Whether the middle text shows a play time clamped into the shown days
    // (the multi-row line) or as given (the single-row line).
    bool m_showClampedPlayTime = false;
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
};

KELO_WIDGET_NS_END

#endif
