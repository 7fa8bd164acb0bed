#include "Public/ListWidget/CListWidgetStyle.h"

#include <QPainter>
#include <QStyleOptionViewItem>

void CListWidgetStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
    if (element == PE_PanelItemViewItem) {
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (item != nullptr && item->version >= 4) {
            if (item->state & (State_Selected | State_MouseOver)) {
                painter->fillRect(subElementRect(SE_ItemViewItemDecoration, item, widget), item->backgroundBrush);
            }
            return;
        }
    }
    CKeloStyle::drawPrimitive(element, option, painter, widget);
}
