#include "FilterView.h"

#include <QHeaderView>

#include "FishEye/FilterModel.h"

FilterView::FilterView(QWidget* parent) : CTableView(parent) {
    m_pModel = new FilterModel(this);
    setModel(m_pModel);
    ShowGridLine(false);
    header()->hide();
}
