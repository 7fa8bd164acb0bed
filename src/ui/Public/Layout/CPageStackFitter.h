#ifndef KELO_UI_PUBLIC_LAYOUT_CPAGESTACKFITTER_H
#define KELO_UI_PUBLIC_LAYOUT_CPAGESTACKFITTER_H

#include "Public/GuiVariant.h"

#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>

class QTreeView;
class QWidget;

KELO_WIDGET_NS_BEGIN

// Keeps the pages of a window's page stack readable at the font they are
// shown in, whatever font their forms were laid out for. The stack moves
// into a scroll area in its place, and only the page in front counts for
// its size: a page larger than the window's room scrolls instead of
// squeezing its fields and labels, and a small page is not made to scroll
// by a large one behind it. Each time a page comes to the front, once its
// visit has filled it, the labels and buttons its form fixes below their
// text grow to it and its tables' columns to their headers and shown rows;
// so does a page a page's own stack brings to the front. The fitter is the
// stack's child.
class CPageStackFitter : public QObject {
    Q_OBJECT

public:
    explicit CPageStackFitter(QStackedWidget* pages);

    // Fits the page in front now; the fitter does it by itself a moment
    // after each change of page.
    void FitCurrent();

    QScrollArea* Area() const { return m_area; }

    // The fit one page gets: fixed texts grown, and the frames around them,
    // tables' columns fitted. A dialog a page opens, of a fixed size its
    // form gives, gets it too, and grows as wide as its grown texts need.
    static void FitPage(QWidget* page);
    // The lighter fit of a form whose frames and size its design keeps:
    // fixed texts grown, tab bars scrolled, tables' columns fitted; no frame
    // minimum released and no layout run ahead of its time. Returns how many
    // fixed texts grew.
    static int FitFormTexts(QWidget* page);
    // For a table whose columns must keep the widths its page gives them:
    // the fit leaves them alone.
    static void KeepColumnWidths(QTreeView* view);
    // For a stack inside a page whose pages differ in size: only the page in
    // front counts for the stack's size, now and at each change of page, so
    // a hidden large page does not push the page's rows or buttons off.
    static void SizeByFrontPage(QStackedWidget* stack);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitSoon();
    void SizeByCurrent();

    QPointer<QStackedWidget> m_pages;
    QPointer<QScrollArea> m_area;
    QPointer<QWidget> m_watched;
    const QObject* m_stack = nullptr;
    bool m_pending = false;
};

KELO_WIDGET_NS_END

#endif
