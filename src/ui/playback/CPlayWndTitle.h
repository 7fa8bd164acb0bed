#ifndef KELO_UI_PLAYBACK_CPLAYWNDTITLE_H
#define KELO_UI_PLAYBACK_CPLAYWNDTITLE_H

#include <QLabel>

class QTextLayout;

// The title overlay of a play window: the window's number, the group and
// camera names and the play state, above the video. The operator's names
// have no length limit and a window of a divided play grid may be a few
// hundred pixels wide, so a title one line cannot hold wraps onto further
// lines of the bar instead of losing the ends of the names, and the video
// takes the height left below. A name longer than a whole line breaks
// where the line ends, which a label's own word wrap would let run out of
// sight.
class CPlayWndTitle : public QLabel {
public:
    // The bar's height while its text takes one line.
    static constexpr int kLineHeight = 18;

    explicit CPlayWndTitle(QWidget* parent);

    // Lays the title out for `width` pixels: on one line of the bar while
    // one holds it, wrapped otherwise. Returns the bar's height: one line's,
    // or the wrapped lines' at the title's font.
    int Fit(int width);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The height of the title's lines laid out `width` wide, with its
    // margins; the count of lines in `lines` when given.
    int HeightOfLines(int width, int* lines) const;
    // The text broken into lines at most `width` wide: at word boundaries,
    // and anywhere within a word no line holds. Returns the lines' height.
    qreal LayOut(QTextLayout& layout, int width) const;
};

#endif
