#ifndef KELO_UI_PUBLIC_LISTWIDGET_CTRANSPARENTLABEL_H
#define KELO_UI_PUBLIC_LISTWIDGET_CTRANSPARENTLABEL_H

#include "Public/GuiVariant.h"

#include <QLabel>

static_assert(!kKeloLibraryBuild, "CTransparentLabel belongs to the program alone");

// The caption window of the photo strip: a camera picture and a text, with
// a window shaped to them so that nothing else of it shows.
class CTransparentLabel : public QLabel {
    Q_OBJECT

public:
    explicit CTransparentLabel(QWidget* parent = nullptr);

    // The text starts this far from the left, clear of the picture.
    static constexpr int kTextLeft = 35;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Draws the picture and the text; with `shape` both in black, for the
    // window's mask.
    void Draw(QPainter& painter, bool shape) const;
    void UpdateMask();
};

#endif
