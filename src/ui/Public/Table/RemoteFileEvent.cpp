#include "Public/Table/RemoteFileEvent.h"

KELO_WIDGET_NS_BEGIN

RemoteFileEvent::RemoteFileEvent(const QList<CTreeViewItem*>& rows, int delivered, int total)
    : QEvent(kType),
      m_rows(QSharedPointer<QList<CTreeViewItem*>>::create(rows)),
      m_delivered(delivered),
      m_total(total) {}

KELO_WIDGET_NS_END
