#ifndef KELO_UI_PUBLIC_TOOLTIP_CTOOLLABEL_H
#define KELO_UI_PUBLIC_TOOLTIP_CTOOLLABEL_H

#include "Public/GuiVariant.h"

#include <QLabel>
#include <QPointer>
#include <QRect>

class QScreen;

KELO_WIDGET_NS_BEGIN

class CWidgetTimer;

// The one window in which CToolTip shows its texts. At most one lives at a
// time: creating a label deletes the one before. It watches every event of
// the application to hide itself when windows change or the pointer leaves.
class CToolLabel : public QLabel {
    Q_OBJECT

public:
    CToolLabel(const QString& text, QWidget* widget);
    ~CToolLabel() override;

    // The live label, or null.
    static CToolLabel* instance;

    void reuseTip(const QString& text);
    // 8000 ms, and 40 ms more for each character beyond the hundredth.
    void restartExpireTimer();
    // Closes the tip 300 ms from now unless that is already under way.
    void hideTip();
    void hideTipImmediately();
    void setTipRect(QWidget* widget, const QRect& rect);
    void placeTip(const QPoint& pos, QWidget* widget);
    static QScreen* getTipScreen(const QPoint& pos, QWidget* widget);
    // Whether a show of `text` for `object` at `pos` (in the tip widget's
    // coordinates) should replace what the tip shows now.
    bool tipChanged(const QPoint& pos, const QString& text, QObject* object) const;
    // Keeps the tip up while `holder` has the keyboard focus and takes it
    // down as soon as it loses it; null: the usual timing alone.
    void holdWhileFocused(QWidget* holder);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnTimer();
    bool Held() const;

    CWidgetTimer* m_hideTimer;
    CWidgetTimer* m_expireTimer;
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_holder;
    QRect m_rect;
};

KELO_WIDGET_NS_END

#endif
