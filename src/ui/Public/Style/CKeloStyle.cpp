#include "Public/Style/CKeloStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOptionViewItem>

CKeloStyle::CKeloStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void CKeloStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        return;
    }
    if (element == PE_PanelItemViewItem) {
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (item != nullptr && item->version >= 4 && (item->state & State_Selected)) {
            const QRect icon = subElementRect(SE_ItemViewItemDecoration, item, widget);
            painter->drawPixmap(icon, QPixmap(QString::fromLatin1(kSelectedItemPicture)));
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
