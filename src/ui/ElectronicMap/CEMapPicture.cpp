/*
 * Keeps the large map view and the small navigation view in step through one scale and one pair of
 * position proportions. Wheel, zoom buttons and slider all end in the slider's valueChanged, which
 * sets the scale and runs ResizeMap; that works out the move range, the navigation rectangle's
 * size and the position again. A move reported by the map node comes back through MapPosChanged,
 * which refreshes the proportions and the rectangle, while a drag of the rectangle goes the other
 * way through SetMapItemPosByProportion. The picture's size is 0 by 0 until LoadMapPicture has
 * read one.
 */
#include "ElectronicMap/CEMapPicture.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "ElectronicMap/CEMapNode.h"
#include "ElectronicMap/CEMapPageRules.h"
#include "ElectronicMap/CEMapPageState.h"
#include "ElectronicMap/CEMapRect.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/EmapModel.h"
#include "ui_CElectronicMapClass.h"

namespace {

const char* const kEMapPictureFile = "src/ui/ElectronicMap";
// In scene units, so one press moves the picture equally far at any scale.
const int kEMapPanStep = 10;
// As long as an item waits after its own move before writing it.
const int kEMapZoomSaveDelayMs = 500;

}  // namespace

// The form and the state are held by reference and must outlive this object. Each scene is a child
// of its view and addItem hands the nodes to the scenes, so nothing here deletes them.
CEMapPicture::CEMapPicture(KeloUiForMac::Ui_CElectronicMapClass& form, const CEMapPageState& state, EmapModel* model,
                           QObject* parent)
    : QObject(parent), m_form(form), m_state(state), m_pModel(model) {
    // The navigation view's minimum size, not its present one, is what ResizeMap gives PlaceAxis
    // for the rectangle's size.
    m_nNavWidth = m_form.m_pViewNavigationMap->minimumWidth();
    m_nNavHeight = m_form.m_pViewNavigationMap->minimumHeight();
    m_pMapScene = new QGraphicsScene(m_form.m_pViewMap);
    m_form.m_pViewMap->setScene(m_pMapScene);
    m_pNavScene = new QGraphicsScene(m_form.m_pViewNavigationMap);
    m_form.m_pViewNavigationMap->setScene(m_pNavScene);

    // Both nodes exist from the start with an empty pixmap; a load only swaps the pixmap, so the
    // connections made below stay valid for every map.
    QPixmap empty;
    m_pMapNode = new CEMapNode(empty, nullptr);
    m_pMapScene->addItem(m_pMapNode);
    m_pNavNode = new CEMapNode(empty, nullptr);
    m_pNavNode->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_pNavScene->addItem(m_pNavNode);
    // Leaves 2 pixels free on each side: a view of 206 by 170 gives a scene of 202 by 166, the
    // size LoadMapPicture scales the small picture to.
    m_pNavScene->setSceneRect(2, 2, m_form.m_pViewNavigationMap->width() - 4,
                              m_form.m_pViewNavigationMap->height() - 4);
    m_pNavRect = new CEMapRect(m_pNavNode);
    // A drag arrives as proportions, which are stored, so a later zoom keeps the place that was
    // dragged to.
    connect(m_pNavRect, &CEMapRect::Dragged, this,
            [this](double propX, double propY) { SetMapItemPosByProportion(false, propX, propY); });
    for (QGraphicsView* view : {m_form.m_pViewMap, m_form.m_pViewNavigationMap}) {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // The wheel filter sits on the viewport, because a scroll area receives its mouse and wheel
    // events there and not on the view itself.
    m_form.m_pFrameMap->installEventFilter(this);
    m_form.m_pViewMap->viewport()->installEventFilter(this);

    QSlider* slider = m_form.m_pSliderMapSize;
    slider->setRange(10, 100);
    // Read after setRange, so it is 100 - 10 = 90 whatever range the form was drawn with.
    m_nSliderRange = slider->maximum() - slider->minimum();

    for (QPushButton* pad :
         {static_cast<QPushButton*>(m_form.m_pBtnMapLeft), static_cast<QPushButton*>(m_form.m_pBtnMapRight),
          static_cast<QPushButton*>(m_form.m_pBtnMapUp), static_cast<QPushButton*>(m_form.m_pBtnMapDown)}) {
        connect(pad, &QPushButton::clicked, this, [this, pad] { Pan(pad); });
    }
    for (QPushButton* button :
         {static_cast<QPushButton*>(m_form.m_pBtnMapEnlarge), static_cast<QPushButton*>(m_form.m_pBtnMapReduce)}) {
        connect(button, &QPushButton::clicked, this, [this, button] { ZoomByButton(button); });
    }
    connect(slider, &QSlider::valueChanged, this, &CEMapPicture::MapSizeChanged);
    m_pZoomSaveTimer = CTimerFactory::Create(this);
    connect(m_pZoomSaveTimer, &CWidgetTimer::SignalTimeout, this, &CEMapPicture::ZoomSaveDue);
    connect(m_form.m_pBtnHideShow, &QToolButton::clicked, this, &CEMapPicture::ShowOrHideOperate);
    connect(m_pMapNode, &CEMapNode::PosChanged, this, &CEMapPicture::MapPosChanged);
    connect(m_pMapNode, &CEMapNode::WriteMapPosToDB, this, &CEMapPicture::WriteMapPosToDB);
}

CEMapPicture::~CEMapPicture() = default;

bool CEMapPicture::ZoomSavePending() const { return m_pZoomSaveTimer->IsActive(); }

// Drops the waiting save without emitting ZoomSaveDue. The group of the last zoom stays set, so
// ZoomSaveGroup only tells something while ZoomSavePending is true.
void CEMapPicture::StopZoomSave() { m_pZoomSaveTimer->Stop(); }

bool CEMapPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_form.m_pFrameMap && event->type() == QEvent::Resize) {
        ResizeMapFrame();
        // False lets the frame go on to handle its own resize.
        return false;
    }
    if (watched == m_form.m_pViewMap->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const int step = CEMapPageRules::WheelStep(wheel->angleDelta());
        if (step != 0) {
            QSlider* slider = m_form.m_pSliderMapSize;
            // The slider clamps the value to its range and emits valueChanged only on a real
            // change, so a wheel step at either end does nothing.
            slider->setValue(CEMapPageRules::SliderAfterButton(slider->value(), step > 0));
        }
        // Consumed even when the step is 0, so the graphics view never gets the wheel for
        // scrolling.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Returns -1 only for a null record. A picture that cannot be read still returns 0 and leaves a
// null pixmap with a size of 0 by 0.
int CEMapPicture::LoadMapPicture(tagEmapInfo* info) {
    if (info == nullptr) {
        return -1;
    }
    m_strMapFilePath = qKelo7310::ConvertToUnicode(info->szPicPath, false);
    // QPixmap keeps pictures loaded by path in an application-wide cache; emptying it makes the
    // file be read again, at the cost of all other entries.
    QPixmapCache::clear();
    const QPixmap picture(m_strMapFilePath);
    m_nMapWidth = picture.width();
    m_nMapHeight = picture.height();
    m_pMapNode->SetMapOriginalSize(m_nMapWidth, m_nMapHeight);
    m_pMapNode->setPixmap(picture);
    m_pMapNode->setTransformationMode(Qt::SmoothTransformation);

    const QRectF navRect = m_pNavScene->sceneRect();
    // A null pixmap is passed on as it is, since scaling one only logs a warning.
    m_pNavNode->setPixmap(picture.isNull()
                              ? picture
                              : picture.scaled(static_cast<int>(navRect.width()), static_cast<int>(navRect.height()),
                                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_pNavNode->SetMapOriginalSize(m_form.m_pViewNavigationMap->width(), m_form.m_pViewNavigationMap->height());

    // The floor of 0.2 keeps a stored scale of 0 from shrinking the picture to nothing.
    m_dZoomRatio = std::max(0.2, info->dScale);
    QSlider* slider = m_form.m_pSliderMapSize;
    // Without this, setValue would run MapSizeChanged, which replaces the stored scale by the one
    // computed from the whole slider step. It is connected again once the scale is in place.
    disconnect(slider, &QSlider::valueChanged, this, &CEMapPicture::MapSizeChanged);
    const int position = CEMapPageRules::SliderForZoom(m_dZoomRatio, slider->minimum(), m_nSliderRange);
    if (slider->value() == position) {
        m_dZoomRatio = CEMapPageRules::ZoomForSlider(position);
        ResizeMap();
    } else {
        slider->setValue(position);
    }
    ResizeMap();
    connect(slider, &QSlider::valueChanged, this, &CEMapPicture::MapSizeChanged);

    // Must follow ResizeMap, which places the picture by the proportions left over from the map
    // shown before.
    SetMapItemPos(false, info->nViewX, info->nViewY);
    // SetMapItemPos leaves the proportions alone, so they and the navigation rectangle are brought
    // up to date here from the place the node really took.
    MapPosChanged(m_pMapNode->pos().x(), m_pMapNode->pos().y());
    return 0;
}

// Applies m_dZoomRatio to everything that depends on it. Called for a new scale and also when the
// view changes size, since range and rectangle depend on both.
void CEMapPicture::ResizeMap() {
    m_pMapNode->SetZoomRatio(m_dZoomRatio);
    // A picture being loaded places its items from their rows: nothing to
    // write back then. Otherwise the scale goes with the items' positions,
    // in their one delayed transaction.
    if (m_pMapNode->m_bSavePos && m_state.group.isValid()) {
        // Kept apart from the state, because another group may be shown before the delay ends.
        // With zooms at 0, 200 and 400 ms the save falls due at 900 ms.
        m_zoomSaveGroup = m_state.group;
        m_pZoomSaveTimer->Start(kEMapZoomSaveDelayMs);
    } else if (m_pModel != nullptr && m_state.group.isValid()) {
        QModelIndex group = m_state.group;
        m_pModel->SetZoomRatio(group, m_dZoomRatio);
    }
    const QGraphicsView* view = m_form.m_pViewMap;
    const CEMapPageRules::AxisPlacement x =
        CEMapPageRules::PlaceAxis(m_nMapWidth * m_dZoomRatio, view->width(), m_nNavWidth);
    const CEMapPageRules::AxisPlacement y =
        CEMapPageRules::PlaceAxis(m_nMapHeight * m_dZoomRatio, view->height(), m_nNavHeight);
    // The range goes in before the position, so the node already has the limits of the new scale
    // when it is moved.
    m_pMapNode->SetMoveRange(x.minimum, y.minimum, x.maximum, y.maximum);
    m_pNavRect->SetNewRect(0, 0, x.navSize, y.navSize);
    // Passing the held proportions back keeps the same part of the picture in view across the
    // zoom.
    SetMapItemPosByProportion(true, m_dMapPosPropX, m_dMapPosPropY);
    m_form.m_pViewMap->viewport()->update();
}

void CEMapPicture::SetMapItemPosByProportion(bool report, double propX, double propY) {
    m_dMapPosPropX = propX;
    m_dMapPosPropY = propY;
    const QGraphicsView* view = m_form.m_pViewMap;
    const double x = CEMapPageRules::PositionByProportion(m_nMapWidth * m_dZoomRatio, view->width(), propX);
    const double y = CEMapPageRules::PositionByProportion(m_nMapHeight * m_dZoomRatio, view->height(), propY);
    m_pMapNode->SetNewPos(report, x, y);
    m_form.m_pViewNavigationMap->viewport()->update();
}

// Takes a position in scene units and overrides it on an axis where the scaled picture fits: a
// picture 600 wide in a view of 800 goes to x = (800 - 600) * 0.5 = 100. The other axis uses the
// given value as it is.
void CEMapPicture::SetMapItemPos(bool report, double x, double y) {
    const QGraphicsView* view = m_form.m_pViewMap;
    const double width = m_nMapWidth * m_dZoomRatio;
    const double height = m_nMapHeight * m_dZoomRatio;
    if (view->width() >= width) {
        x = (view->width() - width) * 0.5;
    }
    if (view->height() >= height) {
        y = (view->height() - height) * 0.5;
    }
    m_pMapNode->SetNewPos(report, x, y);
    m_pMapNode->update();
}

// Turns the node's position into proportions and the rectangle's place. A picture 1000 wide after
// scaling, at x = -200 in a view of 600, gives 0.2, and in a navigation view 200 wide the
// rectangle goes to 40.
void CEMapPicture::MapPosChanged(double x, double y) {
    const QGraphicsView* view = m_form.m_pViewMap;
    const int width = static_cast<int>(m_nMapWidth * m_dZoomRatio);
    const int height = static_cast<int>(m_nMapHeight * m_dZoomRatio);
    double rectX = 0;
    double rectY = 0;
    // Only a picture wider than its view has a proportion; the test also keeps a width of 0 out of
    // the division.
    if (width > view->width()) {
        m_dMapPosPropX = std::fabs(x) / width;
        rectX = m_form.m_pViewNavigationMap->width() * std::fabs(x) / width;
    } else {
        m_dMapPosPropX = 0;
    }
    if (height > view->height()) {
        m_dMapPosPropY = std::fabs(y) / height;
        rectY = m_form.m_pViewNavigationMap->height() * std::fabs(y) / height;
    } else {
        m_dMapPosPropY = 0;
    }
    m_pNavRect->SetNewPos(false, rectX, rectY);
}

// Writes for the group of the tree's current row, not for the group in the page state. Fractions
// are cut toward zero, so -12.7 is stored as -12.
void CEMapPicture::WriteMapPosToDB(double x, double y) {
    QModelIndex group = CEMapPageRules::GroupOf(m_form.m_pGroupsTree->currentIndex());
    if (!group.isValid() || m_pModel == nullptr) {
        qDebug("fzo---Error: GetGroupIndex(). %s,%d", kEMapPictureFile, 1152);
        return;
    }
    m_pModel->SetEMapPos(group, static_cast<int>(x), static_cast<int>(y));
}

// The picture moves against the button's direction: Right takes 10 off x, which brings the part
// further right into view.
void CEMapPicture::Pan(const QObject* button) {
    const QPointF at = m_pMapNode->pos();
    if (button == m_form.m_pBtnMapRight) {
        m_pMapNode->setPos(at.x() - kEMapPanStep, at.y());
    } else if (button == m_form.m_pBtnMapLeft) {
        m_pMapNode->setPos(at.x() + kEMapPanStep, at.y());
    } else if (button == m_form.m_pBtnMapUp) {
        m_pMapNode->setPos(at.x(), at.y() + kEMapPanStep);
    } else if (button == m_form.m_pBtnMapDown) {
        m_pMapNode->setPos(at.x(), at.y() - kEMapPanStep);
    }
}

void CEMapPicture::ZoomByButton(const QObject* button) {
    QSlider* slider = m_form.m_pSliderMapSize;
    const bool enlarge = button == m_form.m_pBtnMapEnlarge;
    if (!enlarge && button != m_form.m_pBtnMapReduce) {
        return;
    }
    slider->setValue(CEMapPageRules::SliderAfterButton(slider->value(), enlarge));
}

// The one way in for a zoom by the user, whether from slider, wheel or button.
void CEMapPicture::MapSizeChanged(int value) {
    m_dZoomRatio = CEMapPageRules::ZoomForSlider(value);
    ResizeMap();
}

// Sets the button against the left edge of the operate frame, or against the map frame's right
// edge while that frame is hidden. With a map frame of 800, an operate frame at x = 600 and a
// button of 20, x is 580 or 780. The height comes from the operate frame either way, as a hidden
// widget keeps its geometry.
void CEMapPicture::PlaceHideShowButton() {
    QWidget* frame = m_form.m_pFrameOperate;
    QToolButton* button = m_form.m_pBtnHideShow;
    const int x = m_bNavigationShown ? frame->x() - button->width() : m_form.m_pFrameMap->width() - button->width();
    button->move(x, frame->y() + (frame->height() - button->height()) / 2);
}

void CEMapPicture::ShowOrHideOperate() {
    QToolButton* button = m_form.m_pBtnHideShow;
    if (m_bNavigationShown) {
        m_form.m_pFrameOperate->hide();
        button->setStyleSheet(QStringLiteral("QToolButton{border-image: url(:Emap/images/eMap/ShowNavigation.png);}"));
        m_bNavigationShown = false;
    } else {
        m_form.m_pFrameOperate->show();
        button->setStyleSheet(QStringLiteral("QToolButton{border-image: url(:Emap/images/eMap/HideNavigation.png);}"));
        m_bNavigationShown = true;
    }
    // Comes after the flag has changed, since the button's place is chosen by it.
    PlaceHideShowButton();
}

// The order matters: the view gets its size first because all later steps read it, the operate
// frame moves before the button that is placed beside it, and ResizeMap comes last to set the
// range for the scaled picture.
void CEMapPicture::ResizeMapFrame() {
    QWidget* frame = m_form.m_pFrameMap;
    QGraphicsView* view = m_form.m_pViewMap;
    view->setGeometry(0, 0, frame->width(), frame->height());
    // A scene as large as the view leaves nothing to scroll; the picture moves inside it.
    m_pMapScene->setSceneRect(0, 0, view->width(), view->height());
    m_pMapNode->SetMoveRange(std::min(0, view->width() - m_nMapWidth), std::min(0, view->height() - m_nMapHeight), 0,
                             0);
    QWidget* operate = m_form.m_pFrameOperate;
    operate->move(frame->width() - operate->width(), view->height() - operate->height());
    PlaceHideShowButton();
    ResizeMap();
}
