#ifndef KELO_UI_ELECTRONICMAP_CEMAPPAGERULES_H
#define KELO_UI_ELECTRONICMAP_CEMAPPAGERULES_H

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <array>

// What the e-map page decides, as plain functions of their inputs: the
// bar's state and its edit buttons, the zoom steps, where the picture and
// new items go, where a dialog beside an item opens, and the search's
// keyword rule. The page is one of these, so its callers name them through
// it; nothing here touches a widget.
class CEMapPageRules {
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
    // The group of a tree row: the row itself at the top, its parent below.
    static QModelIndex GroupOf(const QModelIndex& row);
    // Whether the picture at the path can be shown: present and readable.
    static bool PictureReadable(const QString& path);
};

#endif
