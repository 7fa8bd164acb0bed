/*
 * Paints icons at fixed pixel columns whose rows follow the vertical axis. Hit tests compute the
 * row the same way, so pictures and hit areas scroll together.
 */
#include "Public/TimeLine/CImageSeries.h"

#include <QPainter>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kImageHeaderRows = 28;

}  // namespace

void CImageSeries::AddPixmap(int x, int y, const QPixmap& pixmap) { m_records.append(CImageData{x, y, pixmap}); }

// Leaves index untouched on a miss, so it may be read only after a true result. Where icons
// overlap, the one added first is reported.
bool CImageSeries::IsPointAt(const QPoint& point, int& index) const {
    for (int i = 0; i < m_records.size(); ++i) {
        const CImageData& record = m_records.at(i);
        if (QRect(record.x, CalcYPosValue(record.y), record.pixmap.width(), record.pixmap.height()).contains(point)) {
            index = i;
            return true;
        }
    }
    return false;
}

void CImageSeries::Draw(QPainter* painter) {
    if (!IsBound()) {
        return;
    }
    for (const CImageData& record : m_records) {
        const int top = CalcYPosValue(record.y);
        if (top >= kImageHeaderRows) {
            painter->drawPixmap(record.x, top, record.pixmap);
        }
    }
}

KELO_WIDGET_NS_END
