#ifndef KELO_UI_PUBLIC_TIMELINE_CMULTICHARTVIEW_H
#define KELO_UI_PUBLIC_TIMELINE_CMULTICHARTVIEW_H

#include "Public/TimeLine/CChartFrame.h"

#include <QStringList>

class QScrollBar;

KELO_WIDGET_NS_BEGIN

// The multi-row time line's view: rows of 24 units on the vertical axis
// under a 28-pixel header, scrolled by a bar once they outgrow the height.
class CMultiChartView : public CChartFrame {
    Q_OBJECT

public:
    explicit CMultiChartView(QWidget* parent = nullptr);

    void SetChartNames(const QStringList& names) { m_chartNames = names; }
    void SetChartCount(int count);
    int GetChartCount() const { return m_rowCount; }
    QScrollBar* GetScrollBar() const { return m_scrollBar; }

    void DrawBackground(QPainter* painter) override;

public slots:
    void OnSlotValueChanged(int value);

protected:
    QRect PlotRectForSize() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QScrollBar* m_scrollBar = nullptr;
    QStringList m_chartNames;
    int m_rowCount = 0;
};

KELO_WIDGET_NS_END

#endif
