#ifndef KELO_UI_LOCALLOG_LOCALLOGEVENT_H
#define KELO_UI_LOCALLOG_LOCALLOGEVENT_H

#include <QEvent>
#include <QList>

#include "Public/Table/CTreeViewItem.h"

// One chunk of search result rows that a page posts to itself, so the rows
// go into its table from its own event handler: the local log search and
// the event search both use it. Its type, 1000, is shared with other GUI
// events of the core, so receivers recognise it by class. The event carries
// the rows, it does not own them.
class LocalLogEvent : public QEvent {
public:
    static constexpr QEvent::Type kType = QEvent::User;

    LocalLogEvent(const QList<CTreeViewItem*>& items, int current, int total)
        : QEvent(kType), m_listItems(items), m_iCurrent(current), m_iTotal(total) {}

    QList<CTreeViewItem*> GetKvp() const { return m_listItems; }

    QList<CTreeViewItem*> m_listItems;
    int m_iCurrent;  // rows delivered so far
    int m_iTotal;    // rows of the whole search
};

#endif
