#ifndef KELO_UI_ELECTRONICMAP_CCAMERANODE_H
#define KELO_UI_ELECTRONICMAP_CCAMERANODE_H

#include <QColor>
#include <QGraphicsObject>
#include <QPointer>
#include <QList>
#include <QString>

#include "ElectronicMap/EmapAlarmRecords.h"
#include "InfoMgr/EmapMgr/Emap/CHotSpot.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

class CEMapPreviewMgr;
class CEMapStreamAlarm;
class CWidgetTimer;
class QMenu;
class QAction;

// A camera hot spot on a map: the camera's icon over its name, the
// selection marks while the map is edited, and, while the camera holds
// alarm texts, a blinking alarm badge whose menu lists them newest first.
// It ignores the view's zoom, so it keeps its size in pixels, and keeps its
// centre as a proportion of the map picture (its parent item). GUI thread
// only.
class CCameraNode : public QGraphicsObject {
    Q_OBJECT

public:
    static constexpr int kAlarmEntries = 3;
    static constexpr int kBlinkMs = 500;
    static constexpr int kSaveDelayMs = 500;

    // An item of the page's pool: no camera yet, shown in `pView`.
    CCameraNode(QWidget* pView, QGraphicsItem* parent);
    // An item of one camera, without a view.
    CCameraNode(const Kelo7310::CHandle<Kelo7310::CStream>& camera, const QString& caption,
                QGraphicsItem* parent = nullptr);
    ~CCameraNode() override;

    void SetCameraText(QString text);
    QString GetCameraText() const { return m_strCameraText; }
    void SetHotspotListNO(int number);
    int GetHotspotListNO() const { return m_iHotspotListNO; }
    void SetCameraRow(int row) { m_iCameraRow = row; }
    int GetCameraRow() const { return m_iCameraRow; }
    void SetHStream(Kelo7310::CHandle<Kelo7310::CStream> camera) { m_hStream = camera; }
    Kelo7310::CHandle<Kelo7310::CStream> GetHStream() const { return m_hStream; }
    void SetHHotspot(Kelo7310::CHandle<Kelo7310::CHotSpot>& hotspot) { m_hHotspot = hotspot; }
    Kelo7310::CHandle<Kelo7310::CHotSpot> GetHHotspot() const { return m_hHotspot; }
    void SetBkColor(QColor colour) { m_colorBk = colour; }
    QColor GetBkColor() const { return m_colorBk; }
    void SetHotspotIcon(int icon);
    int GetHotspotIcon() const { return m_iHotspotIcon; }
    QString GetIconPath(int icon);
    QString GetIconPath() const { return m_strIconPath; }
    void SetMutil(bool multi) { m_bMulti = multi; }
    bool IsMulti() const { return m_bMulti; }
    // Wires the menu requests below to the page's slots of the same use;
    // the page itself listens to the signals.
    bool SetSlotObject(QObject* page);
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    void SetEditable(bool editable);
    bool IsEditable() const { return m_bEditable; }
    QPointF GetProportion() const { return QPointF(m_dPropX, m_dPropY); }

    // A null manager keeps the one set before.
    void SetPreviewMgr(CEMapPreviewMgr* manager);
    // The item's top-right corner on the screen; false without a parent
    // item or a view.
    bool GetScreenPos(QPointF& pt) const;
    void GetHotspotRect(QPointF& pt, int& iWidth, int& iHeight) const;
    // Back to the pool: hidden, without camera, alarm or selection.
    void Clear();
    // Ends the alarm and makes the store forget the camera's texts.
    void ClearAlarm();

    void SetAlarmCenterPtr(CEMapStreamAlarm* store);
    // Newest first into the alarm menu; a non-empty list puts the item in
    // alarm and blinks it, an empty one ends that.
    void SetAlarmInfo(QList<QString>& texts);
    bool IsInAlarm() const { return m_bAlarm; }
    bool IsBlinking() const;
    bool IsBlinkOn() const { return m_bBlinkOn; }
    QList<QString> GetAlarmMenuTexts() const;
    QMenu* GetAlarmMenu() const { return m_pAlarmMenu; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Set by the page once the map's hot spots stand; cleared while it loads
    // them, so placing them writes nothing back.
    bool m_bSavePos = false;

signals:
    void SingleClicked(int iNO, bool bCtrl);
    void WriteCameraPosToDB(int iNO, double dX, double dY);
    void SignalDBClicked();
    // The menus' requests: change or remove the selected hot spots, end
    // this camera's alarm.
    void ModifyAsked();
    void DeleteAsked();
    void ClearAlarmAsked();

public slots:
    void SavePos();
    void ParentItemSizeChanged(double dZoomRatio);
    // The camera's live pop-up beside the item.
    void ShowVideo();
    void ShowAlarm();
    void ProcessAlarm(EMAP_AlARM_INFO struAlarmInfo);
    void AlarmOnTimer();
    void OnClearAlarm();
    void ModifyHotSpot();
    void DeleteHotSpot();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    void FillAlarmActions(const QList<QString>& texts, const QString& filler);
    void StartBlinking();
    double ParentScale() const;

    QMenu* m_pViewMenu = nullptr;
    QMenu* m_pEditMenu = nullptr;
    QMenu* m_pMultiEditMenu = nullptr;
    QWidget* m_pView = nullptr;
    bool m_bSelected = false;
    bool m_bEditable = true;
    bool m_bMulti = false;
    int m_iWidth = 90;
    int m_iHeight = 80;
    int m_iTextHeight = 20;
    QString m_strCameraText;
    int m_iHotspotListNO = -1;
    int m_iCameraRow = -1;
    CWidgetTimer* m_pSaveTimer = nullptr;
    double m_dPropX = 0;
    double m_dPropY = 0;
    bool m_bTrackProportion = true;
    bool m_bAlarm = false;
    bool m_bBlinkOn = false;
    CEMapPreviewMgr* m_pPreviewMgr = nullptr;
    Kelo7310::CHandle<Kelo7310::CStream> m_hStream;
    Kelo7310::CHandle<Kelo7310::CHotSpot> m_hHotspot;
    QMenu* m_pAlarmMenu = nullptr;
    CEMapStreamAlarm* m_pStreamAlarm = nullptr;
    CWidgetTimer* m_pBlinkTimer = nullptr;
    QColor m_colorBk;
    int m_iHotspotIcon = 0;
    QString m_strIconPath;
    QPointer<QObject> m_pWiredPage;
    bool m_bDblClickPending = false;
};

#endif
