#ifndef KELO_UI_ELECTRONICMAP_CELECTRONICMAP_H
#define KELO_UI_ELECTRONICMAP_CELECTRONICMAP_H

#include <QColor>
#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <array>
#include <map>
#include <memory>

#include "CBaseFrame.h"
#include "ResourceModel/EmapRecords.h"

class CCameraNode;
class CEMapAlarm;
class CEMapAlarmReceiver;
class CEMapNode;
class CEMapPreviewMgr;
class CEMapRect;
class CEMapStreamAlarm;
class CHotRegionNode;
class CWidgetTimer;
class EmapModel;
class QAction;
class QGraphicsScene;
class QMenu;

namespace KeloUiForMac {
class Ui_CElectronicMapClass;
}

// The e-map page: the group tree on the left and the chosen group's map on
// the right, with its camera hot spots and its hot regions leading to other
// maps. In view mode the map is locked, alarms blink and a double click on a
// hot spot opens live video; in edit mode an operator with the e-map right
// adds, changes, moves and removes maps, hot spots and hot regions.
//
// The decisions the widgets show (bar state, zoom steps, placements, the
// keyword rule) are plain functions of their inputs, so they can be checked
// without the widgets. GUI thread only; the alarms reach it queued.
class CElectronicMap : public CBaseFrame {
    Q_OBJECT

public:
    enum State {
        AllDisabled = 0,
        GroupSelected = 1,
        MapFileMissing = 2,
        CameraSelected = 3,
        HotspotSelected = 4,
        HotspotsMultiSelected = 5,
        HotRegionSelected = 6,
        HotRegionsMultiSelected = 7,
    };
    // Item types of the e-map tree.
    enum ItemType { kGroupItem = 0, kCameraItem = 1, kMapItem = 4 };

    // What the bar state is decided from.
    struct BottomInputs {
        bool addMapPageShown = false;
        bool warnTextShown = false;
        int currentItemType = -1;  // -1: no current item
        bool currentCameraHasHotspot = false;
        int selectedHotspots = 0;
        int kind = 0;  // 0 normal, 1 one hot region selected, 2 several
    };
    // The bar state, or -1 when the bar is to stay as it is.
    static int BottomStateFor(const BottomInputs& inputs);
    // The edit buttons enabled in a state, in the bar's order (Modify Map,
    // Remove Map, Add Camera, Modify Camera, Remove Camera, Add HotRegion,
    // Modify HotRegion, Remove HotRegion); `before` is what they showed.
    static std::array<bool, 8> EditButtonsFor(State state, const std::array<bool, 8>& before);

    // Zoom: a slider value to a scale, a scale to a slider value, and the
    // slider value after a zoom button.
    static double ZoomForSlider(int value);
    static int SliderForZoom(double zoom, int sliderMinimum, int sliderRange);
    static int SliderAfterButton(int value, bool enlarge);
    // +1 enlarge, -1 reduce, 0 nothing; from a wheel's angle delta.
    static int WheelStep(const QPoint& angleDelta);
    // One direction of the picture in its view: the range of its position
    // and the navigation rectangle's size.
    struct AxisPlacement {
        int minimum = 0;
        int maximum = 0;
        double navSize = 0;
    };
    static AxisPlacement PlaceAxis(double scaledSize, int viewSize, int navSize);
    // The position that shows the given proportion of the scaled picture.
    static double PositionByProportion(double scaledSize, int viewSize, double proportion);
    // Where hot spots and hot regions added by dialog go: the picture point
    // at the view's centre, 45 left and 50 up.
    static QPoint NewItemPoint(int viewWidth, int viewHeight, const QPointF& mapPos, double zoom);
    // A dialog's top-left corner beside an item whose top-right corner is
    // `corner`, on the screen holding the corner (the first one else).
    static QPoint GetShowPos(const QPointF& corner, int itemWidth, int itemHeight, int iDlgWidth, int iDlgHeight,
                             const QList<QRect>& screens);
    // Every space-separated piece of the search occurs in the name.
    static bool MatchesKeywords(const QString& search, const QString& name);

    explicit CElectronicMap(QWidget* parent = nullptr);
    ~CElectronicMap() override;

    int GetType() override;
    bool IsClose() override;
    void OnUpdateBeforeSwitchUser() override;
    void OnUpdate() override;
    void OnClose() override;

    CEMapStreamAlarm* GetStreamAlarm() const { return m_pStreamAlarm; }
    CEMapPreviewMgr* GetPreviewMgr() const { return m_pPreviewMgr; }
    CEMapAlarmReceiver* GetAlarmReceiver() const;
    CEMapNode* GetMapNode() const { return m_pMapNode; }
    CEMapNode* GetNavNode() const { return m_pNavNode; }
    CEMapRect* GetNavRect() const { return m_pNavRect; }
    const QList<CCameraNode*>& GetCameraNodes() const { return m_listCameraNode; }
    int GetCameraNodeCount() const { return m_nCameraNodeCount; }
    int GetCurCameraNode() const { return m_nCurCameraNode; }
    const QList<CHotRegionNode*>& GetHotRegionNodes() const { return m_listHotRegionNode; }
    int GetHotRegionNodeCount() const { return m_nHotRegionNodeCount; }
    int GetCurHotRegionNode() const { return m_nCurHotRegionNode; }
    const std::map<int, QModelIndex>& GetSelectedHotspots() const { return m_mapSelectedHotspot; }
    const std::map<int, unsigned>& GetSelectedHotRegions() const { return m_mapSelectedHotRegion; }
    QModelIndex GetCurGroupIndex() const { return m_curGroupIndex; }
    bool IsEditMode() const { return m_bEditMode; }
    int GetBottomState() const { return m_nBottomState; }
    double GetZoomRatio() const { return m_dZoomRatio; }
    double GetProportionX() const { return m_dMapPosPropX; }
    double GetProportionY() const { return m_dMapPosPropY; }
    QSize GetMapSize() const { return QSize(m_nMapWidth, m_nMapHeight); }

    void ShowCurrentGroupMap();
    void UpdateBottom(int kind);
    void SetBottomState(State state);
    void SetMapEditable(bool editable);
    void SetGotoParentBtn();
    QModelIndex GetGroupIndex();

    int LoadMapPicture(tagEmapInfo* info);
    void ResizeMap();
    void SetMapItemPos(bool report, double x, double y);
    void SetMapItemPosByProportion(bool report, double propX, double propY);

    bool LoadMapHotSpots(QList<tagHotSpotInfo>& hotSpots);
    void LinkGroupToCameraItem(const QModelIndex& index);

    bool LoadMapHotRegions(QList<tagHotRegionInfo>& regions);
    void ClearHotRegionAlarm(unsigned int uiMapLSH);
    QPoint GetShowPos(int iDlgWidth, int iDlgHeight, bool bHotspot);

public slots:
    // Picture, zoom and navigation.
    void MapPosChanged(double x, double y);
    void WriteMapPosToDB(double x, double y);
    void ShowOrHideOperate();
    void ControlMap();
    void ClickResizeMapBtn();
    void MapSizeChanged(int value);
    // After a zoom every hot spot and hot region sits elsewhere on the
    // picture: their positions are written together, under one check of the
    // e-map right and in one transaction.
    void WriteItemPosAfterZoom();

    // Hot spots.
    void WriteHotspotPosToDB(int listNumber, double x, double y);
    void DropHotspot(int groupRow, int cameraRow, int x, int y);
    void HotspotClicked(int listNumber, bool ctrl);
    void ClearHotspotAlarm();
    void OnClearAllHotspotAlarm();
    void on_m_pBtnAddCamera_clicked();
    void on_m_pRemoveHotspot_clicked();
    void on_m_pBtnModifyCamera_clicked();
    void OnHotspotColorChange(QColor colour);
    void OnHotspotIconChange(int icon);
    void OnHotspotNameChange(const QString& name);

    // Hot regions and search.
    void WriteHotRegionPosToDB(int iNO, double dX, double dY);
    virtual void OnClickAddHotRegion();
    virtual void OnClickModHotRegion();
    virtual void OnClickDeleteHotRegion();
    void HotRegionClicked(int iNO, bool bCtrl);
    void OnClickSearch();
    bool CheckSearchString(QString strSearchName, QString strHotspotName);
    void OnCameraSearch(const QModelIndex& miIndex);
    void OnHotRegionNameChange(const QString& name);
    void OnHotRegionColorChange(QColor colour);
    void OnHotRegionIconChange(int icon);
    void SelectHotRegion(uint uiMapLSH);
    void SelectHotRegion(QModelIndex& miMap);

    // The page.
    void on_m_pBtnViewMap_clicked();
    void on_m_pBtnEditEMap_clicked();
    void on_m_pBtnAddMap_clicked();
    void on_m_pBtnRemoveMap_clicked();
    void on_m_pBtnModifyMap_clicked();
    virtual void OnGotoLinkMap();
    void OnGotoParentMap();
    void ClickedGroup(const QModelIndex& index);
    void rowsRemoved(const QModelIndex& parent, int first, int last);
    void GroupDoubleClicked(const QModelIndex& index);
    void on_m_pBtnShrink_clicked();
    // A pop-up's snapshot, as the notice with the picture.
    void ShowSnapshotWndInfo(QString path);
    void ItemRightClicked(QModelIndex& index);
    void OnMenuTriggered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Init();
    void CreateMenu();
    void LoadMapViewInitState();
    void EnterViewMode();
    // Edit mode once the right has been checked.
    void EnterEditMode();
    void SetHotspotSaving(bool on);
    void SetHotRegionSaving(bool on);
    void ResizeMapFrame();
    void PlaceHideShowButton();
    void UpdateNavigationRect();
    void SetBottomAllBtnsDisabled(bool disabled);
    void SetModeButtonLook();
    void GetGroupExpandState(bool& allExpanded, bool& noneExpanded);
    void SetAllExpand(bool expand);
    QModelIndex CameraIndexOfRow(int row) const;
    CCameraNode* CurrentCameraNode() const;
    CHotRegionNode* CurrentHotRegionNode() const;
    // Whether the picture at the path can be shown: present and readable.
    static bool PictureReadable(const QString& path);
    // Removes the shown map's hot region that leads to the map.
    bool RemoveHotRegionTo(unsigned int targetMapKey);

    std::unique_ptr<KeloUiForMac::Ui_CElectronicMapClass> m_ui;
    QGraphicsScene* m_pMapScene = nullptr;
    int m_nMapWidth = 0;
    int m_nMapHeight = 0;
    CEMapNode* m_pMapNode = nullptr;
    double m_dZoomRatio = 1.0;
    // Restarted by every zoom, so a slider drag ends in one batch.
    CWidgetTimer* m_pZoomSaveTimer = nullptr;
    // The group whose items that batch writes.
    QPersistentModelIndex m_zoomSaveGroup;
    int m_nSliderRange = 90;
    double m_dMapPosPropX = 0;
    double m_dMapPosPropY = 0;
    bool m_bEditMode = true;
    bool m_bGroupTreeHidden = false;
    QList<CCameraNode*> m_listCameraNode;
    int m_nCameraNodeCount = 0;
    int m_nCurCameraNode = -1;
    QList<CHotRegionNode*> m_listHotRegionNode;
    int m_nHotRegionNodeCount = 0;
    int m_nCurHotRegionNode = 0;
    unsigned m_uParentMapLSH = 0;
    QGraphicsScene* m_pNavScene = nullptr;
    CEMapNode* m_pNavNode = nullptr;
    CEMapRect* m_pNavRect = nullptr;
    int m_nNavWidth = 206;
    int m_nNavHeight = 170;
    QString m_strMapFilePath;
    bool m_bNavigationShown = true;
    EmapModel* m_pEmapModel = nullptr;
    QModelIndex m_curGroupIndex;
    CEMapAlarm* m_pEMapAlarm = nullptr;
    CEMapStreamAlarm* m_pStreamAlarm = nullptr;
    CEMapPreviewMgr* m_pPreviewMgr = nullptr;
    bool m_bReloadMapPicture = true;
    std::map<int, QModelIndex> m_mapSelectedHotspot;
    std::map<int, unsigned> m_mapSelectedHotRegion;
    QMenu* m_pTreeMenu = nullptr;
    QAction* m_pActionAllExpand = nullptr;
    QAction* m_pActionAllShrink = nullptr;
    int m_nBottomState = AllDisabled;
};

#endif
