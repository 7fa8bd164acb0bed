#ifndef KELO_UI_RESOURCEMODEL_CFILTERVIEWCONTAINER_H
#define KELO_UI_RESOURCEMODEL_CFILTERVIEWCONTAINER_H

#include <QModelIndex>
#include <QWidget>

class QAbstractItemView;
class CLocationViewWidget;

// The drop-down panel of a tree combo box: the search field (shown or not)
// above an item view that the panel owns. A press that reaches the panel
// itself (for a pop-up: any press outside it) closes it; a press on the
// part of its combo box that would open it again is not replayed there.
class CFilterViewContainer : public QWidget {
    Q_OBJECT

public:
    CFilterViewContainer(QAbstractItemView* view, bool search, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());

    // A replaced view is deleted; null is ignored.
    void SetView(QAbstractItemView* view);
    QAbstractItemView* View() const { return m_pView; }
    CLocationViewWidget* SearchField() const { return m_pSearch; }

signals:
    void SignalPressed(const QModelIndex& index);
    void SignalClicked(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QAbstractItemView* m_pView = nullptr;
    CLocationViewWidget* m_pSearch = nullptr;
    bool m_bSearch = true;
};

#endif
