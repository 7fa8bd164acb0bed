#ifndef KELO_UI_PUBLIC_TABLE_CROWPAGEEVENT_H
#define KELO_UI_PUBLIC_TABLE_CROWPAGEEVENT_H

#include "Public/GuiVariant.h"

#include <QEvent>
#include <QList>
#include <QSharedPointer>

KELO_WIDGET_NS_BEGIN

class CTreeViewItem;

// One page of table rows that a search's slot posts to its window, so the
// rows reach the table on the GUI thread in the order they were found. The
// rows travel as a shared list: the event owns none of them, the table that
// takes them over does. Each kind of search posts it under its own type.
class CRowPageEvent : public QEvent {
public:
    QList<CTreeViewItem*> GetKvp() const { return *m_rows; }
    // Rows delivered so far, this page included, and rows in all.
    int Delivered() const { return m_delivered; }
    int Total() const { return m_total; }

protected:
    CRowPageEvent(QEvent::Type type, const QList<CTreeViewItem*>& rows, int delivered, int total);

private:
    QSharedPointer<QList<CTreeViewItem*>> m_rows;
    int m_delivered;
    int m_total;
};

KELO_WIDGET_NS_END

#endif
