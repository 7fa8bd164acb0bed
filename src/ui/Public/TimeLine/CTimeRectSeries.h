#ifndef KELO_UI_PUBLIC_TIMELINE_CTIMERECTSERIES_H
#define KELO_UI_PUBLIC_TIMELINE_CTIMERECTSERIES_H

#include "Public/TimeLine/CChartSeries.h"

#include <QBrush>
#include <QHash>
#include <QList>
#include <QPoint>

KELO_WIDGET_NS_BEGIN

// The recorded spans as filled rectangles, kept per time level (record
// type). Where spans of several levels overlap, higher levels paint over
// lower ones.
class CTimeRectSeries : public CChartSeries {
public:
    // x of the points: horizontal values; y: top and bottom, pixel rows or,
    // with the row axis, values of the vertical axis.
    struct RecordData {
        QPoint from;
        QPoint to;
        QBrush brush;
        int level = 0;
    };

    void Clear() override;
    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return SeriesTimeRect; }

    void AddPoint(const QPoint& from, const QPoint& to, const QBrush& brush, int level);
    void RemoveByTimeLevel(int level);
    // [-1] shows every level.
    void SetShowLevel(const QList<int>& levels) { m_showLevels = levels; }
    QList<int> GetShowLevel() const { return m_showLevels; }
    void SetRowAxis(bool rowAxis) { m_rowAxis = rowAxis; }
    bool IsRowAxis() const { return m_rowAxis; }

    // Whether the point's row lies within the band the last paint drew.
    bool IsClickSeries(QPoint point) const;

    const QHash<int, QVector<RecordData>>& GetRecords() const { return m_records; }
    int GetTop() const { return m_top; }
    int GetBottom() const { return m_bottom; }

private:
    bool m_rowAxis = false;
    QHash<int, QVector<RecordData>> m_records;
    int m_top = -1;
    int m_bottom = -1;
    QList<int> m_showLevels{-1};
};

KELO_WIDGET_NS_END

#endif
