#include "ResourceModel/CFilterViewContainer.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "ResourceModel/CLocationComboBox.h"
#include "ResourceModel/CLocationViewWidget.h"

CFilterViewContainer::CFilterViewContainer(QAbstractItemView* view, bool search, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_bSearch(search) {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    SetView(view);
}

void CFilterViewContainer::SetView(QAbstractItemView* view) {
    if (view == nullptr) {
        return;
    }
    auto* box = static_cast<QVBoxLayout*>(layout());
    if (m_pSearch == nullptr) {
        m_pSearch = new CLocationViewWidget(this);
        box->insertWidget(0, m_pSearch);
    }
    m_pSearch->SetView(view);
    m_pSearch->setVisible(m_bSearch);
    if (m_pView != nullptr && m_pView != view) {
        disconnect(m_pView, nullptr, this, nullptr);
        delete m_pView;
    }
    m_pView = view;
    view->setParent(this);
    view->setAttribute(Qt::WA_MacShowFocusRect, false);
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->insertWidget(1, view);
    connect(view, &QAbstractItemView::pressed, this, &CFilterViewContainer::SignalPressed, Qt::UniqueConnection);
    connect(view, &QAbstractItemView::clicked, this, &CFilterViewContainer::SignalClicked, Qt::UniqueConnection);
}

void CFilterViewContainer::mousePressEvent(QMouseEvent* event) {
    if (auto* combo = qobject_cast<CLocationComboBox*>(parentWidget())) {
        if (combo->IsOpeningPress(combo->mapFromGlobal(event->globalPos()))) {
            setAttribute(Qt::WA_NoMouseReplay);
        }
    }
    hide();
}
