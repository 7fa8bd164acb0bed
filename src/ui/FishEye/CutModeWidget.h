#ifndef KELO_UI_FISHEYE_CUTMODEWIDGET_H
#define KELO_UI_FISHEYE_CUTMODEWIDGET_H

#include <QLayout>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

#include "Movra.h"
#include "PreviewEx/FishEyePTZTypes.h"
#include "XRNetSDK.h"

class Ui_CutModeWidget;
class ViewController;
class ViewWidget;

namespace Kelo7310 {
namespace PreviewLogical {
class CFishEyePTZCtrlStream;
}
}  // namespace Kelo7310

// The side panel of the fisheye expansion window: how the camera is
// mounted, which expansion mode the views show, and the virtual PTZ part.
// It remembers per camera and kind of window the last mode of each
// mounting type; the camera's own mounting is read and written through the
// network device SDK on the GUI thread.
class CutModeWidget : public QWidget {
    Q_OBJECT

public:
    enum FISH_EYE_MODE {
        CELL_C,
        CELL_V_C,
        CELL_R_C,
        CELL_R_2Q,
        CELL_R_4Q,
        CELL_R_7Q,
        CELL_R_9Q,
        CELL_C_2F,
        CELL_C_4F,
        CELL_L_A_4Q,
        CELL_C_9Q,
        WALL_C,
        WALL_L_R_1Q,
        WALL_L_R_4Q,
        WALL_L_R_9Q,
        WALL_C_4F,
        WALL_L_A_4Q,
        WALL_C_9Q,
        TABLE_C,
        TABLE_V_C,
        TABLE_R_C,
        TABLE_R_2Q,
        TABLE_R_4Q,
        TABLE_R_7Q,
        TABLE_R_9Q,
        TABLE_C_4F,
        TABLE_L_A_4Q,
        TABLE_C_9Q
    };
    static constexpr tagFECPlaceType kWall = 1;
    static constexpr tagFECPlaceType kFloor = 2;
    static constexpr tagFECPlaceType kCeiling = 3;

    // The settings file as text, loaded once per run (the drag handlers and
    // the outline modes are read from it).
    static QMap<QString, QString> m_allConfigMap;

    explicit CutModeWidget(QWidget* parent);
    ~CutModeWidget() override;

    void initCurrentValueFromConfig(int mainPort, int loginId, unsigned cameraKey, unsigned channelNo);
    void saveCurrentValueFromConfig();
    void setViewController(ViewController* controller) { m_pViewController = controller; }
    ViewController* viewController() const { return m_pViewController; }
    void setViewWidget(ViewWidget* view);
    ViewWidget* viewWidget() const { return m_pViewWidget; }
    void getCurrentMode(tagFECPlaceType& type, FISH_EYE_MODE& mode) const;
    void setCheckedBtn(tagFECPlaceType type, int mode);
    void setCameraFishEyeMode(int loginId, int type);
    int getFishEyeCfg(int loginId);
    void syncViewWidgetInfo(bool notPtzView);
    void playBackUi();
    void initPtzCameraInfo();
    void initPatrol();
    void AddPTZPreset(const Kelo7310::PreviewLogical::FishEyePresetInfo& preset);
    // Rewrites a path in the camera without one point; false when the
    // camera refused a command on the way.
    bool RemovePatrolPath(unsigned point, unsigned path);
    bool EditPatrolToCurDevice(unsigned path, unsigned point,
                               const Kelo7310::PreviewLogical::FishEyeCruisePtInfo& info);
    Q_INVOKABLE std::vector<Kelo7310::PreviewLogical::FishEyeCruisePtInfo> getCurPtzInfoFromUi() const;
    const QMap<unsigned, std::vector<Kelo7310::PreviewLogical::FishEyeCruisePtInfo>>& patrolPaths() const {
        return m_cruisePaths;
    }
    ViewWidget* patrolView() const { return m_pScanView; }
    // The caption of a preset number's row and of a patrol point's row.
    static QString presetCaption(unsigned presetNo);
    static QString pointCaption(const Kelo7310::PreviewLogical::FishEyeCruisePtInfo& point);
    Ui_CutModeWidget* form() const { return m_pUi; }

    // Mounting codes of the camera's record and the panel's types.
    static tagFECPlaceType placeTypeOfCode(int code);
    static BYTE codeOfPlaceType(int type);
    // The remembered-mode key of a mounting type: "<kind>_<camera>_HISTORY/...".
    QString historyKey(tagFECPlaceType type) const;
    // The range of modes a mounting type offers.
    static int firstMode(tagFECPlaceType type);
    static int lastMode(tagFECPlaceType type);

    template <class T>
    static QList<T> getLayoutCells(const QLayout* layout) {
        QList<T> cells;
        if (layout == nullptr) {
            return cells;
        }
        for (int i = layout->count() - 1; i >= 0; --i) {
            if (T cell = qobject_cast<T>(layout->itemAt(i)->widget())) {
                cells.append(cell);
            }
        }
        return cells;
    }

signals:
    void signalCutChanged(int type, int mode);

public slots:
    void onModeChanged();
    void onCutChanged();
    void onModeWidgetExpland();
    void onAutoScan();
    void onSliderMoved(int value);
    void onPtzCurBoxIndexChange(int index);
    void onCallPreset(int row);
    void onCallPreset();
    void OnSignalSetPreset();
    void onRemovePreset(int row);
    void AddPatrolPath();
    void onRemovePresetFromCur(int row);
    void onEditPtzPointCur();
    void onEditPresetFromCur(int indexValuePreset, int dwell);
    void onUpdatePresetToCurComboBox();
    void onPresetPtzCurUpdate();
    void onPtzCurScan();

private:
    void initButtonGroup(QLayout* layout);
    void initButtonProperty();
    void SetBtnTip();
    void initFishPtzControl();
    // Applies the mode to the views; "play" afterwards.
    QList<ViewWidget*> applyLayout(int mode);
    // Reads the camera's record; false with the SDK's error when refused.
    bool readFishEyeCfg(int loginId, NET_DVR_PREVIEW_DISPLAYCFG& cfg, unsigned& error) const;
    void reportSdkError(const QString& text, unsigned error);
    QLayout* gridOfType(tagFECPlaceType type) const;
    // The selected view when it is a PTZ view with a scan object.
    ViewWidget* selectedPtzView() const;
    // Moves the selected view to a preset (no check of its type: the
    // controller refuses views that are not PTZ views).
    void applyToSelected(const Kelo7310::PreviewLogical::FishEyePresetInfo& preset);
    // After a refused patrol change: the SDK's error, then the camera's
    // paths read again so that the table shows what the camera keeps.
    void reportPatrolRefusal(unsigned error);
    int pageOfType(tagFECPlaceType type) const;

    Kelo7310::PreviewLogical::CFishEyePTZCtrlStream* m_pPtzCtrl = nullptr;
    tagFECPlaceType m_placeType = kCeiling;
    FISH_EYE_MODE m_mode = CELL_C;
    Ui_CutModeWidget* m_pUi = nullptr;
    ViewController* m_pViewController = nullptr;
    int m_mainPort = -1;
    int m_loginId = -1;
    unsigned m_cameraKey = 0;
    ViewWidget* m_pViewWidget = nullptr;
    QMap<unsigned, std::vector<Kelo7310::PreviewLogical::FishEyeCruisePtInfo>> m_cruisePaths;
    ViewWidget* m_pScanView = nullptr;
};

#endif
