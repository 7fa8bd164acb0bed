#ifndef KELO_UI_PUBLIC_LISTVIEW_CLISTVIEW_H
#define KELO_UI_PUBLIC_LISTVIEW_CLISTVIEW_H

#include "Public/GuiVariant.h"

#include <QListView>

KELO_WIDGET_NS_BEGIN

// The widget library's list view. It adds nothing to the toolkit's; it is a
// type of its own so that style sheets and the pop-ups that use it (the
// filtering combo box, the quick choices of the date-time pop-up) can name
// it.
class CListView : public QListView {
    Q_OBJECT

public:
    explicit CListView(QWidget* parent = nullptr);
};

KELO_WIDGET_NS_END

#endif
