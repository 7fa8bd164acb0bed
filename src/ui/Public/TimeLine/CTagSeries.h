#ifndef KELO_UI_PUBLIC_TIMELINE_CTAGSERIES_H
#define KELO_UI_PUBLIC_TIMELINE_CTAGSERIES_H

#include "Public/TimeLine/CChartSeries.h"

#include <QBrush>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

KELO_WIDGET_NS_BEGIN

// Tags: a grey band over each tagged span and the tag icon above its start.
// An icon that would overlap the one before it is left out and cannot be
// clicked; its band still shows.
class CTagSeries : public CChartSeries {
public:
    struct RecordData {
        QPoint from;
        QPoint to;
        QString name;
    };

    explicit CTagSeries(const QPixmap& icon);

    void Clear() override;
    void Draw(QPainter* painter) override;

    void AddPoint(const QPoint& from, const QPoint& to, const QString& name);
    // True when the point hits an icon of the last paint; `start` gets the
    // tag's own start value, also for a tag that starts left of the window.
    bool IsClickTag(const QPoint& point, int& start) const;
    void DelTag(int start);
    QString GetTagName(int start) const;

    const QVector<RecordData>& GetTags() const { return m_tags; }

private:
    QPixmap m_icon;
    QBrush m_bandBrush;
    QVector<RecordData> m_tags;
    QMap<int, QRect> m_iconAreas;
};

KELO_WIDGET_NS_END

#endif
