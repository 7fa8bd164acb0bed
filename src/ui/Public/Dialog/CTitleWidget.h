#ifndef KELO_UI_PUBLIC_DIALOG_CTITLEWIDGET_H
#define KELO_UI_PUBLIC_DIALOG_CTITLEWIDGET_H

#include "Public/GuiVariant.h"

#include <QColor>
#include <QMargins>
#include <QPixmap>
#include <QWidget>

KELO_WIDGET_NS_BEGIN

// The painted title bar of the dialog frame and the main window: background
// colour and picture, a picture strip at the left and the caption, which is
// cut to keep clear of the buttons at the right.
class CTitleWidget : public QWidget {
    Q_OBJECT

public:
    // The caption as it is drawn into a rectangle.
    struct CaptionLayout {
        QString text;
        Qt::Alignment alignment;
        QRect rect;
    };

    explicit CTitleWidget(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    QString GetTitle() const { return m_title; }
    void SetAlignment(Qt::Alignment alignment);
    Qt::Alignment GetAlignment() const { return m_alignment; }
    void SetTitlePixmap(const QPixmap& pixmap);
    void SetBackgroundPixmap(const QPixmap& pixmap);
    void SetBackgroundColor(const QColor& color);
    void SetTextColor(const QColor& color);
    QColor TextColor() const { return m_textColor; }
    void SetTextMargins(int left, int top, int right, int bottom);
    void SetTextMargins(const QMargins& margins);
    void GetTextMargins(int* left, int* top, int* right, int* bottom) const;
    QMargins TextMargins() const;

    // What PaintText draws into `rect` with the widget's font: a caption too
    // wide for the room between the margins is elided at the right and set
    // left inside the margins; a centred caption that fits but would run
    // under the buttons at the right ends in dots.
    CaptionLayout LayoutCaption(const QRect& rect) const;
    // Draws the title picture strip alone.
    void PaintTitle(QPainter* painter);

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void PaintText(QPainter* painter, const QRect& rect);
    virtual void PaintBackground(QPainter* painter);

private:
    QString m_title;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    QPixmap m_titlePixmap;
    QPixmap m_backgroundPixmap;
    QColor m_backgroundColor;
    QColor m_textColor = Qt::white;
    qint16 m_leftMargin = 0;
    qint16 m_topMargin = 0;
    qint16 m_rightMargin = 0;
    qint16 m_bottomMargin = 0;
};

KELO_WIDGET_NS_END

#endif
