#ifndef KELO_UI_PUBLIC_OVERLAY_CLABEL_H
#define KELO_UI_PUBLIC_OVERLAY_CLABEL_H

#include "Public/GuiVariant.h"

#include <QLabel>

KELO_WIDGET_NS_BEGIN

// A label that reports double clicks. The library's is at most 150 pixels
// wide and reports nothing; its left-aligned label builds on it.
class CLabel : public QLabel {
    Q_OBJECT

public:
    explicit CLabel(QWidget* parent = nullptr);

signals:
    void SignalDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

KELO_WIDGET_NS_END

#endif
