#ifndef KELO_UI_PUBLIC_TIMELINE_CCHARTVIEW_H
#define KELO_UI_PUBLIC_TIMELINE_CCHARTVIEW_H

#include "Public/TimeLine/CChartFrame.h"

#include <QBrush>

KELO_WIDGET_NS_BEGIN

// The single-row time line's view: the plot between a 24-pixel left margin
// and a right margin that leaves room for the buttons when maximised; a
// yellow centre marker with the play time above it.
class CChartView : public CChartFrame {
    Q_OBJECT

public:
    explicit CChartView(QWidget* parent = nullptr);

    void SetCameraName(const QString& name) { m_cameraName = name; }

    // Margins and buttons of the two sizes; the owner repaints.
    void ShowMaxsize();
    void ShowNormalSize();

    void DrawBackground(QPainter* painter) override;

protected:
    QRect PlotRectForSize() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetButtonsVisible(bool visible);

    int m_leftMargin = 24;
    int m_rightMargin = 8;
    QString m_cameraName;
    QBrush m_backgroundBrush;
};

KELO_WIDGET_NS_END

#endif
