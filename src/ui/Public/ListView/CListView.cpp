#include "Public/ListView/CListView.h"

KELO_WIDGET_NS_BEGIN

CListView::CListView(QWidget* parent) : QListView(parent) {}

KELO_WIDGET_NS_END
