#include "FishEye/ViewController.h"

#include <QGridLayout>
#include <QLayoutItem>
#include <QSettings>
#include <QStringList>

#include <memory>

#include "FishEye/CutModeWidget.h"
#include "FishEye/FishEyeConfig.h"
#include "FishEye/PtzScanObject.h"
#include "FishEye/ViewBorder.h"
#include "FishEye/ViewWidget.h"

QMap<QString, ViewController::PTZ_DATA> ViewController::m_ptzData;

namespace {

using Cells = QVector<ViewController::Cell>;
constexpr tagFECCorrectType kWhole = 0;
constexpr tagFECCorrectType kPtz = MOVRA4_FEC_PTZ;
constexpr tagFECCorrectType kOffset = MOVRA4_FEC_PANORAMA_OFFSET;
constexpr tagFECCorrectType kPanorama = MOVRA4_FEC_PANORAMA;
constexpr tagFECPlaceType kWall = 1;
constexpr tagFECPlaceType kFloor = 2;
constexpr tagFECPlaceType kCeiling = 3;

ViewController::Cell At(int view, int row, int column, int rowSpan = 1, int columnSpan = 1) {
    return {view, row, column, rowSpan, columnSpan, false};
}
ViewController::Cell Floating(int view) { return {view, 0, 0, 1, 1, true}; }

// The shapes the modes share.
const Cells kOne0{At(0, 0, 0)};
const Cells kOne1{At(1, 0, 0)};
const Cells kOne2{At(2, 0, 0)};
const Cells kTwoRows{At(2, 0, 0, 1, 2), At(3, 1, 0, 1, 2)};
const Cells kFour{At(2, 0, 0), At(3, 0, 1), At(4, 1, 0), At(5, 1, 1)};
const Cells kSeven{At(2, 0, 0, 1, 3), At(3, 1, 0), At(4, 1, 1), At(5, 1, 2), At(6, 2, 0), At(7, 2, 1), At(8, 2, 2)};
const Cells kNine{At(2, 0, 0), At(3, 0, 1), At(4, 0, 2), At(5, 1, 0), At(6, 1, 1),
                  At(7, 1, 2), At(8, 2, 0), At(9, 2, 1), At(10, 2, 2)};
const Cells kFloatTwo{Floating(0), At(3, 0, 0), At(4, 1, 0)};
const Cells kFloatFour{Floating(0), At(3, 0, 0), At(4, 0, 1), At(5, 1, 0), At(6, 1, 1)};
const Cells kWholeFour{At(0, 0, 0), At(3, 0, 1), At(4, 1, 0), At(5, 1, 1)};

QVector<tagFECCorrectType> Then(tagFECCorrectType first, int ptzViews) {
    QVector<tagFECCorrectType> types{first};
    for (int i = 0; i < ptzViews; ++i) {
        types.append(kPtz);
    }
    return types;
}

}  // namespace

const QVector<ViewController::Mode>& ViewController::modes() {
    static const QVector<Mode> table{
        {"CELL_C", kCeiling, kOne0, {kWhole}},
        {"CELL_V_C", kCeiling, kOne1, {kOffset}},
        {"CELL_R_C", kCeiling, kOne2, {kPanorama}},
        {"CELL_R_2Q", kCeiling, kTwoRows, Then(kPanorama, 1)},
        {"CELL_R_4Q", kCeiling, kFour, Then(kPanorama, 3)},
        {"CELL_R_7Q", kCeiling, kSeven, Then(kPanorama, 6)},
        {"CELL_R_9Q", kCeiling, kNine, Then(kPanorama, 8)},
        {"CELL_C_2F", kCeiling, kFloatTwo, Then(kWhole, 2)},
        {"CELL_C_4F", kCeiling, kFloatFour, Then(kWhole, 4)},
        {"CELL_L_A_4Q", kCeiling, kWholeFour, Then(kWhole, 3)},
        {"CELL_C_9Q", kCeiling, kNine, Then(kWhole, 8)},
        {"WALL_C", kWall, kOne0, {kWhole}},
        {"WALL_L_R_1Q", kWall, kOne2, {kPanorama}},
        {"WALL_L_R_4Q", kWall, kFour, Then(kPanorama, 3)},
        {"WALL_L_R_9Q", kWall, kNine, Then(kPanorama, 8)},
        {"WALL_C_4F", kWall, kFloatFour, Then(kWhole, 4)},
        {"WALL_L_A_4Q", kWall, kWholeFour, Then(kWhole, 3)},
        {"WALL_C_9Q", kWall, kNine, Then(kWhole, 8)},
        {"TABLE_C", kFloor, kOne0, {kWhole}},
        {"TABLE_V_C", kFloor, kOne1, {kOffset}},
        {"TABLE_R_C", kFloor, kOne2, {kPanorama}},
        {"TABLE_R_2Q", kFloor, kTwoRows, Then(kPanorama, 1)},
        {"TABLE_R_4Q", kFloor, kFour, Then(kPanorama, 3)},
        {"TABLE_R_7Q", kFloor, kSeven, Then(kPanorama, 6)},
        {"TABLE_R_9Q", kFloor, kNine, Then(kPanorama, 8)},
        {"TABLE_C_4F", kFloor, kFloatFour, Then(kWhole, 4)},
        {"TABLE_L_A_4Q", kFloor, kWholeFour, Then(kWhole, 3)},
        {"TABLE_C_9Q", kFloor, kNine, Then(kWhole, 8)},
    };
    return table;
}

ViewController::ViewController(QWidget* parent) : QObject(parent) {
    for (int mode = 0; mode < kModeCount; ++mode) {
        const QVector<tagFECCorrectType>& types = modes()[mode].types;
        insertArrayToMap(m_modeTable, mode, types.constData(), types.size());
    }
    if (m_ptzData.isEmpty()) {
        loadPtzData();
    }
}

ViewController::~ViewController() { savePtzData(); }

void ViewController::insertArrayToMap(QMap<int, QVector<tagFECCorrectType>>& map, int mode,
                                      const tagFECCorrectType* array, int count) {
    map.insert(mode, QVector<tagFECCorrectType>(array, array + count));
}

ViewBorder* ViewController::getTargetWidget() const { return qobject_cast<ViewBorder*>(parent()); }

tagFECPlaceType ViewController::getFECPLACETYPE(int mode) {
    return mode >= 0 && mode < kModeCount ? modes()[mode].mounting : kWall;
}

QString ViewController::getFECPLACETYPEString(int mode) {
    return QString::fromLatin1(mode >= 0 && mode < kModeCount ? modes()[mode].name : "WALL_C");
}

void ViewController::clearBorder(QLayout* layout) {
    if (layout == nullptr) {
        return;
    }
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item;
    }
}

void ViewController::hideAllWidget(const QList<ViewWidget*>& views) {
    for (ViewWidget* view : views) {
        view->hide();
        view->setMinimumSize(0, 0);
        view->setMaximumSize(10000, 10000);
        view->setProperty("FLOAT", false);
        view->setProperty("isDisplay", false);
        view->dragObject()->StopPtzAutoScan();
        view->dragObject()->StopPtzDeviceScan();
    }
}

QList<ViewWidget*> ViewController::setCutMode(int mode, int mainPort, bool keep) {
    if (!keep) {
        ViewWidget::setMainPort(mainPort);
        ViewWidget::stopAllView();
    }
    ViewBorder* frame = getTargetWidget();
    QGridLayout* grid = frame != nullptr ? frame->getMainLayout() : nullptr;
    if (grid == nullptr) {
        return {};
    }
    clearBorder(grid);
    if (!keep) {
        hideAllWidget(frame->getWidgetList());
    }
    frame->setFloatView(nullptr);
    if (mode < 0 || mode >= kModeCount) {
        return {};
    }
    QList<ViewWidget*> views;
    for (const Cell& cell : modes()[mode].cells) {
        ViewWidget* view = frame->getViewWidget(static_cast<ViewBorder::FISH_WINDOW_NO>(cell.view));
        views.append(view);
        if (cell.floating) {
            view->setFixedSize(300, 300);
            view->lower();
            view->move(100, 100);
            view->setFloat(true);
            frame->setFloatView(view);
            continue;
        }
        grid->addWidget(view, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        view->show();
    }
    return views;
}

bool ViewController::setFishExpland(int mode, const QList<ViewWidget*>& views) {
    if (mode < 0 || mode >= kModeCount) {
        return false;
    }
    return EXPLAND_FUNC::expandFishEye(mode, m_modeTable, views);
}

QString ViewController::ptzDataKey(int cameraId, const QString& key) {
    return ViewWidget::viewMode() + QStringLiteral("_FISH_DATA_") + QString::number(cameraId) + QLatin1Char('/') + key;
}

void ViewController::setPTZData(int cameraId, const QString& key, const PTZ_DATA& data) {
    m_ptzData.insert(ptzDataKey(cameraId, key), data);
}

bool ViewController::getPtzDataFromConfig(int cameraId, const QString& key, PTZ_DATA& data) {
    const QString viewKey = ptzDataKey(cameraId, key);
    auto found = m_ptzData.constFind(viewKey);
    if (found != m_ptzData.constEnd()) {
        data = *found;
        return true;
    }
    found = m_ptzData.constFind(QStringLiteral("DEFAULT_FISH_DATA/") + key);
    if (found != m_ptzData.constEnd()) {
        data = *found;
        m_ptzData.insert(viewKey, data);
        return true;
    }
    data = PTZ_DATA();
    return true;
}

QString ViewController::ptzDataText(const PTZ_DATA& data) {
    return QStringList{QString::number(data.type), QString::number(data.x, 'g', 6), QString::number(data.y, 'g', 6),
                       QString::number(data.zoom, 'g', 6), QString::number(data.offset, 'g', 6)}
        .join(QLatin1Char(','));
}

ViewController::PTZ_DATA ViewController::ptzDataFromText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    PTZ_DATA data;
    if (parts.size() != 5) {
        return data;
    }
    data.type = parts[0].trimmed().toInt();
    data.x = parts[1].trimmed().toFloat();
    data.y = parts[2].trimmed().toFloat();
    data.zoom = parts[3].trimmed().toFloat();
    data.offset = parts[4].trimmed().toFloat();
    return data;
}

void ViewController::loadPtzData() {
    std::unique_ptr<QSettings> settings(getCofnigSetting());
    for (const QString& key : settings->allKeys()) {
        if (key.contains(QStringLiteral("FISH_DATA"))) {
            m_ptzData.insert(key, ptzDataFromText(FishEyeConfigText(settings->value(key))));
        }
    }
}

void ViewController::savePtzData() {
    std::unique_ptr<QSettings> settings(getCofnigSetting());
    for (auto it = m_ptzData.constBegin(); it != m_ptzData.constEnd(); ++it) {
        settings->setValue(it.key(), ptzDataText(it.value()));
    }
}

bool EXPLAND_FUNC::expandFishEye(int mode, const QMap<int, QVector<tagFECCorrectType>>& table,
                                 const QList<ViewWidget*>& views) {
    const auto found = table.constFind(mode);
    if (found == table.constEnd() || found->size() != views.size()) {
        return false;
    }
    ViewWidget::FishModuleDisable();
    ViewWidget::FishModuleEnable();
    const QString name = ViewController::getFECPLACETYPEString(mode);
    const tagFECPlaceType place = ViewController::getFECPLACETYPE(mode);
    for (int k = 0; k < views.size(); ++k) {
        ViewWidget* view = views[k];
        const tagFECCorrectType type = found->at(k);
        view->show();
        const QString key = name + QStringLiteral("__") + QString::number(k + 1);
        ViewController::PTZ_DATA data;
        ViewController::getPtzDataFromConfig(ViewWidget::cameraID(), key, data);
        view->setProperty("KEY_DATA", key);
        view->setProperty("FECCORRECTTYPE", type);
        view->setProperty("CUT_MODE", mode);
        view->setProperty("WIN_ID", k);
        view->setProperty("isDisplay", true);
        if (type != 0 && type != MOVRA4_FEC_PANORAMA && type != MOVRA4_FEC_PTZ && type != MOVRA4_FEC_PANORAMA_OFFSET) {
            continue;
        }
        if (type == 0 || type == MOVRA4_FEC_PANORAMA) {
            data = ViewController::PTZ_DATA();
        }
        view->startFishEye(type, place);
        Kelo7310::CFishEyeControllerSoft* controller = view->getFishControlSoft();
        controller->SetPTZPosition(data.x, data.y);
        controller->SetPTZZoom(data.zoom);
        controller->SetWideScanOffset(data.offset);
    }
    if (!views.isEmpty()) {
        ViewWidget* first = views.first();
        const int showMode =
            CutModeWidget::m_allConfigMap.value(QStringLiteral("DRAG_SHAP/") + name + QStringLiteral("__1")).toInt();
        first->getFishControlSoft()->getFishEyeCtrl()->FishEyeSetPTZOutLineShowMode(ViewWidget::mainPort(), showMode);
        first->setProperty("FECSHOWMODE", showMode);
        first->startExpandGraphics();
    }
    return true;
}
