#ifndef KELO_UI_PUBLIC_OVERLAY_CTEXTFRAME_H
#define KELO_UI_PUBLIC_OVERLAY_CTEXTFRAME_H

#include "Public/GuiVariant.h"

#include <QFont>
#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QSize>

class QLabel;

KELO_WIDGET_NS_BEGIN

// A text box the user drags over a camera preview to place an on-screen
// text. It follows the cursor only while it lies wholly inside its border
// (the preview, in global coordinates) and is pulled back inside on release;
// the owner learns the box's number and position from the release.
class CTextFrame : public QFrame {
    Q_OBJECT

public:
    explicit CTextFrame(QWidget* parent);

    void SetNumber(int number) { m_number = number; }
    void SetShowText(const QString& text);
    QString GetShowText() const { return m_text; }
    // The font the text is shown in, for the owner's size computations.
    static QFont GetTextFont();
    // The size that shows `text` whole in that font, for the owner to fix
    // the frame to.
    static QSize SizeForText(const QString& text);
    void SetBorder(QPoint topLeft, QPoint bottomRight);
    void SetMaxWidth(int width);

    // Where a box at `frame` is pulled back to inside `border` on release:
    // only the first edge found outside (left, top, right, bottom in this
    // order) is corrected, 1 pixel inside the border.
    static QPoint PulledBack(const QRect& frame, const QRect& border);

    QLabel* TextLabel() const { return m_label; }

signals:
    void SignalMousePressed();
    void SignalMouseRelease(int number, QPoint position);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetTextColour(bool pressed);

    QLabel* m_label = nullptr;
    bool m_pressed = false;
    QPoint m_pressPos;
    QRect m_border;
    int m_number = -1;
    QString m_text;
};

KELO_WIDGET_NS_END

#endif
