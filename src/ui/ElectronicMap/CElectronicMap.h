#ifndef KELO_UI_ELECTRONICMAP_CELECTRONICMAP_H
#define KELO_UI_ELECTRONICMAP_CELECTRONICMAP_H

#include <QColor>
#include <QPointer>
#include <QString>

#include "CBaseFrame.h"

class CCameraNode;
class CEMapAlarm;
class CEMapStreamAlarm;
class CHotRegionNode;

// The e-map page: the maps, their hot spots and the alarms on them. So far
// it shows its tab name, routes the alarms to the map items and answers the
// items and dialogs that call it; the map views come later.
class CElectronicMap : public CBaseFrame {
    Q_OBJECT

public:
    explicit CElectronicMap(QWidget* parent = nullptr);
    ~CElectronicMap() override;

    int GetType() override;

    CEMapStreamAlarm* GetStreamAlarm() const { return m_pStreamAlarm; }

    // Forgets the alarm texts of the group whose map has the key.
    void ClearHotRegionAlarm(unsigned int mapKey);
    // Where the large view's map picture stands, as proportions of the map.
    void SetMapItemPosByProportion(bool report, double x, double y);
    double GetProportionX() const { return m_dProportionX; }
    double GetProportionY() const { return m_dProportionY; }

    // The items that the hot-spot and hot-region dialogs preview on.
    void SetSelectedHotspot(CCameraNode* node);
    void SetSelectedHotRegion(CHotRegionNode* node);

public slots:
    virtual void OnClickModHotRegion();
    virtual void OnClickDeleteHotRegion();
    virtual void OnGotoLinkMap();
    void OnHotspotNameChange(const QString& name);
    void OnHotspotColorChange(QColor colour);
    void OnHotRegionNameChange(const QString& name);
    void OnHotRegionColorChange(QColor colour);
    // A pop-up's snapshot, as the notice with the picture.
    void ShowSnapshotWndInfo(QString path);

private:
    CEMapAlarm* m_pAlarm = nullptr;
    CEMapStreamAlarm* m_pStreamAlarm = nullptr;
    double m_dProportionX = 0;
    double m_dProportionY = 0;
    QPointer<CCameraNode> m_pSelectedHotspot;
    QPointer<CHotRegionNode> m_pSelectedHotRegion;
};

#endif
