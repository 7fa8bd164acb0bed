#ifndef KELO_UI_ELECTRONICMAP_CEMAPPICTURE_H
#define KELO_UI_ELECTRONICMAP_CEMAPPICTURE_H

#include <QObject>
#include <QPersistentModelIndex>
#include <QSize>
#include <QString>

#include "ResourceModel/EmapRecords.h"

struct CEMapPageState;
class CEMapNode;
class CEMapRect;
class CWidgetTimer;
class EmapModel;
class QEvent;
class QGraphicsScene;

namespace KeloUiForMac {
class Ui_CElectronicMapClass;
}

// The shown map's picture in the page's large view: its scale from the
// slider, the zoom buttons and the wheel, its position from a drag, the pad
// and the navigation view's rectangle, and the navigation view that follows
// both. The scale and position are written for the shown group; after a
// zoom the items' new places are due once the zoom settles (ZoomSaveDue).
// GUI thread only.
class CEMapPicture : public QObject {
    Q_OBJECT

public:
    CEMapPicture(KeloUiForMac::Ui_CElectronicMapClass& form, const CEMapPageState& state, EmapModel* model,
                 QObject* parent);
    ~CEMapPicture() override;

    QGraphicsScene* MapScene() const { return m_pMapScene; }
    CEMapNode* MapNode() const { return m_pMapNode; }
    CEMapNode* NavNode() const { return m_pNavNode; }
    CEMapRect* NavRect() const { return m_pNavRect; }
    double Zoom() const { return m_dZoomRatio; }
    double ProportionX() const { return m_dMapPosPropX; }
    double ProportionY() const { return m_dMapPosPropY; }
    QSize MapSize() const { return QSize(m_nMapWidth, m_nMapHeight); }

    // The zoom whose items' places still wait for the zoom to settle, and
    // the group they are of.
    bool ZoomSavePending() const;
    QModelIndex ZoomSaveGroup() const { return m_zoomSaveGroup; }
    void StopZoomSave();

    int LoadMapPicture(tagEmapInfo* info);
    void ResizeMap();
    void SetMapItemPos(bool report, double x, double y);
    void SetMapItemPosByProportion(bool report, double propX, double propY);

    void MapPosChanged(double x, double y);
    void WriteMapPosToDB(double x, double y);
    void ShowOrHideOperate();
    // One step of the pad's button or the zoom button that was pressed.
    void Pan(const QObject* button);
    void ZoomByButton(const QObject* button);
    void MapSizeChanged(int value);

signals:
    void ZoomSaveDue();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ResizeMapFrame();
    void PlaceHideShowButton();

    KeloUiForMac::Ui_CElectronicMapClass& m_form;
    const CEMapPageState& m_state;
    EmapModel* m_pModel = nullptr;
    QGraphicsScene* m_pMapScene = nullptr;
    CEMapNode* m_pMapNode = nullptr;
    QGraphicsScene* m_pNavScene = nullptr;
    CEMapNode* m_pNavNode = nullptr;
    CEMapRect* m_pNavRect = nullptr;
    int m_nMapWidth = 0;
    int m_nMapHeight = 0;
    double m_dZoomRatio = 1.0;
    // Restarted by every zoom, so a slider drag ends in one batch.
    CWidgetTimer* m_pZoomSaveTimer = nullptr;
    // The group whose items that batch writes.
    QPersistentModelIndex m_zoomSaveGroup;
    int m_nSliderRange = 90;
    double m_dMapPosPropX = 0;
    double m_dMapPosPropY = 0;
    int m_nNavWidth = 206;
    int m_nNavHeight = 170;
    QString m_strMapFilePath;
    bool m_bNavigationShown = true;
};

#endif
