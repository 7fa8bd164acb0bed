#ifndef KELO_UI_CTABVIEW_H
#define KELO_UI_CTABVIEW_H

#include <QGraphicsView>

// The view of a tab bar. The bar lays its tabs out in scene units that equal
// the view's pixels, so the scene always takes the view's size.
class CTabView : public QGraphicsView {
    Q_OBJECT

public:
    CTabView(QGraphicsScene* scene, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

#endif
