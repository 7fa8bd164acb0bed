#ifndef KELO_UI_PUBLIC_TIMELINE_CMULTICHARTVIEW_H
#define KELO_UI_PUBLIC_TIMELINE_CMULTICHARTVIEW_H

#include "Public/TimeLine/CAxisPanel.h"

#include <QFrame>
#include <QPixmap>
#include <QStringList>

class QScrollBar;

KELO_WIDGET_NS_BEGIN

class CDelayButton;
class CPushButton;

// The multi-row time line's view: rows of 24 units on the vertical axis
// under a 28-pixel header, scrolled by a bar once they outgrow the height.
// Painting works as in CChartView: series only on update events and resizes.
class CMultiChartView : public QFrame, public CAxisPanel {
    Q_OBJECT

public:
    explicit CMultiChartView(QWidget* parent = nullptr);

    void SetMidText(const QString& text) { m_midText = text; }
    QString GetMidText() const { return m_midText; }
    void SetChartNames(const QStringList& names) { m_chartNames = names; }
    void SetTime(long time) { m_time = time; }
    void SetChartCount(int count);
    int GetChartCount() const { return m_rowCount; }
    QScrollBar* GetScrollBar() const { return m_scrollBar; }

    void Init();
    void RepaintPixmap();
    void DrawBackground(QPainter* painter);
    void Draw(QPainter* painter) override;

    const QPixmap& GetPixmap() const { return m_pixmap; }

public slots:
    void OnSlotValueChanged(int value);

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
    QScrollBar* m_scrollBar = nullptr;
    QStringList m_chartNames;
    QString m_midText;
    int m_rowCount = 0;
};

KELO_WIDGET_NS_END

#endif
