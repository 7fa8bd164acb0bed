#ifndef KELO_UI_ELECTRONICMAP_IEMAPITEMPAGE_H
#define KELO_UI_ELECTRONICMAP_IEMAPITEMPAGE_H

// What a hot spot, a hot region or the navigation rectangle asks of the
// page it is given (SetSlotObject), under the page's own slot names. The
// e-map page implements it, so that the items stand below the page and
// reach it without its header.
class IEMapItemPage {
public:
    // Hot spots.
    virtual void ClearHotspotAlarm() = 0;
    virtual void on_m_pRemoveHotspot_clicked() = 0;
    virtual void on_m_pBtnModifyCamera_clicked() = 0;
    // Hot regions.
    virtual void OnClickModHotRegion() = 0;
    virtual void OnClickDeleteHotRegion() = 0;
    virtual void OnGotoLinkMap() = 0;
    virtual void ClearHotRegionAlarm(unsigned int uiMapLSH) = 0;
    // The navigation rectangle, dragged to a share of the map.
    virtual void SetMapItemPosByProportion(bool report, double propX, double propY) = 0;

protected:
    ~IEMapItemPage() = default;
};

#endif
