/*
 * Holds the page's decisions as functions of their arguments; PictureReadable also looks at the
 * disk. For the bar, BottomStateFor picks a state and EditButtonsFor turns a state into button
 * flags. ZoomForSlider and SliderAfterButton work in slider steps of 10, each worth 0.2 of zoom.
 * PlaceAxis and PositionByProportion agree on centring a picture that fits its view.
 */
#include "ElectronicMap/CEMapPageRules.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSize>
#include <QStringList>

#include <algorithm>

namespace {

const int kEMapNewItemLeft = 45;
const int kEMapNewItemUp = 50;

}  // namespace

// Later checks override earlier ones: a camera with a hot spot, three selected hot spots and kind
// 1 ends as HotRegionSelected. On the map page a negative item type gives -1 whatever the kind.
int CEMapPageRules::BottomStateFor(const BottomInputs& inputs) {
    if (inputs.addMapPageShown) {
        return inputs.warnTextShown ? MapFileMissing : AllDisabled;
    }
    if (inputs.currentItemType < 0) {
        return -1;
    }
    int state = AllDisabled;
    if (inputs.currentItemType == kGroupItem || inputs.currentItemType == kMapItem) {
        state = GroupSelected;
    } else if (inputs.currentItemType == kCameraItem) {
        state = CameraSelected;
        if (inputs.currentCameraHasHotspot) {
            state = HotspotSelected;
        }
        if (inputs.selectedHotspots > 1) {
            state = HotspotsMultiSelected;
        }
    }
    if (inputs.kind == 2) {
        state = HotRegionsMultiSelected;
    } else if (inputs.kind == 1) {
        state = HotRegionSelected;
    }
    return state;
}

// The two hot region states leave ModMap, RemMap and AddCam as they were in `before`. The enum
// fixes the array order that callers must use.
std::array<bool, 8> CEMapPageRules::EditButtonsFor(State state, const std::array<bool, 8>& before) {
    enum { ModMap, RemMap, AddCam, ModCam, RemCam, AddReg, ModReg, RemReg };
    std::array<bool, 8> on = before;
    auto all = [&on](bool value) { on.fill(value); };
    switch (state) {
        case AllDisabled:
            all(false);
            break;
        case GroupSelected:
        case CameraSelected:
            all(true);
            on[ModCam] = on[RemCam] = on[ModReg] = on[RemReg] = false;
            break;
        case MapFileMissing:
            all(false);
            on[ModMap] = on[RemMap] = true;
            break;
        case HotspotSelected:
            all(true);
            on[ModReg] = on[RemReg] = false;
            break;
        case HotspotsMultiSelected:
            all(true);
            on[ModCam] = on[ModReg] = on[RemReg] = false;
            break;
        case HotRegionSelected:
            on[AddReg] = on[RemReg] = on[ModReg] = true;
            on[ModCam] = on[RemCam] = false;
            break;
        case HotRegionsMultiSelected:
            on[AddReg] = on[RemReg] = true;
            on[ModReg] = on[ModCam] = on[RemCam] = false;
            break;
    }
    return on;
}

// The integer division drops the last digit: 47 gives 4 * 0.2 = 0.8.
double CEMapPageRules::ZoomForSlider(int value) { return (value / 10) * 0.2; }

// Zoom 0.2 gives sliderMinimum and 2.0 gives sliderMinimum + sliderRange; values between are
// truncated.
int CEMapPageRules::SliderForZoom(double zoom, int sliderMinimum, int sliderRange) {
    return static_cast<int>(sliderMinimum + sliderRange * ((zoom - 0.2) / 1.8));
}

// Between steps, shrinking only rounds down: 47 goes to 40, as 50 does, while enlarging 47 gives
// 57 and then 50. The clamp keeps 10 to 100.
int CEMapPageRules::SliderAfterButton(int value, bool enlarge) {
    int next = value;
    if (enlarge) {
        next = value + 10;
    } else if (value % 10 == 0) {
        next = value - 10;
    }
    next = std::min(std::max(next, 10), 100);
    return next / 10 * 10;
}

int CEMapPageRules::WheelStep(const QPoint& angleDelta) {
    const int delta = angleDelta.y();
    if (delta == 0) {
        return 0;
    }
    return delta >= 120 ? 1 : -1;
}

// A picture of 1000 in a view of 400 may move from -600 to 0, and a navSize of 200 shrinks to 80.
// One of 300 is pinned at 50 and keeps the full navSize.
CEMapPageRules::AxisPlacement CEMapPageRules::PlaceAxis(double scaledSize, int viewSize, int navSize) {
    AxisPlacement placement;
    if (scaledSize > viewSize) {
        placement.minimum = static_cast<int>(viewSize - scaledSize);
        placement.maximum = 0;
        placement.navSize = static_cast<double>(viewSize) * navSize / scaledSize;
    } else {
        placement.minimum = placement.maximum = static_cast<int>((viewSize - scaledSize) * 0.5);
        placement.navSize = navSize;
    }
    return placement;
}

double CEMapPageRules::PositionByProportion(double scaledSize, int viewSize, double proportion) {
    if (viewSize >= scaledSize) {
        return (viewSize - scaledSize) * 0.5;
    }
    return -scaledSize * proportion;
}

// With a view 800 wide, the map at x -100 and zoom 2, x is (400 + 100) / 2 - 45 = 205. A zoom of 0
// or less counts as 1.
QPoint CEMapPageRules::NewItemPoint(int viewWidth, int viewHeight, const QPointF& mapPos, double zoom) {
    const double scale = zoom > 0 ? zoom : 1.0;
    return QPoint(static_cast<int>((viewWidth / 2 - mapPos.x()) / scale - kEMapNewItemLeft),
                  static_cast<int>((viewHeight / 2 - mapPos.y()) / scale - kEMapNewItemUp));
}

QPoint CEMapPageRules::GetShowPos(const QPointF& corner, int itemWidth, int itemHeight, int iDlgWidth, int iDlgHeight,
                                  const QList<QRect>& screens) {
    QRect screen;
    for (const QRect& candidate : screens) {
        if (candidate.contains(corner.toPoint())) {
            screen = candidate;
            break;
        }
    }
    if (screen.isNull() && !screens.isEmpty()) {
        screen = screens.first();
    }
    const double right = screen.x() + screen.width();
    const double bottom = screen.y() + screen.height();
    // On a screen ending at 1920, with a dialog 400 and an item 30 wide, x 1520 stays, while 1600
    // flips left to 1600 - 30 - 400 = 1170.
    const double x = corner.x() <= right - iDlgWidth ? corner.x() : corner.x() - itemWidth - iDlgWidth;
    const double y = corner.y() <= bottom - iDlgHeight ? corner.y() : corner.y() + itemHeight - iDlgHeight;
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

// The pieces may occur in any order but must match in case. Doubled spaces and an empty search
// give empty pieces, which every name contains.
bool CEMapPageRules::MatchesKeywords(const QString& search, const QString& name) {
    const QStringList pieces = search.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (const QString& piece : pieces) {
        if (!name.contains(piece, Qt::CaseSensitive)) {
            return false;
        }
    }
    return true;
}

bool CEMapPageRules::PictureReadable(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return false;
    }
    // A file that is there but holds no picture would give a 0 x 0 map and
    // proportions of 0 / 0; it is shown like a missing one.
    QImageReader reader(path);
    const QSize size = reader.size();
    return reader.canRead() && size.width() > 0 && size.height() > 0;
}

// Goes up one level only, so it relies on groups being top rows with their maps and cameras
// directly below.
QModelIndex CEMapPageRules::GroupOf(const QModelIndex& row) {
    if (!row.isValid()) {
        return QModelIndex();
    }
    return row.parent().isValid() ? row.parent() : row;
}
