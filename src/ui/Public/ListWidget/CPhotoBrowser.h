#ifndef KELO_UI_PUBLIC_LISTWIDGET_CPHOTOBROWSER_H
#define KELO_UI_PUBLIC_LISTWIDGET_CPHOTOBROWSER_H

#include "Public/GuiVariant.h"

#include <QFrame>
#include <QList>
#include <QPixmap>

static_assert(!kKeloLibraryBuild, "CPhotoBrowser belongs to the program alone");

class CPushButton;
class CTransparentLabel;

// A strip of thumbnails between a left and a right button that scroll it by
// one thumbnail; a press on a thumbnail frames it and shows the caption
// under it until the release.
class CPhotoBrowser : public QFrame {
    Q_OBJECT

public:
    explicit CPhotoBrowser(QWidget* parent = nullptr);

    void AddPhoto(const QPixmap& photo);
    void Clear();
    void SetLabelText(const QString& text);

    // One thumbnail's place on the strip: its width and the gap after it.
    static constexpr int kThumbWidth = 56;
    static constexpr int kThumbHeight = 40;
    static constexpr int kStep = kThumbWidth + 3;
    static constexpr int kButtonWidth = 27;

    int HiddenLeft() const { return m_hiddenLeft; }
    int HiddenRight() const { return m_hiddenRight; }
    CTransparentLabel* Caption() const { return m_caption; }

public slots:
    void MoveLeft();
    void MoveRight();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Spreads what does not fit over the two sides, keeping the left side
    // where it can.
    void Refit();
    // Brings up to one thumbnail from the `from` side into view.
    void Scroll(int& from, int& to);
    void Redraw();

    QList<QPixmap> m_photos;
    QPixmap m_backing;
    int m_hiddenLeft = 0;
    int m_hiddenRight = 0;
    int m_visible = 0;
    int m_content = 0;
    int m_pressX = -1;
    CTransparentLabel* m_caption = nullptr;
    CPushButton* m_leftBtn = nullptr;
    CPushButton* m_rightBtn = nullptr;
};

#endif
