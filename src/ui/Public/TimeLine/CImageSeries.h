#ifndef KELO_UI_PUBLIC_TIMELINE_CIMAGESERIES_H
#define KELO_UI_PUBLIC_TIMELINE_CIMAGESERIES_H

#include "Public/TimeLine/CChartSeries.h"

#include <QPixmap>

KELO_WIDGET_NS_BEGIN

// Icons at a pixel column and a row value of the vertical axis; those that
// scroll under the 28-pixel header band of the multi-row line are not drawn.
class CImageSeries : public CChartSeries {
public:
    struct CImageData {
        int x = 0;
        int y = 0;
        QPixmap pixmap;
    };

    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return SeriesImage; }

    void AddPixmap(int x, int y, const QPixmap& pixmap);
    // The first record whose picture holds the point, drawn or not.
    bool IsPointAt(const QPoint& point, int& index) const;

    const QVector<CImageData>& GetRecords() const { return m_records; }

private:
    QVector<CImageData> m_records;
};

KELO_WIDGET_NS_END

#endif
