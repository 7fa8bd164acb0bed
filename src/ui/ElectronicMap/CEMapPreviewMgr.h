#ifndef KELO_UI_ELECTRONICMAP_CEMAPPREVIEWMGR_H
#define KELO_UI_ELECTRONICMAP_CEMAPPREVIEWMGR_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QString>

class CCameraNode;
class CEMapPreviewPlayDlg;
class QGraphicsItem;
class QWidget;

// The e-map page's live pop-ups: at most four cameras at once, the one
// opened first making room for a fifth; hidden pop-ups are handed out again
// rather than made anew. It follows the page (hidden with it, the playing
// ones shown again with it, all closed with it) and the hot-spot edits.
// GUI thread only. The pop-ups are the page's children and go with it.
class CEMapPreviewMgr : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxCameras = 4;

    explicit CEMapPreviewMgr(QObject* parent);
    ~CEMapPreviewMgr() override;

    void SetEMapWnd(QWidget* page) { m_pEMapWnd = page; }
    // A free pop-up: the first hidden one, else a new one.
    CEMapPreviewPlayDlg* FindNoUsedPreviewWnd();

    void CloseRemovedCamera(Kelo7310::CHandle<Kelo7310::CStream> camera);
    void UpdatePreivewStream(const Kelo7310::CHandle<Kelo7310::CStream>& oldCamera,
                             Kelo7310::CHandle<Kelo7310::CStream>& newCamera, const QString& title);
    void UpdatePreviewTitle(const Kelo7310::CHandle<Kelo7310::CStream>& camera, const QString& title);
    bool IsHotspotPreview(CCameraNode* node) const;
    void CloseAllWnd();
    void HideAllWnd();
    void ShowAllPlayingWnd();

    const QList<CEMapPreviewPlayDlg*>& GetAllWnd() const { return m_listWnd; }
    const QList<Kelo7310::CHandle<Kelo7310::CStream>>& GetOpenCameras() const { return m_listStream; }
    // The pop-up that shows the camera, or null.
    CEMapPreviewPlayDlg* GetWnd(const Kelo7310::CHandle<Kelo7310::CStream>& camera) const;

public slots:
    void StartToPreview(QGraphicsItem* pCameraHotspot, QPoint ptShow);
    void PlayWndClosed();

private:
    // Takes the camera out of the list and the map.
    void Forget(const Kelo7310::CHandle<Kelo7310::CStream>& camera);

    int m_iMaxCameras = kMaxCameras;
    QList<CEMapPreviewPlayDlg*> m_listWnd;
    QList<Kelo7310::CHandle<Kelo7310::CStream>> m_listStream;
    QMap<Kelo7310::CHandle<Kelo7310::CStream>, CEMapPreviewPlayDlg*> m_mapStreamWnd;
    QWidget* m_pEMapWnd = nullptr;
};

#endif
