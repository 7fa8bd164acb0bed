/*
 * Drives FishEyeDialog in playback mode against a fake playback window and a real main time line,
 * and once in preview mode against a fake play window. Button clicks in the dialog become calls on
 * the fake, which notes them in a list and reports its state back through the "vp" property.
 * Clicks on the dialog's own time line come out as MouseClick on the main one, and playback events
 * return through a signal and restart the views. The clock is set by hand, and tests advance the
 * timers before they read the text line.
 */
#include "ui/FishEyeFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>
#include <thread>

#include "FishEye/FishEyeDialog.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/TimeLine/CDateTimePair.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Zul.h"

namespace {

using kelotest::FishEyeState;

// A plain coloured icon. Each fake button gets its own colour, so the pixels tell which button an
// icon was copied from.
QIcon Colour(Qt::GlobalColor colour) {
    QPixmap pixmap(24, 24);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// QIcon has no equality operator, so the rendered pixels are compared. A null first icon fails,
// otherwise two missing icons would pass as equal.
bool SameIcon(const QIcon& a, const QIcon& b) {
    return !a.isNull() && a.pixmap(24, 24).toImage() == b.pixmap(24, 24).toImage();
}

// A playback window as the fisheye window sees it: the contract's methods
// by name (each call noted), its properties, its buttons and title label,
// and its bottom banner with the mirrored buttons.
class FakePlaybackWindow : public QWidget {
    Q_OBJECT

public:
    // The "title" property is the prefix of the label's text: " Window03:" against " Window03:
    // Hall", which leaves "Hall" as the camera. Play and pause buttons sit on the window itself,
    // the other four on the banner. The object names are lookup keys, for the tests as well, and
    // must stay as spelled.
    FakePlaybackWindow() {
        setProperty("title", QStringLiteral(" Window03:"));
        m_title = new QLabel(QStringLiteral(" Window03: Hall"), this);
        m_title->setObjectName(QStringLiteral("m_pTitlelabel"));
        Button(this, "playback_pPlayBtn", Qt::green);
        Button(this, "playback_pPauseBtn", Qt::yellow);
        m_banner = new QWidget(this);
        Button(m_banner, "playback_pFastBtn", Qt::blue);
        Button(m_banner, "playback_pSlowBtn", Qt::cyan);
        Button(m_banner, "playback_pSingleFrameBtn", Qt::magenta);
        Button(m_banner, "playback_pBtnVoice", Qt::gray);
    }

    QWidget* banner() const { return m_banner; }
    QLabel* title() const { return m_title; }
    // Calls in the order they arrive. Tests compare the whole list, so one more noted call
    // anywhere makes them fail.
    QStringList calls;
    // What getMainPort reports. Tests change it to act out a playback that restarted on another
    // port, or -1 for none.
    int port = 7;
    QString speed = QStringLiteral("1x");

public slots:
    // Like the real window, play and pause change "vp" (1 playing, 0 paused), so a later click in
    // the same test sees the new state. These methods are reached by name, so renaming one still
    // compiles but the call no longer arrives.
    void OnPlay() {
        calls << QStringLiteral("OnPlay");
        setProperty("vp", 1);
    }
    void OnPause() {
        calls << QStringLiteral("OnPause");
        setProperty("vp", 0);
    }
    void OnSingleFrame() { calls << QStringLiteral("OnSingleFrame"); }
    // Returns the new text and also keeps it, so that getFastText agrees afterwards.
    QString OnFastPlayRText() {
        calls << QStringLiteral("OnFastPlayRText");
        speed = QStringLiteral("2x");
        return speed;
    }
    QString OnSlowPlayRText() {
        calls << QStringLiteral("OnSlowPlayRText");
        speed = QStringLiteral("1/2x");
        return speed;
    }
    // Not noted in calls, since reading the speed text would otherwise turn up in the exact lists
    // the tests compare. The same holds for getOSDText.
    QString getFastText() { return speed; }
    int getMainPort() {
        calls << QStringLiteral("getMainPort");
        return port;
    }
    QString getOSDText() { return QStringLiteral("2026-12-17 08:15:00"); }

signals:
    void SignalPlaybackRemoteEvent(CPlaybackRemoteEvent& event);

private:
    // The parent owns the button, and decides whether it is found on the window itself or on the
    // banner.
    static void Button(QWidget* parent, const char* name, Qt::GlobalColor colour) {
        auto* button = new QToolButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setIcon(Colour(colour));
    }

    QLabel* m_title = nullptr;
    QWidget* m_banner = nullptr;
};

// The playback page's main time line with four windows' rows, and the
// fisheye window opened from the third window.
class FishEyePlaybackControlsTest : public ::testing::Test {
protected:
    // The state object comes first and goes last. The dialog is not created here but in Open, so a
    // test can still change the window's properties before the dialog reads them.
    void SetUp() override {
        m_state = std::make_unique<FishEyeState>();
        ZUL_Clock_SetManual(1700000000000LL);
        m_main = std::make_unique<CMultiTimeSlider>(nullptr);
        // The dialog is never handed this time line, so the object name has to stay as it is.
        m_main->setObjectName(QStringLiteral("m_pMultiTimeSlider"));
        m_main->SetTimeSliderCount(4);
        m_main->SetChartNames({"Window01", "Window02", "Window03", "Window04"});
        m_main->SetTimeRange(QDate(2026, 12, 17), QDate(2026, 12, 17));
        QList<CDateTimePair> spans{
            CDateTimePair(QDateTime(QDate(2026, 12, 17), QTime(8, 0)), QDateTime(QDate(2026, 12, 17), QTime(9, 30)))};
        // Row 2 counts from 0 and is therefore "Window03", the row of the fake window; the other
        // rows stay empty.
        m_main->AddTime(spans, 2);
        m_window = std::make_unique<FakePlaybackWindow>();
        m_window->setProperty("vp", 1);
    }
    // Reverse order of creation: the dialog works with the window and the main time line, so it
    // goes before both.
    void TearDown() override {
        m_dialog.reset();
        m_window.reset();
        m_main.reset();
        ZUL_Clock_UseReal();
        m_state.reset();
    }

    // Connects the event signal and hands over the controls and port before the start. Calls made
    // while starting are cleared, so each test begins with an empty list. The fixture owns the
    // returned dialog.
    FishEyeDialog* Open() {
        m_dialog = std::make_unique<FishEyeDialog>(m_window.get(), true);
        QObject::connect(m_window.get(), &FakePlaybackWindow::SignalPlaybackRemoteEvent, m_dialog.get(),
                         &FishEyeDialog::OnPlaybackRemoteEvent);
        m_dialog->setControlObject(QStringLiteral("playback"), m_window->banner(), m_window.get());
        m_dialog->setFishEyeMainPort(-1, -1, 12, 1);
        m_dialog->startFishEye();
        m_window->calls.clear();
        return m_dialog.get();
    }
    // Needs Open first. Gives null for a name that is not found, and the helpers below use the
    // result without a check.
    template <class T>
    T* Child(const char* name) const {
        return m_dialog->findChild<T*>(QLatin1String(name));
    }
    QToolButton* Button(const char* name) const { return Child<QToolButton>(name); }
    QIcon WindowIcon(const char* name) const {
        return m_window->findChild<QAbstractButton*>(QLatin1String(name))->icon();
    }
    QString Speed() const { return Child<QLabel>("labelSpeed")->text(); }

    std::unique_ptr<FishEyeState> m_state;
    std::unique_ptr<CMultiTimeSlider> m_main;
    std::unique_ptr<FakePlaybackWindow> m_window;
    std::unique_ptr<FishEyeDialog> m_dialog;
};

// The button shows what a click would do, not the present state: while playing ("vp" 1, from
// SetUp) it shows Pause.
TEST_F(FishEyePlaybackControlsTest, ThePauseButtonFollowsThePlayState) {
    Open();
    QToolButton* pause = Button("btnPause");
    EXPECT_TRUE(SameIcon(WindowIcon("playback_pPauseBtn"), pause->icon())) << "playing at the start";
    EXPECT_EQ(QStringLiteral("Pause"), pause->toolTip());
    EXPECT_EQ(QStringLiteral("1x"), Speed());
    EXPECT_TRUE(SameIcon(WindowIcon("playback_pFastBtn"), Button("btnSpeedUp")->icon()));
    EXPECT_EQ(QSize(24, 24), Button("btnFrameUp")->iconSize());

    // The rows run in order on one dialog. With -1 there is no call, and the expected Pause look
    // is the one the row before leaves.
    const struct {
        int vp;
        const char* call;
        const char* icon;
        const char* tip;
    } clicks[] = {{1, "OnPause", "playback_pPlayBtn", "Play"},
                  {0, "OnPlay", "playback_pPauseBtn", "Pause"},
                  {-1, nullptr, "playback_pPauseBtn", "Pause"}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.vp);
        m_window->setProperty("vp", c.vp);
        m_window->calls.clear();
        // Changed behind the dialog's back, so the label can show "4x" only if the click reads the
        // text again, even when it makes no call.
        m_window->speed = QStringLiteral("4x");
        pause->click();
        EXPECT_EQ(c.call ? QStringList{QLatin1String(c.call)} : QStringList(), m_window->calls);
        EXPECT_TRUE(SameIcon(WindowIcon(c.icon), pause->icon()));
        EXPECT_EQ(QLatin1String(c.tip), pause->toolTip());
        EXPECT_EQ(QStringLiteral("4x"), Speed()) << "the speed text is read again";
    }
}

// Each click relies on the "vp" left by the one before. From 0, speed up plays first and leaves 1;
// slower then needs no OnPlay; the first frame click pauses and leaves 0; the second finds it
// paused.
TEST_F(FishEyePlaybackControlsTest, SpeedAndFrameButtonsResumeOrPauseFirst) {
    Open();
    m_window->setProperty("vp", 0);
    Button("btnSpeedUp")->click();
    EXPECT_EQ((QStringList{"OnPlay", "OnFastPlayRText"}), m_window->calls);
    EXPECT_EQ(QStringLiteral("2x"), Speed());
    EXPECT_TRUE(SameIcon(WindowIcon("playback_pPauseBtn"), Button("btnPause")->icon()));

    m_window->calls.clear();
    Button("btnSpeedLower")->click();
    EXPECT_EQ((QStringList{"OnSlowPlayRText"}), m_window->calls) << "already playing";
    EXPECT_EQ(QStringLiteral("1/2x"), Speed());

    m_window->calls.clear();
    Button("btnFrameUp")->click();
    EXPECT_EQ((QStringList{"OnPause", "OnSingleFrame"}), m_window->calls);
    m_window->calls.clear();
    Button("btnFrameUp")->click();
    EXPECT_EQ((QStringList{"OnSingleFrame"}), m_window->calls) << "already paused";

    // A banner without the mirrored button: no call, nothing changes.
    delete m_window->banner()->findChild<QAbstractButton*>(QStringLiteral("playback_pFastBtn"));
    // The window is paused at this point and still has its method, so an empty list means that
    // even the leading OnPlay was held back.
    m_window->calls.clear();
    Button("btnSpeedUp")->click();
    EXPECT_TRUE(m_window->calls.isEmpty());
    EXPECT_EQ(QStringLiteral("1/2x"), Speed());
}

TEST_F(FishEyePlaybackControlsTest, TheTimeLineCopiesThisWindowsRowAndAClickSeeksIt) {
    Open();
    // The dialog's time line has a single row, 0, and "parentIndex" remembers which row of the
    // main time line it stands for.
    auto* own = Child<CMultiTimeSlider>("plackTimeSlider");
    EXPECT_EQ(QStringList{"Window03"}, own->GetChartNames());
    EXPECT_EQ(2, own->property("parentIndex").toInt());
    EXPECT_EQ(m_main->getRange(), own->getRange());
    ASSERT_EQ(1, own->getTimeByName(QStringLiteral("Window03")).size());
    EXPECT_EQ(QDateTime(QDate(2026, 12, 17), QTime(8, 0)),
              own->getTimeByName(QStringLiteral("Window03")).first().start);

    // The spy can record a time_t argument only if that type name is registered. MouseClick is
    // overloaded, hence the QOverload.
    qRegisterMetaType<time_t>("time_t");
    QSignalSpy seeks(m_main.get(), QOverload<int, time_t>::of(&CMultiTimeSlider::MouseClick));
    // The page's seek reports a restart on the GUI thread at once; the
    // window restarts once, after the seek, on the port it then reads.
    QObject::connect(m_main.get(), QOverload<int, time_t>::of(&CMultiTimeSlider::MouseClick), m_window.get(),
                     [this](int, time_t) {
                         // The port changes before the event goes out, so 9 shows up as main port
                         // only if the dialog reads it after the seek.
                         m_window->port = 9;
                         CPlaybackRemoteEvent started;
                         started.m_nState = 2;
                         emit m_window->SignalPlaybackRemoteEvent(started);
                     });
    // Row 0 here must come out as row 2 on the main time line, with the time unchanged.
    own->toEmitMouseClick(0, 1797496200);
    ASSERT_EQ(1, seeks.count());
    EXPECT_EQ(2, seeks.at(0).at(0).toInt());
    EXPECT_EQ(1797496200, seeks.at(0).at(1).value<time_t>());
    // One restart reads the port twice. Had both the event and the seek restarted the views, there
    // would be four entries.
    EXPECT_EQ((QStringList{"getMainPort", "getMainPort"}), m_window->calls);
    EXPECT_EQ(9, ViewWidget::mainPort());
    EXPECT_TRUE(Button("btnPause")->isEnabled());

    // No playback after the seek: the pause button waits for one.
    m_window->calls.clear();
    m_window->port = -1;
    // Drops just the connection that has the window as receiver, which would otherwise set the
    // port back to 9. The spy keeps listening.
    QObject::disconnect(m_main.get(), nullptr, m_window.get(), nullptr);
    own->toEmitMouseClick(0, 1797496300);
    EXPECT_FALSE(Button("btnPause")->isEnabled());
    EXPECT_TRUE(SameIcon(WindowIcon("playback_pPlayBtn"), Button("btnPause")->icon()));
    EXPECT_EQ(QStringLiteral("Play"), Button("btnPause")->toolTip());
}

TEST_F(FishEyePlaybackControlsTest, ARowNotOnTheMainTimeLineStillAsksForItsClick) {
    // Must come before Open. The main time line has rows 01 to 04 only, so no row matches, the
    // copied row has no spans and the index is -1.
    m_window->setProperty("title", QStringLiteral(" Window07:"));
    Open();
    auto* own = Child<CMultiTimeSlider>("plackTimeSlider");
    EXPECT_EQ(QStringList{"Window07"}, own->GetChartNames());
    EXPECT_EQ(-1, own->property("parentIndex").toInt());
    EXPECT_TRUE(own->getTimeByName(QStringLiteral("Window07")).isEmpty());
    qRegisterMetaType<time_t>("time_t");
    QSignalSpy seeks(m_main.get(), QOverload<int, time_t>::of(&CMultiTimeSlider::MouseClick));
    own->toEmitMouseClick(0, 1797496200);
    ASSERT_EQ(1, seeks.count());
    EXPECT_EQ(-1, seeks.at(0).at(0).toInt());
}

TEST_F(FishEyePlaybackControlsTest, PlaybackEventsFromAWorkerRestartTheViewsOnce) {
    Open();
    // States 1 and 2 restart the views; the others tried here do not.
    const struct {
        int state;
        int restarts;
    } events[] = {{1, 1}, {2, 1}, {3, 0}, {0, 0}, {7, 0}};
    for (const auto& e : events) {
        SCOPED_TRACE(e.state);
        m_window->calls.clear();
        std::thread worker([this, &e]() {
            CPlaybackRemoteEvent event;
            event.m_nState = e.state;
            emit m_window->SignalPlaybackRemoteEvent(event);
        });
        // Joined before calls is read, so the emission is complete and no other thread touches the
        // list.
        worker.join();
        EXPECT_TRUE(m_window->calls.isEmpty()) << "nothing runs on the worker";
        // Runs the work waiting for the GUI thread. As each restart asks for the port twice, the
        // expected count is restarts * 2.
        QApplication::processEvents();
        EXPECT_EQ(e.restarts * 2, m_window->calls.count(QStringLiteral("getMainPort")));
    }
}

TEST_F(FishEyePlaybackControlsTest, TheLineShowsTheCameraPartOfTheTitleOrTheTimeAlone) {
    Open();
    CTimerFactory::AdvanceClock(300);
    // The time comes from the window's getOSDText, not from the manual clock, which stands in
    // 2023.
    EXPECT_EQ(QStringLiteral("Hall 2026-12-17 08:15:00"), Child<QLabel>("labelOSD")->text());
    m_window->title()->setText(QStringLiteral(" Window03:"));
    CTimerFactory::AdvanceClock(300);
    // With no camera part the line must not begin with the separating blank.
    EXPECT_EQ(QStringLiteral("2026-12-17 08:15:00"), Child<QLabel>("labelOSD")->text());
    // A camera name of two words keeps only the last one, "Front Gate" giving "Gate". A title that
    // is just the prefix gives nothing, and one without the prefix is kept as it is.
    const struct {
        const char* text;
        const char* camera;
    } titles[] = {{" Window03: Front Gate", "Gate"}, {" Window03:", ""}, {"", ""}, {"Lobby", "Lobby"}};
    for (const auto& t : titles) {
        EXPECT_EQ(QLatin1String(t.camera), FishEyeDialog::cameraOfTitle(QLatin1String(t.text), " Window03:")) << t.text;
    }
    // The leading blank and the colon go, leaving the name in the form the time line rows use.
    EXPECT_EQ(QStringLiteral("Window03"), FishEyeDialog::rowNameOfTitle(QStringLiteral(" Window03:")));
}

TEST(FishEyePreviewStop, TheStopButtonStopsTheViewsUntilAModeRunsThemAgain) {
    FishEyeState state;
    ZUL_Clock_SetManual(1700000000000LL);
    {
        // Inside the block the dialog is declared last and so destroyed first, before the bar and
        // window it was given. All of them are gone before the real clock returns.
        kelotest::FakePlayWindow window;
        QWidget bar;
        auto* sound = new QToolButton(&bar);
        sound->setObjectName(QStringLiteral("preview_pBtnVoiceCtrl"));
        FishEyeDialog dialog(nullptr, false);
        // Set before the start; it becomes the first part of the text line.
        dialog.setProperty("camera_name", QStringLiteral("192.0.2.46_Hall"));
        dialog.setControlObject(QStringLiteral("preview"), &bar, &window);
        dialog.setFishEyeMainPort(-1, -1, 12, 1);
        dialog.startFishEye();
        auto* volume = dialog.findChild<QWidget*>(QStringLiteral("btnVolPreview"));
        auto* osd = dialog.findChild<QLabel*>(QStringLiteral("labelOSD"));
        dialog.findChild<QToolButton*>(QStringLiteral("btnStop"))->click();
        EXPECT_FALSE(dialog.GetCutModeWidget()->property("play").toBool());
        EXPECT_FALSE(volume->isEnabled());
        EXPECT_FALSE(dialog.IsShowingPicture());
        CTimerFactory::AdvanceClock(300);
        EXPECT_EQ(QStringLiteral("192.0.2.46_Hall 0000-00-00 00-00-00"), osd->text());
        // Checked again after the timer has run, because a tick must not enable the volume button
        // while the views are stopped.
        EXPECT_FALSE(volume->isEnabled());

        // Choosing a cut mode is what starts the views again; the volume button and the live time
        // are checked after the next timer run.
        dialog.findChild<QAbstractButton*>(QStringLiteral("CELL_R_C"))->click();
        EXPECT_TRUE(dialog.GetCutModeWidget()->property("play").toBool());
        CTimerFactory::AdvanceClock(300);
        EXPECT_TRUE(volume->isEnabled());
        EXPECT_EQ(QStringLiteral("192.0.2.46_Hall 2026-12-17 20:30:00"), osd->text());
    }
    ZUL_Clock_UseReal();
}

}  // namespace

#include "FishEyePlaybackControlsTest.moc"
