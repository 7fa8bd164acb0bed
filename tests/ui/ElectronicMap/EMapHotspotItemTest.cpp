/*
 * Checks the graphics items of the map page: the picture with its move range, zoom, drops and
 * delayed saving, and the camera items standing on it with their placing, clicks, alarms and
 * icons. A camera's position is in the picture's coordinates, and the picture's SizeChanged signal
 * tells the camera to adapt after a zoom. Saving and blinking run on CTimerFactory's clock, which
 * the tests advance by hand, so delays can be checked to the millisecond. Mouse and drop handlers
 * are called directly with events built here, and signal spies record what comes out.
 */
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BusinessRelated/CameraLookup.h"
#include "EMapAlarmFixture.h"
#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CEMapNode.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"

namespace {

using Kelo7310::CHandle;

// The item's event handlers, reached as the scene would.
class EMapProbeMapNode : public CEMapNode {
public:
    using CEMapNode::dropEvent;
};

// The using lines only make protected handlers callable; nothing is overridden, so the tests run
// the item's own code.
class EMapProbeCameraNode : public CCameraNode {
public:
    using CCameraNode::CCameraNode;
    using CCameraNode::mouseDoubleClickEvent;
    using CCameraNode::mousePressEvent;
    using CCameraNode::mouseReleaseEvent;
};

// The fixture's 800 x 600 picture in a view at scale 1, clock held.
class EMapHotspotItemTest : public kelotest::EMapAlarmFixture {
protected:
    void SetUp() override {
        EMapAlarmFixture::SetUp();
        m_view = std::make_unique<QGraphicsView>(&m_scene);
        m_view->resize(1000, 800);
    }
    void TearDown() override {
        // The camera items were built with a pointer to the view, so they are deleted while the
        // view still exists.
        m_scene.clear();
        m_view.reset();
        EMapAlarmFixture::TearDown();
    }
    // The default point (45, 70) lies in the lower half of the 90 x 80 item, away from the alarm
    // badge that the alarm test hits at (70, 5). A type that is neither press nor double click is
    // handled as a release.
    static void Mouse(EMapProbeCameraNode* node, QEvent::Type type, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers, QPointF at = QPointF(45, 70)) {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(button);
        // Qt's convention: button() is the one that changed, buttons() are those still down, so a
        // release reports none.
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        event.setModifiers(modifiers);
        event.setPos(at);
        if (type == QEvent::GraphicsSceneMousePress) {
            node->mousePressEvent(&event);
        } else if (type == QEvent::GraphicsSceneMouseDoubleClick) {
            node->mouseDoubleClickEvent(&event);
        } else {
            node->mouseReleaseEvent(&event);
        }
    }
    std::unique_ptr<QGraphicsView> m_view;
};

TEST_F(EMapHotspotItemTest, TheMapMovesWithinItsRangeAndARefusedRangeKeepsThePrevious) {
    m_picture->setPos(-900, 700);
    EXPECT_EQ(QPointF(-900, 700), m_picture->pos()) << "no range yet: anywhere";
    // The order is left, top, right, bottom: x may run from -200 to 0 and y from -100 to 0. The
    // two refused calls have a lower bound above the upper one, first in x, then in y.
    ASSERT_TRUE(m_picture->SetMoveRange(-200, -100, 0, 0));
    EXPECT_FALSE(m_picture->SetMoveRange(10, 0, 5, 0));
    EXPECT_FALSE(m_picture->SetMoveRange(0, 10, 0, 5));
    // Each axis is held by itself: (-500, 50) is stopped by the left bound in x and by the lower
    // edge in y. A point within the range keeps its fractions.
    struct {
        QPointF asked;
        QPointF placed;
    } const rows[] = {{{-500, 50}, {-200, 0}}, {{30, -400}, {0, -100}}, {{-50.5, -20.25}, {-50.5, -20.25}}};
    for (const auto& row : rows) {
        m_picture->SetNewPos(false, row.asked.x(), row.asked.y());
        EXPECT_EQ(row.placed, m_picture->pos());
    }
    ASSERT_TRUE(m_picture->SetMoveRange(-30, 7, -30, 7));
    m_picture->setPos(100, 100);
    EXPECT_EQ(QPointF(-30, 7), m_picture->pos()) << "equal bounds pin the position";
}

TEST_F(EMapHotspotItemTest, ManyMovesWriteThePositionOnceHalfASecondAfterTheLast) {
    QSignalSpy writes(m_picture, &CEMapNode::WriteMapPosToDB);
    QSignalSpy moves(m_picture, &CEMapNode::PosChanged);
    // Without this flag a move starts no write at all, as the last step of this test shows.
    m_picture->m_bSavePos = true;
    // Each move starts the half second anew. The last one is made at 900 ms and the loop leaves
    // the clock at 1000, so the write is due at 1400: 399 ms more is still too early, the next one
    // fires it.
    for (int i = 1; i <= 10; ++i) {
        m_picture->setPos(-i, -2 * i);
        CTimerFactory::AdvanceClock(100);
    }
    EXPECT_EQ(0, writes.count());
    EXPECT_EQ(10, moves.count());
    CTimerFactory::AdvanceClock(399);
    EXPECT_EQ(0, writes.count());
    CTimerFactory::AdvanceClock(1);
    ASSERT_EQ(1, writes.count());
    EXPECT_EQ(-10.0, writes.at(0).at(0).toDouble());
    EXPECT_EQ(-20.0, writes.at(0).at(1).toDouble());

    // The first argument switches off the PosChanged report only; the delayed write is started all
    // the same.
    m_picture->SetNewPos(false, -40, -40);
    EXPECT_EQ(10, moves.count()) << "a move without report";
    CTimerFactory::AdvanceClock(500);
    EXPECT_EQ(2, writes.count()) << "is still written";

    m_picture->setPos(-3, -3);
    // The flag counts twice: when the item moves and again when the timer fires. Here it is off at
    // the second moment, in the next step at the first, and either one is enough to prevent the
    // write.
    m_picture->m_bSavePos = false;
    CTimerFactory::AdvanceClock(1000);
    EXPECT_EQ(2, writes.count()) << "saving off when the timer fires";
    m_picture->setPos(-4, -4);
    m_picture->m_bSavePos = true;
    CTimerFactory::AdvanceClock(1000);
    EXPECT_EQ(2, writes.count()) << "a move made while saving was off is not written later";
}

TEST_F(EMapHotspotItemTest, ADropPlacesOnlyCamerasDraggedInsideTheProgram) {
    auto* node = new EMapProbeMapNode;
    node->SetPixmap(QPixmap(400, 300));
    m_scene.addItem(node);
    QSignalSpy drops(node, &CEMapNode::DropSig);
    // Qt gives a drag from another program no source widget; any widget stands for a drag from
    // inside.
    QWidget inside;
    QByteArray both;
    ConvertIntToArray(2, 5, both);
    QByteArray four;
    // The overload for one number makes a payload of four bytes; the missing second number is
    // reported as -1.
    ConvertIntToArray(2, four);
    struct {
        const char* what;
        QWidget* source;
        const char* format;
        QByteArray payload;
        QPointF at;
        // The two numbers of the payload come first, then the drop point cut to whole numbers.
        // -3.7 becomes -3, where rounding down would give -4.
        std::vector<int> emitted;  // empty: nothing
    } const rows[] = {
        {"another program", nullptr, "Group/StreamMap", both, {10, 10}, {}},
        {"four bytes", &inside, "Group/StreamMap", four, {10, 10}, {2, -1, 10, 10}},
        {"another format", &inside, "text/plain", both, {10, 10}, {}},
        {"truncated toward zero", &inside, "Group/StreamMap", both, {12.9, -3.7}, {2, 5, 12, -3}},
    };
    for (const auto& row : rows) {
        drops.clear();
        QMimeData data;
        data.setData(QString::fromLatin1(row.format), row.payload);
        QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
        event.setMimeData(&data);
        event.setSource(row.source);
        event.setPos(row.at);
        // Copy and ignore are set beforehand, so that a move action and an accepted event
        // afterwards can only come from the handler.
        event.setDropAction(Qt::CopyAction);
        event.ignore();
        node->dropEvent(&event);
        if (row.emitted.empty()) {
            EXPECT_EQ(0, drops.count()) << row.what;
        } else {
            ASSERT_EQ(1, drops.count()) << row.what;
            std::vector<int> got;
            for (const QVariant& value : drops.at(0)) {
                got.push_back(value.toInt());
            }
            EXPECT_EQ(row.emitted, got) << row.what;
        }
        // Acceptance depends on the source alone: the drag with the wrong format is accepted as a
        // move too, though it emits nothing.
        const bool fromInside = row.source != nullptr;
        EXPECT_EQ(fromInside, event.isAccepted()) << row.what;
        if (fromInside) {
            EXPECT_EQ(Qt::MoveAction, event.dropAction()) << row.what;
        }
    }
}

TEST_F(EMapHotspotItemTest, AHotSpotKeepsItsCentreOnThePictureAndItsSizeOnScreen) {
    auto* node = new CCameraNode(m_view.get(), m_picture);
    // The test makes the item itself, so it also makes the connection by which a zoom reaches it.
    QObject::connect(m_picture, &CEMapNode::SizeChanged, node, &CCameraNode::ParentItemSizeChanged);
    for (double zoom : {1.0, 2.0}) {
        ASSERT_TRUE(m_picture->SetZoomRatio(zoom));
        node->setPos(-1000, 5000);
        // The item is 90 x 80 on screen, and its centre must stay on the 800 x 600 picture. In
        // picture units half its width is 45 at zoom 1 and 22.5 at zoom 2, so x may run from -45
        // to 755 and then from -22.5 to 777.5.
        EXPECT_DOUBLE_EQ(-45 / zoom, node->pos().x()) << zoom;
        EXPECT_DOUBLE_EQ(600 - 40 / zoom, node->pos().y()) << zoom;
        node->setPos(5000, -1000);
        EXPECT_DOUBLE_EQ(800 - 45 / zoom, node->pos().x()) << zoom;
        EXPECT_DOUBLE_EQ(-40 / zoom, node->pos().y()) << zoom;
    }
    ASSERT_TRUE(m_picture->SetZoomRatio(1.0));
    // Puts the centre on (300, 200). At zoom 2 the corner has to move from (255, 160) to (277.5,
    // 180) to keep it there.
    node->setPos(300 - 45, 200 - 40);
    const QPointF centre = QPointF(300, 200);
    ASSERT_TRUE(m_picture->SetZoomRatio(2.0));
    const QPointF centreOnPicture = node->pos() + QPointF(45 / 2.0, 40 / 2.0);
    EXPECT_EQ(centre, centreOnPicture);
    const QRectF onScreen = node->deviceTransform(m_view->viewportTransform()).mapRect(node->boundingRect());
    EXPECT_EQ(QSizeF(90, 80), onScreen.size());
    // The same check once more through the view's whole pixels, whose rounding is the reason for
    // the tolerance of one.
    const QPoint topLeft = m_view->mapFromScene(m_picture->mapToScene(node->pos()));
    const QPointF under = m_picture->mapFromScene(m_view->mapToScene(topLeft + QPoint(45, 40)));
    EXPECT_NEAR(centre.x(), under.x(), 1.0) << "the centre on screen stands on the same picture point";
    EXPECT_NEAR(centre.y(), under.y(), 1.0);

    // Zero and negative ratios are refused, and the scale stays at the last good value.
    EXPECT_FALSE(m_picture->SetZoomRatio(0));
    EXPECT_FALSE(m_picture->SetZoomRatio(-1));
    EXPECT_DOUBLE_EQ(2.0, m_picture->scale());
}

TEST_F(EMapHotspotItemTest, AnEmptyPictureLeavesTheProportionsAndWritesNoNaN) {
    auto* node = new CCameraNode(m_view.get(), m_picture);
    QObject::connect(m_picture, &CEMapNode::SizeChanged, node, &CCameraNode::ParentItemSizeChanged);
    node->SetHotspotListNO(0);
    node->setPos(100, 100);
    // The proportions relate the position to the picture's size. An empty pixmap has width and
    // height 0, so working them out again would divide by zero; the earlier ones have to survive
    // the move below.
    const QPointF kept = node->GetProportion();
    QSignalSpy writes(node, &CCameraNode::WriteCameraPosToDB);
    node->m_bSavePos = true;
    m_picture->SetPixmap(QPixmap());
    node->setPos(10, 10);
    EXPECT_EQ(kept, node->GetProportion());
    ASSERT_TRUE(m_picture->SetZoomRatio(1.4));
    CTimerFactory::AdvanceClock(600);
    // Says nothing about how many writes come, only that none of them carries NaN or infinity.
    for (const QList<QVariant>& write : writes) {
        EXPECT_TRUE(std::isfinite(write.at(1).toDouble()));
        EXPECT_TRUE(std::isfinite(write.at(2).toDouble()));
    }
    EXPECT_TRUE(std::isfinite(node->pos().x()));
}

TEST_F(EMapHotspotItemTest, PressesSelectAndDoubleClicksOpenVideoOrTheEditor) {
    auto* node = new EMapProbeCameraNode(m_view.get(), m_picture);
    node->SetHotspotListNO(3);
    QSignalSpy clicks(node, &CCameraNode::SingleClicked);
    QSignalSpy edits(node, &CCameraNode::SignalDBClicked);
    // Left and right buttons both select, the middle one does not. Control is passed on only in
    // edit mode and only when it is held alone: with Shift added the flag is false.
    struct {
        bool editable;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool emitted;
        bool ctrl;
    } const presses[] = {
        {true, Qt::LeftButton, Qt::NoModifier, true, false},
        {true, Qt::RightButton, Qt::NoModifier, true, false},
        {true, Qt::LeftButton, Qt::ControlModifier, true, true},
        {true, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, true, false},
        {false, Qt::LeftButton, Qt::ControlModifier, true, false},
        {true, Qt::MiddleButton, Qt::NoModifier, false, false},
    };
    for (const auto& row : presses) {
        clicks.clear();
        node->SetEditable(row.editable);
        Mouse(node, QEvent::GraphicsSceneMousePress, row.button, row.modifiers);
        // Has to be an ASSERT, because at(0) on an empty spy would read past its end.
        ASSERT_EQ(row.emitted ? 1 : 0, clicks.count()) << row.button << " " << int(row.modifiers);
        if (row.emitted) {
            EXPECT_EQ(3, clicks.at(0).at(0).toInt());
            EXPECT_EQ(row.ctrl, clicks.at(0).at(1).toBool()) << row.button << " " << int(row.modifiers);
        }
    }

    node->SetEditable(true);
    // The double click only prepares the opening; the release carries it out, and Control held at
    // that moment calls it off.
    Mouse(node, QEvent::GraphicsSceneMouseDoubleClick, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(0, edits.count()) << "only on the release";
    Mouse(node, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(1, edits.count());
    Mouse(node, QEvent::GraphicsSceneMouseDoubleClick, Qt::LeftButton, Qt::NoModifier);
    Mouse(node, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(1, edits.count()) << "not with Control held";
    node->SetEditable(false);
    Mouse(node, QEvent::GraphicsSceneMouseDoubleClick, Qt::LeftButton, Qt::NoModifier);
    Mouse(node, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(1, edits.count()) << "view mode opens video instead";
}

TEST_F(EMapHotspotItemTest, AlarmsListNewestFirstAndAnEmptyListStopsTheBlinking) {
    MakeStore();
    auto* node = new EMapProbeCameraNode(m_view.get(), m_picture);
    node->SetHStream(m_gate);
    node->SetEditable(false);
    // Four alarms for a menu of three: the newest comes first and "first" drops out.
    for (const char* text : {"first", "second", "third", "fourth"}) {
        node->ProcessAlarm(Record(0, text));
    }
    EXPECT_EQ((QList<QString>{QStringLiteral("fourth"), QStringLiteral("third"), QStringLiteral("second")}),
              node->GetAlarmMenuTexts());
    EXPECT_TRUE(node->IsBlinking());
    // Handed straight to the item, yet it belongs to another camera, so the item itself has to
    // compare the keys.
    node->ProcessAlarm(Record(1, "other camera"));
    EXPECT_EQ(QStringLiteral("fourth"), node->GetAlarmMenuTexts().first());
    // The test does not assume which phase comes first, only that half a second turns it over.
    const bool phase = node->IsBlinkOn();
    CTimerFactory::AdvanceClock(500);
    EXPECT_NE(phase, node->IsBlinkOn());

    std::vector<QPoint> popped;
    // Takes the place of the real popup, which would block until somebody chose an entry. The null
    // result stands for nothing chosen, and the noted points count the popups.
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), CModalSeam::DialogHook(), [&](QMenu&, const QPoint& at) {
        popped.push_back(at);
        return nullptr;
    });
    Mouse(node, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, Qt::NoModifier, QPointF(70, 5));
    EXPECT_EQ(1u, popped.size()) << "a release on the badge shows the texts";
    node->SetEditable(true);
    Mouse(node, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, Qt::NoModifier, QPointF(70, 5));
    EXPECT_EQ(1u, popped.size()) << "not in edit mode";
    node->SetEditable(false);

    QList<QString> none;
    // An empty list ends the alarm: blinking and badge both go, so the same release no longer
    // opens the menu.
    node->SetAlarmInfo(none);
    EXPECT_FALSE(node->IsInAlarm());
    EXPECT_FALSE(node->IsBlinking());
    Mouse(node, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, Qt::NoModifier, QPointF(70, 5));
    EXPECT_EQ(1u, popped.size()) << "the badge is gone";
}

TEST_F(EMapHotspotItemTest, IconNumbersPickTheirPicturesAndOthersTheCamera) {
    // Lives on the stack, so it is destroyed before TearDown clears the scene; a QGraphicsItem
    // takes itself off its parent when it goes, and nothing deletes it twice.
    CCameraNode node(m_view.get(), m_picture);
    struct {
        int number;
        const char* path;
    } const rows[] = {{1, ":/images/eMap/camera_bg.png"},   {2, ":/images/eMap/camera_red.png"},
                      {3, ":/images/eMap/camera_blue.png"}, {4, ":/images/eMap/camera_yellow.png"},
                      {5, ":/images/eMap/camera_gray.png"}, {0, ":/images/eMap/camera.png"},
                      {9, ":/images/eMap/camera.png"}};
    for (const auto& row : rows) {
        // An unknown number such as 9 shows the plain camera, but GetHotspotIcon still returns 9
        // and not 0.
        node.SetHotspotIcon(row.number);
        EXPECT_EQ(row.number, node.GetHotspotIcon());
        EXPECT_EQ(QString::fromLatin1(row.path), node.GetIconPath());
        // Loading a missing resource gives only a null pixmap, not an error, so a wrong path would
        // otherwise go unnoticed.
        EXPECT_FALSE(QPixmap(node.GetIconPath()).isNull()) << row.path;
    }
    EXPECT_FALSE(QPixmap(QStringLiteral(":/images/ControlPanel/AlarmEventBlink.png")).isNull());
}

}  // namespace
