#ifndef KELO_UI_PUBLIC_TIMELINE_CCHARTFRAME_H
#define KELO_UI_PUBLIC_TIMELINE_CCHARTFRAME_H

#include "Public/TimeLine/CAxisPanel.h"

#include <QFrame>
#include <QPixmap>

KELO_WIDGET_NS_BEGIN

class CDelayButton;
class CPushButton;

// What the two chart views share: a panel shown through an off-screen
// pixmap. The series are painted into the pixmap only when an update event
// arrives or the view is resized; ordinary paints (exposure, overlapping
// windows) copy the pixmap and draw the view's marks over it. The four
// buttons only report; the owning time line moves and zooms.
class CChartFrame : public QFrame, public CAxisPanel {
    Q_OBJECT

public:
    void SetMidText(const QString& text) { m_midText = text; }
    QString GetMidText() const { return m_midText; }
    void SetTime(long time) { m_time = time; }

    // Lays the plot out for the current size.
    void Init();
    // A view without area keeps its old picture.
    void RepaintPixmap();
    virtual void DrawBackground(QPainter* painter) = 0;
    void Draw(QPainter* painter) override;

    const QPixmap& GetPixmap() const { return m_pixmap; }

signals:
    void SignalZoomIn();
    void SignalZoomOut();
    void SignalMoveRight();
    void SignalMoveLeft();
    void SignalDelayRelease();

protected:
    explicit CChartFrame(QWidget* parent);

    virtual QRect PlotRectForSize() const = 0;
    // Auto-repeat on all four; presses and the move buttons' delayed
    // release become the view's signals.
    void WireButtons(CDelayButton* moveLeft, CDelayButton* moveRight, CPushButton* zoomIn, CPushButton* zoomOut);
    // Where the middle text goes: centred on the plot's middle column, row 5.
    QRect MidTextRect() const;

    void customEvent(QEvent* event) override;

    CDelayButton* m_moveLeftBtn = nullptr;
    CDelayButton* m_moveRightBtn = nullptr;
    CPushButton* m_zoomInBtn = nullptr;
    CPushButton* m_zoomOutBtn = nullptr;
    QString m_midText;

private:
    QPixmap m_pixmap;
    QRect m_timeTextRect;
    long m_time = 0;
};

KELO_WIDGET_NS_END

#endif
