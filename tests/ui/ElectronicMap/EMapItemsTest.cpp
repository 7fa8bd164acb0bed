#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QDialog>
#include <QGraphicsView>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EMapAlarmFixture.h"
#include "ElectronicMap/CEMapRect.h"
#include "ElectronicMap/CElectronicMap.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "ResourceModel/EmapModel.h"

namespace {

using Kelo7310::CHandle;
using Kelo7310::CHotZone;

// The page as far as the items call it.
class EMapItemsPage : public CElectronicMap {
public:
    void OnClickModHotRegion() override { calls.push_back("modify"); }
    void OnClickDeleteHotRegion() override { calls.push_back("delete"); }
    void OnGotoLinkMap() override { calls.push_back("goto"); }
    std::vector<std::string> calls;
};

// A map view over the 800 x 600 picture at scale 1, a region on it leading
// to the yard's map, and the page with the shared e-map model.
class EMapItemsTest : public kelotest::EMapAlarmFixture {
protected:
    void SetUp() override {
        EMapAlarmFixture::SetUp();
        Models()->AddModel(CModelManager::kEmapModel, new EmapModel(nullptr));
        m_page = std::make_unique<EMapItemsPage>();
        m_view = std::make_unique<QGraphicsView>(&m_scene);
        m_view->resize(900, 700);
        m_zone = m_hallMap->CreateHotZone("to yard", 10, 10, 0xFF00FF00u, 0, MapKey(m_yardMap));
        m_region = new CHotRegionNode(m_view.get(), m_picture);
        m_region->SetHHotRegion(m_zone);
        m_region->SetSlotObject(m_page.get());
        m_region->SetHotRegionListNO(4);
        QObject::connect(m_picture, &CEMapNode::SizeChanged, m_region, &CHotRegionNode::ParentItemSizeChanged);
    }
    void TearDown() override {
        m_scene.clear();
        m_view.reset();
        m_page.reset();
        EMapAlarmFixture::TearDown();
    }

    // Whether anything is drawn in the alarm icon's place.
    bool AlarmIconDrawn() {
        QImage image(90, 80, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_region->paint(&painter, nullptr, nullptr);
        painter.end();
        for (int y = 1; y < 23; ++y) {
            for (int x = 60; x < 86; ++x) {
                if (qAlpha(image.pixel(x, y)) != 0) {
                    return true;
                }
            }
        }
        return false;
    }
    // The alarm list's entries as "name  Alarm" texts, data checked.
    std::vector<std::string> Listed() const {
        std::vector<std::string> listed;
        for (QAction* action : m_region->GetAlarmActions()) {
            if (action->data().toInt() != -1) {
                listed.push_back(action->text().toStdString());
            } else {
                EXPECT_TRUE(action->text().isEmpty());
            }
        }
        return listed;
    }
    // Runs a right click's menu through the seam, choosing `choice`.
    std::vector<std::string> ContextMenu(const QString& choice) {
        std::vector<std::string> offered;
        CModalSeam::ScopedHooks hooks(
            CModalSeam::MessageHook(), CModalSeam::DialogHook(), [&](QMenu& menu, const QPoint&) -> QAction* {
                QAction* chosen = nullptr;
                for (QAction* action : menu.actions()) {
                    offered.push_back(action->text().toStdString() + (action->isEnabled() ? "" : " (off)"));
                    if (action->text() == choice && action->isEnabled()) {
                        chosen = action;
                    }
                }
                return chosen;
            });
        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        event.setScreenPos(QPoint(5, 5));
        m_scene.sendEvent(m_region, &event);
        return offered;
    }
    // Press, release, double-click and release, as a mouse sends them.
    void DoubleClick(Qt::KeyboardModifiers modifiers, const QPoint& at) {
        QWidget* viewport = m_view->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, modifiers, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                           modifiers);
        QCoreApplication::sendEvent(viewport, &second);
        QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, at);
    }
    QPoint ViewPoint(const QPointF& itemPoint) const { return m_view->mapFromScene(m_region->mapToScene(itemPoint)); }

    std::unique_ptr<EMapItemsPage> m_page;
    std::unique_ptr<QGraphicsView> m_view;
    CHandle<CHotZone> m_zone;
    CHotRegionNode* m_region = nullptr;
};

TEST_F(EMapItemsTest, TheAlarmListShowsTheNewestThreeAndAHotSpotAlarmedAgainStaysOneEntry) {
    m_region->SetEditable(false);
    m_region->SetAlarm(1, QStringLiteral("a"));
    m_region->SetAlarm(2, QStringLiteral("b"));
    m_region->SetAlarm(3, QStringLiteral("c"));
    m_region->SetAlarm(4, QStringLiteral("d"));
    EXPECT_EQ((std::vector<std::string>{"d  Alarm", "c  Alarm", "b  Alarm"}), Listed());
    EXPECT_TRUE(m_region->IsInAlarm());
    EXPECT_TRUE(m_region->IsBlinking());
    m_region->SetAlarm(3, QStringLiteral("c"));
    EXPECT_EQ((std::vector<std::string>{"d  Alarm", "c  Alarm", "b  Alarm"}), Listed()) << "a listed key";

    // "a" was pushed out of the menu; alarmed again it stays one entry, and
    // its stop leaves no nameless one.
    m_region->SetAlarm(1, QStringLiteral("a"));
    EXPECT_EQ((std::vector<std::string>{"d  Alarm", "c  Alarm", "b  Alarm"}), Listed());
    m_region->StopAlarm(1, QString());
    EXPECT_EQ((std::vector<std::string>{"d  Alarm", "c  Alarm", "b  Alarm"}), Listed());
    m_region->StopAlarm(4, QString());
    EXPECT_EQ((std::vector<std::string>{"c  Alarm", "b  Alarm"}), Listed());
    m_region->StopAlarm(3, QString());
    m_region->StopAlarm(2, QString());
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(m_region->IsInAlarm());
    EXPECT_FALSE(m_region->IsBlinking());

    // The oldest comes back when the newest finishes.
    for (unsigned int key = 1; key <= 4; ++key) {
        m_region->SetAlarm(key, QString(QChar('a' + key - 1)));
    }
    m_region->StopAlarm(4, QString());
    EXPECT_EQ((std::vector<std::string>{"c  Alarm", "b  Alarm", "a  Alarm"}), Listed());
}

TEST_F(EMapItemsTest, ClearAlarmHidesTheMarkUntilTheClearedHotSpotsHaveFinished) {
    m_region->SetEditable(false);
    m_store.reset();
    m_region->SetAlarm(7, QStringLiteral("pier"));
    ASSERT_TRUE(AlarmIconDrawn());
    // The page's own store holds the yard's texts, which "Clear Alarm" drops.
    m_page->GetStreamAlarm()->ProcessAlarm(Record(2, "10:00:01 pier"));
    EXPECT_EQ((std::vector<std::string>{"Go to map", "Clear Alarm"}), ContextMenu(QStringLiteral("Clear Alarm")));
    QList<QString> texts;
    CHandle<Kelo7310::CStream> pier = m_pier;
    m_page->GetStreamAlarm()->GetAlarmInfo(pier, texts);
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_FALSE(m_region->IsInAlarm());
    CTimerFactory::AdvanceClock(CHotRegionNode::kBlinkMs);
    EXPECT_FALSE(AlarmIconDrawn());
    EXPECT_EQ((std::vector<std::string>{"Go to map", "Clear Alarm (off)"}), ContextMenu(QString()));
    EXPECT_EQ((std::vector<std::string>{"pier  Alarm"}), Listed()) << "listed until it finishes";

    m_region->SetAlarm(7, QStringLiteral("pier"));
    EXPECT_FALSE(m_region->IsInAlarm()) << "still listed";
    m_region->StopAlarm(7, QString());
    m_region->SetAlarm(7, QStringLiteral("pier"));
    EXPECT_TRUE(m_region->IsInAlarm());

    ContextMenu(QStringLiteral("Go to map"));
    EXPECT_EQ((std::vector<std::string>{"goto"}), m_page->calls);
}

TEST_F(EMapItemsTest, EditModeDrawsNoAlarmAndOpensNoListButOffersItsMenus) {
    int opened = 0;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), CModalSeam::DialogHook(),
                                  [&](QMenu&, const QPoint&) -> QAction* {
                                      ++opened;
                                      return nullptr;
                                  });
    m_view->show();
    m_region->setPos(100, 100);
    m_region->SetAlarm(1, QStringLiteral("a"));
    m_region->SetEditable(true);
    EXPECT_FALSE(AlarmIconDrawn());
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, ViewPoint(QPointF(80, 5)));
    EXPECT_EQ(0, opened);
    m_region->SetEditable(false);
    EXPECT_TRUE(AlarmIconDrawn());
    QSignalSpy gotoMap(m_region, &CHotRegionNode::SingleGotoLinkMap);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, ViewPoint(QPointF(80, 5)));
    EXPECT_EQ(1, opened) << "the alarm list";
    EXPECT_EQ(0, gotoMap.count());
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, ViewPoint(QPointF(45, 70)));
    EXPECT_EQ(1, gotoMap.count());

    // From here on only the context menus below may ask anything: the edit
    // mode's menus never go to the alarm list, and nothing else opens.
    CModalSeam::ScopedHooks unexpected(
        [](CModalSeam::Kind, const QString&, const QString& text, QMessageBox::StandardButtons) {
            ADD_FAILURE() << "a message: " << text.toStdString();
            return QMessageBox::NoButton;
        },
        [](QDialog& dialog) {
            ADD_FAILURE() << "a dialog: " << dialog.windowTitle().toStdString();
            return static_cast<int>(QDialog::Rejected);
        },
        [](QMenu&, const QPoint&) -> QAction* {
            ADD_FAILURE() << "a menu outside the context menu";
            return nullptr;
        });
    m_region->SetEditable(true);
    EXPECT_TRUE(ContextMenu(QString()).empty()) << "not selected";
    m_region->SetSelected(true);
    EXPECT_EQ((std::vector<std::string>{"Modify", "Delete"}), ContextMenu(QStringLiteral("Modify")));
    m_region->SetMutil(true);
    EXPECT_EQ((std::vector<std::string>{"Delete"}), ContextMenu(QStringLiteral("Delete")));
    EXPECT_EQ((std::vector<std::string>{"modify", "delete"}), m_page->calls);
    EXPECT_EQ(1, opened) << "only the one alarm list of the view mode";
}

TEST_F(EMapItemsTest, ClicksReportCtrlAndDoubleClicksOnlyInEditMode) {
    m_view->show();
    m_region->setPos(100, 100);
    QSignalSpy clicks(m_region, &CHotRegionNode::SingleClickHotRegion);
    QSignalSpy doubles(m_region, &CHotRegionNode::SignalDBClicked);
    const QPoint centre = ViewPoint(QPointF(45, 70));
    struct {
        bool editable;
        Qt::KeyboardModifiers modifiers;
        bool ctrl;
        int doubles;
    } const rows[] = {
        {true, Qt::ControlModifier, true, 0},
        {false, Qt::ControlModifier, false, 0},
        {true, Qt::NoModifier, false, 1},
        {false, Qt::NoModifier, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.editable) + " " + std::to_string(int(row.modifiers)));
        m_region->SetEditable(row.editable);
        clicks.clear();
        doubles.clear();
        DoubleClick(row.modifiers, centre);
        ASSERT_FALSE(clicks.isEmpty());
        EXPECT_EQ(4, clicks.first().at(0).toInt());
        EXPECT_EQ(row.ctrl, clicks.first().at(1).toBool());
        EXPECT_EQ(row.doubles, doubles.count());
    }
    EXPECT_EQ(-1, m_region->SetHotRegionListNO(-1));
    EXPECT_EQ(4, m_region->GetHotRegionListNO());
}

TEST_F(EMapItemsTest, DragsStayOnThePictureZoomKeepsTheProportionAndOneReportFollows) {
    m_picture->SetZoomRatio(2);
    QSignalSpy reports(m_region, &CHotRegionNode::WriteHotRegionPosToDB);
    m_region->SetEditable(true);
    m_region->setPos(-1000, 5000);
    EXPECT_EQ(QPointF(-22.5, 600 - 20.0), m_region->pos()) << "the centre at the picture's edge";
    m_region->setPos(200, 100);
    const QPointF proportion = m_region->GetProportion();
    EXPECT_DOUBLE_EQ((200 + 22.5) / 800, proportion.x());
    EXPECT_DOUBLE_EQ((100 + 20.0) / 600, proportion.y());

    CTimerFactory::AdvanceClock(CHotRegionNode::kSaveDelayMs);
    EXPECT_EQ(0, reports.count()) << "saving disabled";
    m_region->m_bSaveEnabled = true;
    m_region->setPos(210, 100);
    CTimerFactory::AdvanceClock(300);
    m_region->setPos(220, 100);
    CTimerFactory::AdvanceClock(CHotRegionNode::kSaveDelayMs);
    ASSERT_EQ(1, reports.count());
    EXPECT_EQ(4, reports[0][0].toInt());
    EXPECT_DOUBLE_EQ(220, reports[0][1].toDouble());

    // Zoomed out, the centre keeps its proportion.
    const QPointF before = m_region->GetProportion();
    m_picture->SetZoomRatio(0.5);
    EXPECT_DOUBLE_EQ(800 * before.x() - 90, m_region->pos().x());
    EXPECT_DOUBLE_EQ(600 * before.y() - 80, m_region->pos().y());
    EXPECT_DOUBLE_EQ(before.x(), m_region->GetProportion().x());

    // View mode does not drag.
    m_view->show();
    m_region->SetEditable(false);
    const QPointF still = m_region->pos();
    const QPoint from = ViewPoint(QPointF(45, 70));
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, from + QPoint(30, 30), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view->viewport(), &move);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(30, 30));
    EXPECT_EQ(still, m_region->pos());
}

TEST_F(EMapItemsTest, TheNavigationRectangleClampsAndReportsOnlyWhenAsked) {
    auto* rect = new CEMapRect(m_picture);  // 800 x 600
    rect->SetSlotObject(m_page.get());
    rect->SetNewRect(0, 0, 3, 3);
    EXPECT_DOUBLE_EQ(4, rect->boundingRect().width()) << "a width of 3 is drawn 4 wide";
    rect->SetNewRect(0, 0, 200, 100);
    EXPECT_DOUBLE_EQ(200, rect->boundingRect().width());

    struct {
        QSizeF size;
        QPointF asked;
        QPointF placed;
    } const rows[] = {
        {{200, 100}, {-10, -20}, {0, 0}},
        {{200, 100}, {300, 250}, {300, 250}},
        {{200, 100}, {700, 590}, {600, 500}},
        {{1000, 700}, {10, 10}, {-200, -100}},
    };
    for (const auto& row : rows) {
        rect->SetNewRect(0, 0, row.size.width(), row.size.height());
        rect->setPos(row.asked);
        EXPECT_EQ(row.placed, rect->pos()) << row.asked.x() << "," << row.asked.y();
        EXPECT_DOUBLE_EQ(row.placed.x() / 800, m_page->GetProportionX());
        EXPECT_DOUBLE_EQ(row.placed.y() / 600, m_page->GetProportionY());
    }
    rect->SetNewRect(0, 0, 200, 100);
    rect->SetNewPos(false, 400, 300);
    EXPECT_EQ(QPointF(400, 300), rect->pos());
    EXPECT_DOUBLE_EQ(-200.0 / 800, m_page->GetProportionX()) << "following the large view reports nothing";
    rect->setPos(80, 60);
    EXPECT_DOUBLE_EQ(0.1, m_page->GetProportionX()) << "a later drag reports again";
    EXPECT_DOUBLE_EQ(0.1, m_page->GetProportionY());
}

}  // namespace
