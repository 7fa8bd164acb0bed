#ifndef KELO_UI_ELECTRONICMAP_CEMAPPOPUPS_H
#define KELO_UI_ELECTRONICMAP_CEMAPPOPUPS_H

#include <QPoint>
#include <QPointF>
#include <QString>

class CEMapPreviewMgr;
class QWidget;

// What the e-map page opens over itself: the cameras' live pop-ups, which
// follow the page (hidden with it, the playing ones shown again with it, all
// closed with it), a pop-up's snapshot as a notice, and where a dialog about
// an item opens beside it. GUI thread only.
class CEMapPopups {
public:
    // The pop-ups are the page's children and go with it; their snapshots
    // reach the page's notice slot.
    explicit CEMapPopups(QWidget* page);
    CEMapPopups(const CEMapPopups&) = delete;
    CEMapPopups& operator=(const CEMapPopups&) = delete;

    CEMapPreviewMgr* Previews() const { return m_pPreviews; }
    void CloseAll();
    void HideAll();
    void ShowPlaying();
    void ShowSnapshot(const QString& path);
    // A dialog's top-left corner beside an item whose top-right corner on
    // the screen is `corner`, on the screen holding it (the primary else).
    static QPoint BesideItem(const QPointF& corner, int itemWidth, int itemHeight, int dialogWidth, int dialogHeight);

private:
    QWidget* m_pPage = nullptr;
    CEMapPreviewMgr* m_pPreviews = nullptr;
};

#endif
