#ifndef KELO_UI_PUBLIC_TIMELINE_CCHARTAXIS_H
#define KELO_UI_PUBLIC_TIMELINE_CCHARTAXIS_H

#include "Public/GuiVariant.h"

class QPainter;

KELO_WIDGET_NS_BEGIN

class CAxisPanel;

// One value axis of a chart panel: turns values into pixels of the panel's
// plot rectangle and back. The pixel fields follow the plot only when the
// positions are recalculated, which the panel does at every paint.
class CChartAxis {
public:
    explicit CChartAxis(CAxisPanel* panel = nullptr) : m_panel(panel) {}

    void SetPanel(CAxisPanel* panel) { m_panel = panel; }
    void SetMinMax(double min, double max) {
        m_min = min;
        m_max = max;
    }
    void GetMinMax(double& min, double& max) const {
        min = m_min;
        max = m_max;
    }
    double Min() const { return m_min; }
    double Max() const { return m_max; }
    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    bool IsHorizontal() const { return m_horizontal; }
    void SetInverted(bool inverted) { m_inverted = inverted; }
    bool IsInverted() const { return m_inverted; }

    // Start and size from the panel's plot, then the derived fields.
    void InternalCalcPositions();
    // The axis itself paints nothing; drawing it only lays it out.
    void Draw(QPainter* painter);
    void RecalcSizeCenter();
    void InternalCalcRange();

    int CalcPosValue(double value) const;
    double CalcPosPoint(int pixel) const;

    int Start() const { return m_start; }
    int End() const { return m_end; }
    int Size() const { return m_size; }
    int Center() const { return m_center; }
    double Scale() const { return m_scale; }
    double Range() const { return m_range; }

private:
    CAxisPanel* m_panel = nullptr;
    double m_min = 0;
    double m_max = 100;
    bool m_horizontal = true;
    bool m_inverted = false;
    int m_start = 0;
    int m_end = 0;
    int m_size = 0;
    double m_scale = 0;
    int m_center = 0;
    double m_range = 100;
};

KELO_WIDGET_NS_END

#endif
