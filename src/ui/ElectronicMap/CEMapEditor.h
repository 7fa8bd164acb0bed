#ifndef KELO_UI_ELECTRONICMAP_CEMAPEDITOR_H
#define KELO_UI_ELECTRONICMAP_CEMAPEDITOR_H

#include <QColor>
#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QString>

struct CEMapPageState;
class CEMapItems;
class CEMapPicture;
class CEMapPreviewMgr;
class EmapModel;
class QWidget;

namespace Kelo7310 {
class CEmapMgr;
class CGroupMgr;
}  // namespace Kelo7310

namespace KeloUiForMac {
class Ui_CElectronicMapClass;
}

// The edit mode's changes: maps added, changed and removed, hot spots and
// hot regions added by dialog or drop, changed (with a live look while the
// dialog is open) and removed, and the places of moved or zoomed items.
// Every change checks the e-map right; one that changed the map asks for it
// to be shown again (MapChanged) and for the tree row to be taken up
// (GroupChosen). GUI thread only.
class CEMapEditor : public QObject {
    Q_OBJECT

public:
    // The dialogs open over `page`.
    CEMapEditor(QWidget* page, KeloUiForMac::Ui_CElectronicMapClass& form, CEMapPageState& state, EmapModel* model,
                CEMapPicture& picture, CEMapItems& items, CEMapPreviewMgr* previews, Kelo7310::CGroupMgr* groups,
                Kelo7310::CEmapMgr* maps, QObject* parent);
    ~CEMapEditor() override;

    void AddMap();
    void ModifyMap();
    void RemoveMap();

    void AddHotspot();
    void ModifyHotspot();
    void RemoveHotspots();
    void DropHotspot(int groupRow, int cameraRow, int x, int y);
    void WriteHotspotPos(int listNumber, double x, double y);
    void SetHotspotColour(const QColor& colour);
    void SetHotspotIcon(int icon);
    void SetHotspotName(const QString& name);

    void AddHotRegion();
    void ModifyHotRegion();
    void DeleteHotRegions();
    void WriteHotRegionPos(int iNO, double dX, double dY);
    void SetHotRegionName(const QString& name);
    void SetHotRegionColour(const QColor& colour);
    void SetHotRegionIcon(int icon);

    // After a zoom every hot spot and hot region sits elsewhere on the
    // picture: their positions are written together, under one check of the
    // e-map right and in one transaction.
    void WriteItemPosAfterZoom();

signals:
    void MapChanged();
    void GroupChosen(const QModelIndex& index);
    void BottomOutdated(int kind);

private:
    // The map shown again with its items placed anew, the picture kept.
    void ShowItemsAgain();
    QPoint NewItemPoint() const;
    QPoint DialogPos(int dialogWidth, int dialogHeight, bool hotspot) const;
    // Removes the shown map's hot region that leads to the map.
    bool RemoveHotRegionTo(unsigned int targetMapKey);

    QWidget* m_pPage = nullptr;
    KeloUiForMac::Ui_CElectronicMapClass& m_form;
    CEMapPageState& m_state;
    EmapModel* m_pModel = nullptr;
    CEMapPicture& m_picture;
    CEMapItems& m_items;
    CEMapPreviewMgr* m_pPreviews = nullptr;
    Kelo7310::CGroupMgr* m_pGroups = nullptr;
    Kelo7310::CEmapMgr* m_pMaps = nullptr;
};

#endif
