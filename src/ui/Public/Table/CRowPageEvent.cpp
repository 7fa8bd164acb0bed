#include "Public/Table/CRowPageEvent.h"

KELO_WIDGET_NS_BEGIN

CRowPageEvent::CRowPageEvent(QEvent::Type type, const QList<CTreeViewItem*>& rows, int delivered, int total)
    : QEvent(type),
      m_rows(QSharedPointer<QList<CTreeViewItem*>>::create(rows)),
      m_delivered(delivered),
      m_total(total) {}

KELO_WIDGET_NS_END
