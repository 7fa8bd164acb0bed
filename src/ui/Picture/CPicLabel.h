#ifndef KELO_UI_CPICLABEL_H
#define KELO_UI_CPICLABEL_H

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QString>

// One cell of a picture list: a picture file scaled into the cell, its id
// and path, a yellow frame while selected and a busy animation in its
// corner. Presses are reported and then left to the list, which does the
// selecting.
class CPicLabel : public QLabel {
    Q_OBJECT

public:
    explicit CPicLabel(QWidget* parent = nullptr);

    // Takes the id in any case; the path and the picture only when the file
    // exists, so a missing file keeps the picture shown before.
    void PutPicture(unsigned int id, QString path);
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    unsigned int GetPicLsh() const { return m_uPicLsh; }
    QString GetPicPath() const { return m_strPicPath; }
    // 0 ends the animation; the caller steps the state, each step showing
    // the next of the eight frames.
    void SetAnimationState(int state);
    bool IsBusy() const { return m_bBusy; }
    const QPixmap& GetPicture() const { return m_pixmap; }

signals:
    void SignalDoubleClicked(unsigned int id);
    void SignalPicLabelClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    unsigned int m_uPicLsh = 0;
    QString m_strPicPath;
    bool m_bSelected = false;
    bool m_bBusy = false;
    QPixmap m_pixmap;
    QPixmap m_animation;
    QColor m_frameColor{255, 255, 0, 255};
};

#endif
