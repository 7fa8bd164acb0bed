#ifndef KELO_UI_ELECTRONICMAP_CEMAPITEMS_H
#define KELO_UI_ELECTRONICMAP_CEMAPITEMS_H

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>

#include <map>

#include "ResourceModel/EmapRecords.h"

struct CEMapPageState;
class CCameraNode;
class CEMapGroupView;
class CEMapNode;
class CEMapPreviewMgr;
class CEMapStreamAlarm;
class CHotRegionNode;
class EmapModel;
class QWidget;

// The shown map's hot spots and hot regions and what of them is selected.
// The items are pooled: a map with fewer items hides the rest rather than
// dropping them. What an item asks (a change, a removal, its new place, the
// linked map, an alarm's end) goes on by signal, and a selection that
// changes the bar says so. GUI thread only.
class CEMapItems : public QObject {
    Q_OBJECT

public:
    // The items are drawn in `mapView` on `picture`, which owns them; a
    // selection is shown in `tree` too.
    CEMapItems(const CEMapPageState& state, EmapModel* model, QWidget* mapView, CEMapNode* picture,
               CEMapGroupView* tree, CEMapStreamAlarm* store, CEMapPreviewMgr* previews, QObject* parent);
    ~CEMapItems() override;

    const QList<CCameraNode*>& Cameras() const { return m_listCameraNode; }
    int CameraCount() const { return m_nCameraNodeCount; }
    int CurrentCameraNumber() const { return m_nCurCameraNode; }
    CCameraNode* CurrentCamera() const;
    const QList<CHotRegionNode*>& Regions() const { return m_listHotRegionNode; }
    int RegionCount() const { return m_nHotRegionNodeCount; }
    int CurrentRegionNumber() const { return m_nCurHotRegionNode; }
    CHotRegionNode* CurrentRegion() const;
    const std::map<int, QModelIndex>& SelectedHotspots() const { return m_mapSelectedHotspot; }
    const std::map<int, unsigned>& SelectedHotRegions() const { return m_mapSelectedHotRegion; }
    void ForgetSelectedHotspots() { m_mapSelectedHotspot.clear(); }
    void ForgetSelectedHotRegions() { m_mapSelectedHotRegion.clear(); }
    // Every hot region unselected, as a press on the tree leaves them.
    void DeselectHotRegions();
    // Whether a hot spot of the camera in the group's row stands on the map.
    bool ShowsCamera(int row) const;

    bool LoadMapHotSpots(QList<tagHotSpotInfo>& hotSpots);
    bool LoadMapHotRegions(QList<tagHotRegionInfo>& regions);
    void SetEditable(bool editable);
    // Off while a map's items are placed, so placing them writes nothing.
    void SetHotspotSaving(bool on);
    void SetHotRegionSaving(bool on);

    void HotspotClicked(int listNumber, bool ctrl);
    void HotRegionClicked(int iNO, bool bCtrl);
    // Clicks every hot spot showing the name.
    void ClickHotspotsNamed(const QString& name);
    void LinkGroupToCameraItem(const QModelIndex& index);
    void SelectHotRegion(uint uiMapLSH);
    // The hot region leading to the map of the tree row.
    void SelectHotRegionOfMap(QModelIndex& map);
    void ClearCurrentAlarm();
    void ClearAllAlarms();
    // The items go with their picture; the page forgets them first.
    void Forget();

signals:
    void BottomOutdated(int kind);
    void HotspotModifyAsked();
    void HotspotDeleteAsked();
    void HotspotAlarmClearAsked();
    void HotspotMoved(int listNumber, double x, double y);
    void HotRegionModifyAsked();
    void HotRegionDeleteAsked();
    void HotRegionMoved(int iNO, double dX, double dY);
    void LinkMapAsked();
    void HotRegionAlarmClearAsked(unsigned int mapKey);

private:
    QModelIndex CameraIndexOfRow(int row) const;
    CCameraNode* NewCameraNode();
    CHotRegionNode* NewHotRegionNode();

    const CEMapPageState& m_state;
    EmapModel* m_pModel = nullptr;
    QWidget* m_pMapView = nullptr;
    CEMapNode* m_pPicture = nullptr;
    CEMapGroupView* m_pTree = nullptr;
    CEMapStreamAlarm* m_pStore = nullptr;
    CEMapPreviewMgr* m_pPreviews = nullptr;
    QList<CCameraNode*> m_listCameraNode;
    int m_nCameraNodeCount = 0;
    int m_nCurCameraNode = -1;
    QList<CHotRegionNode*> m_listHotRegionNode;
    int m_nHotRegionNodeCount = 0;
    int m_nCurHotRegionNode = 0;
    std::map<int, QModelIndex> m_mapSelectedHotspot;
    std::map<int, unsigned> m_mapSelectedHotRegion;
};

#endif
