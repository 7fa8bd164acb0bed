#ifndef KELO_UI_FISHEYE_VIEWWIDGET_H
#define KELO_UI_FISHEYE_VIEWWIDGET_H

#include <QList>
#include <QString>
#include <QWidget>

#include "Movra.h"
#include "PreviewEx/CFishEyeControllerSoft.h"

class QMouseEvent;
class QWheelEvent;
class CutModeWidget;
class CWidgetTimer;
class PtzScanObject;
class Ui_ViewWidget;
class ViewBorder;

// One dewarped view of the fisheye expansion window: a sub-port of the
// window's decoder port drawn by the player library into "showWidget".
// The view paints only its frame (normal, selected, floating) and shows the
// outlines of the PTZ views on the round picture for a while.
//
// The class-wide values are plain statics shared by the window's classes;
// only one expansion window exists at a time and everything runs on the GUI
// thread, so nothing locks.
class ViewWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kOutlineMs = 5000;
    static constexpr unsigned kNoSubPort = 0xFFFF;

    explicit ViewWidget(QWidget* parent);
    ~ViewWidget() override;

    void startFishEye(tagFECCorrectType type, tagFECPlaceType place);
    void stopFishEye();
    Kelo7310::CFishEyeControllerSoft* getFishController() { return m_pController; }
    Kelo7310::CFishEyeControllerSoft* getFishControlSoft() { return m_pController; }
    void setFloat(bool floating);
    void setViewBorder(ViewBorder* border) { m_pBorder = border; }
    ViewBorder* viewBorder() const { return m_pBorder; }
    void setSubPort(unsigned subPort) { m_subPort = subPort; }
    unsigned nSubPort() const { return m_subPort; }
    PtzScanObject* dragObject() const { return m_pScanObject; }
    void startExpandGraphics();
    void initPtzData();
    tagFECCorrectType correctType() const { return m_correctType; }
    tagFECPlaceType placeType() const { return m_placeType; }
    bool outlinesShown() const;
    QWidget* showWidget() const;
    int number() const { return objectName().toInt(); }
    // Views 3 to 11 are PTZ views; 0 to 2 show the picture or a panorama
    // and drag by their configured handlers.
    bool isPtzSlot() const { return number() >= 3; }
    // One wheel step: 0.05 of zoom up (delta >= 0) or down, within 0..1.
    void updateZoom(int delta);

    static void setMainPort(int port) { m_mainPort = port; }
    static int mainPort() { return m_mainPort; }
    static void setCameraID(int id) { m_cameraID = id; }
    static int cameraID() { return m_cameraID; }
    static void setChannel(unsigned channel) { m_channel = channel; }
    static unsigned channelNo() { return m_channel; }
    static void setSelected(int view);
    static int selected() { return m_selected; }
    static void setViewMode(const QString& mode) { m_viewMode = mode; }
    static QString viewMode() { return m_viewMode; }
    static void setCutModeWidget(CutModeWidget* panel) { m_pCutModeWidget = panel; }
    static CutModeWidget* cutModeWidget() { return m_pCutModeWidget; }
    static QList<ViewWidget*>& viewList() { return m_viewList; }
    static bool FishModuleEnable();
    static bool FishModuleDisable();
    static bool removeFishModule() { return FishModuleDisable(); }
    static void stopAllView();
    static void startAllView();

public slots:
    void onExpandGraphicsTimeout();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Double-click: one view fills the frame; again, the mode's layout.
    void enlargeOrRestore();

    Kelo7310::CFishEyeControllerSoft* m_pController = nullptr;
    tagFECCorrectType m_correctType = 0;
    tagFECPlaceType m_placeType = 0;
    Ui_ViewWidget* m_pUi = nullptr;
    ViewBorder* m_pBorder = nullptr;
    unsigned m_subPort = kNoSubPort;
    PtzScanObject* m_pScanObject = nullptr;
    CWidgetTimer* m_pOutlineTimer = nullptr;

    static int m_mainPort;
    static int m_cameraID;
    static int m_selected;
    static unsigned m_channel;
    static QList<ViewWidget*> m_viewList;
    static QString m_viewMode;
    static CutModeWidget* m_pCutModeWidget;
};

// The drag behaviours of the views. An expansion view (0 to 2) runs the
// handlers its "DRAG_MODE/<view key>" setting names, in order; the PTZ views
// pan themselves.
namespace DRAG_NM {

using DragFunc = void (*)(ViewWidget*, QMouseEvent*);

void doDragFunc(ViewWidget* view, QMouseEvent* event);
// The press handler of a name for a press, its move handler for a move;
// null for other events and unknown names.
DragFunc getDragFunc(const QString& name, QMouseEvent* event);

void CPreviewFishEyeDelegate_press(ViewWidget* view, QMouseEvent* event);
void CPreviewFishEyeDelegate_move(ViewWidget* view, QMouseEvent* event);
void CPreview180PanoramaWnd_press(ViewWidget* view, QMouseEvent* event);
void CPreview180PanoramaWnd_move(ViewWidget* view, QMouseEvent* event);
void CPreviewPanoramaPtzWnd_press(ViewWidget* view, QMouseEvent* event);
void CPreviewPanoramaPtzWnd_move(ViewWidget* view, QMouseEvent* event);
void CPreviewFishEyePanoramaDelegate_press(ViewWidget* view, QMouseEvent* event);
void CPreviewFishEyePanoramaDelegate_move(ViewWidget* view, QMouseEvent* event);

void dragPTZPress(ViewWidget* view, QMouseEvent* event);
void dragPTZMove(ViewWidget* view, QMouseEvent* event);
// Keeps the view's centre, zoom and offset in the stored PTZ data.
void updatePtzData(ViewWidget* view);
// Shows the PTZ outlines on the first displayed view 0 or 2.
void toShowExpandRect();

}  // namespace DRAG_NM

#endif
