#ifndef KELO_UI_PUBLIC_SCHEDULE_CGRAPHICSVIEW_H
#define KELO_UI_PUBLIC_SCHEDULE_CGRAPHICSVIEW_H

#include "Public/GuiVariant.h"

#include <QGraphicsView>

KELO_WIDGET_NS_BEGIN

// The view of one schedule row. Over empty space the cursor shows the type
// the next drawing gets. While read-only it shows no cursor picture and
// swallows mouse moves, so nothing can be drawn, moved or resized.
class CGraphicsView : public QGraphicsView {
    Q_OBJECT

public:
    explicit CGraphicsView(QGraphicsScene* scene, QWidget* parent = nullptr);

    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsReadOnly() const { return m_readOnly; }

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowTypeCursorOverSpace(const QPoint& viewPos);

    bool m_readOnly = true;
};

KELO_WIDGET_NS_END

#endif
