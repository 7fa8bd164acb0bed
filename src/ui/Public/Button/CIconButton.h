#ifndef KELO_UI_PUBLIC_BUTTON_CICONBUTTON_H
#define KELO_UI_PUBLIC_BUTTON_CICONBUTTON_H

#include "Public/GuiVariant.h"

#include <QPixmap>
#include <QPushButton>

KELO_WIDGET_NS_BEGIN

// A button that is only its picture, used inside line edits; it can fade in
// and out, its opacity being a property that an animation drives.
class CIconButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(float m_fIconOpacity READ GetIconOpacity WRITE SetIconOpacity)
    Q_PROPERTY(bool m_bAutoHide READ HasAutoHide WRITE SetAutoHide)
    Q_PROPERTY(QPixmap m_pixmap READ GetPixmap WRITE SetPixmap)

public:
    explicit CIconButton(QWidget* parent = nullptr);

    void SetPixmap(const QPixmap& pixmap);
    QPixmap GetPixmap() const { return m_pixmap; }
    // Its users set the opacity together with the auto-hide flag; it has
    // no start value of its own beyond fully opaque.
    void SetIconOpacity(float opacity);
    float GetIconOpacity() const { return m_fIconOpacity; }
    void SetAutoHide(bool autoHide) { m_bAutoHide = autoHide; }
    bool HasAutoHide() const { return m_bAutoHide; }
    // Fades to fully opaque or fully transparent over 160 ms from where the
    // opacity stands.
    void AnimateShow(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fIconOpacity = 1.0f;
    bool m_bAutoHide = false;
    QPixmap m_pixmap;
};

KELO_WIDGET_NS_END

#endif
