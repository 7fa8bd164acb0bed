#ifndef KELO_UI_ELECTRONICMAP_CELECTRONICMAP_H
#define KELO_UI_ELECTRONICMAP_CELECTRONICMAP_H

#include <QColor>
#include <QList>
#include <QModelIndex>
#include <QSize>
#include <QString>

#include <map>
#include <memory>

#include "CBaseFrame.h"
#include "ElectronicMap/CEMapPageRules.h"
#include "ElectronicMap/CEMapPageState.h"
#include "ElectronicMap/IEMapItemPage.h"

class CCameraNode;
class CEMapAlarmReceiver;
class CEMapAlarms;
class CEMapBar;
class CEMapEditor;
class CEMapGroupTree;
class CEMapItems;
class CEMapModes;
class CEMapNode;
class CEMapPicture;
class CEMapPopups;
class CEMapRect;
class CEMapStreamAlarm;
class CHotRegionNode;

namespace KeloUiForMac {
class Ui_CElectronicMapClass;
}

// The e-map page: the group tree on the left and the chosen group's map on
// the right, with its camera hot spots and its hot regions leading to other
// maps. In view mode the map is locked, alarms blink and a double click on a
// hot spot opens live video; in edit mode an operator with the e-map right
// adds, changes, moves and removes maps, hot spots and hot regions.
//
// The page holds its form and its parts and wires them: the picture with
// its zoom and navigation, the items and their selection, the bar, the
// modes and the group shown, the edit mode's changes, the group tree, the
// alarms and the pop-ups. Its slots are the ones the form, the items and
// the pop-ups have always reached, and hand the work to the part it belongs
// to. The decisions the widgets show are the plain functions of its rules
// base. GUI thread only; the alarms reach it queued.
class CElectronicMap : public CBaseFrame, public CEMapPageRules, public IEMapItemPage {
    Q_OBJECT

public:
    explicit CElectronicMap(QWidget* parent = nullptr);
    ~CElectronicMap() override;

    int GetType() override;
    bool IsClose() override;
    void OnUpdateBeforeSwitchUser() override;
    void OnUpdate() override;
    void OnClose() override;

    CEMapStreamAlarm* GetStreamAlarm() const;
    CEMapAlarmReceiver* GetAlarmReceiver() const;
    CEMapNode* GetMapNode() const;
    CEMapRect* GetNavRect() const;
    const QList<CCameraNode*>& GetCameraNodes() const;
    int GetCameraNodeCount() const;
    int GetCurCameraNode() const;
    const QList<CHotRegionNode*>& GetHotRegionNodes() const;
    int GetHotRegionNodeCount() const;
    int GetCurHotRegionNode() const;
    const std::map<int, QModelIndex>& GetSelectedHotspots() const;
    const std::map<int, unsigned>& GetSelectedHotRegions() const;
    QModelIndex GetCurGroupIndex() const { return m_state.group; }
    bool IsEditMode() const { return m_state.editMode; }
    int GetBottomState() const;
    double GetZoomRatio() const;
    double GetProportionX() const;
    double GetProportionY() const;
    QSize GetMapSize() const;

    void SetMapItemPosByProportion(bool report, double propX, double propY) override;
    void ClearHotRegionAlarm(unsigned int uiMapLSH) override;

public slots:
    // Picture, zoom and navigation.
    void MapPosChanged(double x, double y);
    void WriteMapPosToDB(double x, double y);
    void ShowOrHideOperate();
    void ControlMap();
    void ClickResizeMapBtn();
    void MapSizeChanged(int value);
    void WriteItemPosAfterZoom();

    // Hot spots.
    void WriteHotspotPosToDB(int listNumber, double x, double y);
    void DropHotspot(int groupRow, int cameraRow, int x, int y);
    void HotspotClicked(int listNumber, bool ctrl);
    void ClearHotspotAlarm() override;
    void OnClearAllHotspotAlarm();
    void on_m_pBtnAddCamera_clicked();
    void on_m_pRemoveHotspot_clicked() override;
    void on_m_pBtnModifyCamera_clicked() override;
    void OnHotspotColorChange(QColor colour);
    void OnHotspotIconChange(int icon);
    void OnHotspotNameChange(const QString& name);

    // Hot regions and search.
    void WriteHotRegionPosToDB(int iNO, double dX, double dY);
    virtual void OnClickAddHotRegion();
    void OnClickModHotRegion() override;
    void OnClickDeleteHotRegion() override;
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
    void OnGotoLinkMap() override;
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
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What the parts report, to the page's slots and to each other.
    void ConnectParts();

    std::unique_ptr<KeloUiForMac::Ui_CElectronicMapClass> m_ui;
    CEMapPageState m_state;
    std::unique_ptr<CEMapPicture> m_pPicture;
    std::unique_ptr<CEMapAlarms> m_pAlarms;
    std::unique_ptr<CEMapPopups> m_pPopups;
    std::unique_ptr<CEMapItems> m_pItems;
    std::unique_ptr<CEMapBar> m_pBar;
    std::unique_ptr<CEMapModes> m_pModes;
    std::unique_ptr<CEMapEditor> m_pEditor;
    std::unique_ptr<CEMapGroupTree> m_pTree;
};

#endif
