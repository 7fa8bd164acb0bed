#ifndef KELO_UI_PUBLIC_TIMELINE_CMOUSETEXTSERIES_H
#define KELO_UI_PUBLIC_TIMELINE_CMOUSETEXTSERIES_H

#include "Public/TimeLine/CChartSeries.h"

#include <QColor>
#include <QString>

KELO_WIDGET_NS_BEGIN

// The time under the mouse, written by the owning time line, drawn with its
// left edge at the value's position.
class CMouseTextSeries : public CChartSeries {
public:
    explicit CMouseTextSeries(const QColor& color = Qt::white) : m_color(color) {}

    void Clear() override;
    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return SeriesMouseText; }

    void SetText(const QString& text, double value) {
        m_text = text;
        m_value = value;
    }
    QString GetText() const { return m_text; }
    double GetValue() const { return m_value; }
    void SetColor(const QColor& color) { m_color = color; }

private:
    QColor m_color;
    QString m_text;
    double m_value = 0;
};

KELO_WIDGET_NS_END

#endif
