#ifndef KELO_UI_ELECTRONICMAP_CHOTREGIONNODE_H
#define KELO_UI_ELECTRONICMAP_CHOTREGIONNODE_H

#include <QColor>
#include <QGraphicsObject>
#include <QPointer>
#include <QMap>
#include <QString>
#include <QVector>

#include <memory>

#include "InfoMgr/EmapMgr/Emap/CHotZone.h"
#include "Public/CHandle.h"

class CEMapStreamAlarm;
class CWidgetTimer;
class QAction;
class QMenu;

// A hot region on a map: a link to another group's map, drawn at a fixed
// size on screen whatever the zoom. It keeps its centre as a proportion of
// the map picture (its parent item) and reports its own moves to the page. In
// view mode a click opens the linked map, and while a camera on that map is
// in alarm an alarm mark blinks whose menu lists the alarmed hot spots. GUI
// thread only.
class CHotRegionNode : public QGraphicsObject {
    Q_OBJECT

public:
    static constexpr int kAlarmEntries = 3;
    static constexpr int kBlinkMs = 500;
    static constexpr int kSaveDelayMs = 500;

    CHotRegionNode(QWidget* mapView, QGraphicsItem* parent);
    ~CHotRegionNode() override;

    void SetEditable(bool editable);
    bool IsEditable() const { return m_bEditable; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    void SetMutil(bool multi) { m_bMulti = multi; }
    void SetHotRegionText(QString text);
    QString GetHotRegionText() const { return m_strText; }
    void SetBkColor(QColor colour) { m_color = colour; }
    QColor GetBkColor() const { return m_color; }
    void SetHotRegionIcon(int index);
    int GetHotRegionIcon() const { return m_iIconIndex; }
    QString GetIconPath(int index);
    int SetHotRegionListNO(int number);
    int GetHotRegionListNO() const { return m_iListNO; }
    void SetHHotRegion(Kelo7310::CHandle<Kelo7310::CHotZone>& zone) { m_hHotZone = zone; }
    Kelo7310::CHandle<Kelo7310::CHotZone> GetHHotRegion() const { return m_hHotZone; }
    int GetHotRegionLSH() const;
    int GetAssociatedEMapLSH() const;
    // Wires the menu requests below to the page's slots of the same use;
    // the page itself listens to the signals.
    bool SetSlotObject(QObject* page);

    void SetAlarmCenterHotRegion(CEMapStreamAlarm* store);
    void SetAlarm(unsigned int key, QString name);
    void StopAlarm(unsigned int key, QString name);
    bool IsInAlarm() const { return m_bAlarm; }
    bool IsBlinking() const;
    // The alarm list menu's three entries.
    QList<QAction*> GetAlarmActions() const { return m_alarmActions; }
    QPointF GetProportion() const { return QPointF(m_dPropX, m_dPropY); }

    int GetHotRegionRect(QPointF& corner, int& width, int& height);
    void Clear();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Cleared by the page while it loads a map's items, set once they stand.
    bool m_bSaveEnabled = false;

signals:
    void SingleClickHotRegion(int iNO, bool bCtrl);
    void WriteHotRegionPosToDB(int iNO, double dX, double dY);
    void SingleGotoLinkMap();
    void SignalDBClicked();
    // The menus' requests: change or remove the selected hot regions, go
    // to the linked map, end the alarms of the linked map's group.
    void ModifyAsked();
    void DeleteAsked();
    void LinkMapAsked();
    void AlarmClearAsked(unsigned int mapKey);

public slots:
    void SavePos();
    void ParentItemSizeChanged(double dZoomRatio);
    void ModifyHotRegion();
    void DeleteHotRegion();
    void HotRegionAlarmOnTimer();
    void OnGotoMap();
    void OnClearHotRegionAlarm();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The newest three alarmed hot spots, newest first.
    void FillNewestActions();
    void EnterAlarm();
    void LeaveAlarm();
    // The item's top-right corner on the screen; false without a parent
    // item or a map view.
    bool ScreenCorner(QPoint& corner) const;
    double ParentScale() const;

    bool m_bSelected = false;
    bool m_bEditable = true;
    int m_iWidth = 90;
    int m_iHeight = 80;
    int m_iTextHeight = 20;
    QString m_strText;
    QColor m_color;
    int m_iIconIndex = 0;
    int m_iListNO = -1;
    QString m_strIconPath;
    bool m_bMulti = false;
    bool m_bAlarm = false;
    bool m_bBlinkPhase = false;
    CWidgetTimer* m_pBlinkTimer = nullptr;
    CEMapStreamAlarm* m_pAlarmStore = nullptr;
    std::unique_ptr<QMenu> m_pAlarmMenu;
    QList<QAction*> m_alarmActions;
    QMap<unsigned int, QString> m_mapAlarmed;
    QVector<unsigned int> m_vecArrival;
    std::unique_ptr<QMenu> m_pEditMenu;
    std::unique_ptr<QMenu> m_pMultiMenu;
    std::unique_ptr<QMenu> m_pViewMenu;
    QAction* m_pClearAlarmAction = nullptr;
    CWidgetTimer* m_pSaveTimer = nullptr;
    double m_dPropX = 0;
    double m_dPropY = 0;
    bool m_bRecordProportion = true;
    Kelo7310::CHandle<Kelo7310::CHotZone> m_hHotZone;
    QWidget* m_pMapView = nullptr;
    QPointer<QObject> m_pWiredPage;
    bool m_bDoubleClickPending = false;
};

#endif
