#ifndef KELO_UI_PUBLIC_TIMELINE_CCHARTVIEW_H
#define KELO_UI_PUBLIC_TIMELINE_CCHARTVIEW_H

#include "Public/TimeLine/CAxisPanel.h"

#include <QBrush>
#include <QFrame>
#include <QPixmap>

KELO_WIDGET_NS_BEGIN

class CDelayButton;
class CPushButton;

// The single-row time line's view. Its series are painted into an
// off-screen pixmap only when an update event arrives or the view is
// resized; ordinary paints (exposure, overlapping windows) copy the pixmap
// and draw the centre marker and the time over it. The four buttons only
// report; the owning time line moves and zooms.
class CChartView : public QFrame, public CAxisPanel {
    Q_OBJECT

public:
    explicit CChartView(QWidget* parent = nullptr);

    void SetMidText(const QString& text) { m_midText = text; }
    QString GetMidText() const { return m_midText; }
    void SetCameraName(const QString& name) { m_cameraName = name; }
    void SetTime(long time) { m_time = time; }

    // Margins and buttons of the two sizes; the owner repaints.
    void ShowMaxsize();
    void ShowNormalSize();

    void Init();
    void RepaintPixmap();
    void DrawBackground(QPainter* painter);
    void Draw(QPainter* painter) override;

    const QPixmap& GetPixmap() const { return m_pixmap; }

signals:
    void SignalZoomIn();
    void SignalZoomOut();
    void SignalMoveRight();
    void SignalMoveLeft();
    void SignalDelayRelease();

protected:
    void customEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect PlotRectForSize() const;

    QPixmap m_pixmap;
    QRect m_timeTextRect;
    long m_time = 0;
    CDelayButton* m_moveLeftBtn = nullptr;
    CDelayButton* m_moveRightBtn = nullptr;
    CPushButton* m_zoomInBtn = nullptr;
    CPushButton* m_zoomOutBtn = nullptr;
    int m_leftMargin = 24;
    int m_rightMargin = 8;
    QString m_cameraName;
    QString m_midText;
    QBrush m_backgroundBrush;
};

KELO_WIDGET_NS_END

#endif
