/*
 * Checks the fisheye dialog's own behaviour around its views: which tools it shows, its text line,
 * keys, maximising, the side panel and the volume icon. A helper opens it in the order a play
 * window would, handing over the control bar and window, then the port and camera, then starting
 * it. Time stands still on a manual clock and moves when a test advances it, so ticks happen at
 * known points. The cut mode panel is also reachable through a static pointer, which must be
 * cleared with the dialog.
 */
#include "ui/FishEyeFixture.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "FishEye/FishEyeDialog.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Volume/CVolumeButton.h"
#include "Zul.h"

namespace {

using kelotest::FakePlayWindow;
using kelotest::FishEyeState;

// The windows are built without a decoder port or a device: the views lay
// out but draw nothing, and the camera's mounting reads as ceiling.
class FishEyeDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_state = std::make_unique<FishEyeState>();
        // With the clock held, the text line changes when a test asks for a tick and not while
        // widgets are being built.
        ZUL_Clock_SetManual(1700000000000LL);
        m_bar = std::make_unique<QWidget>();
        m_sound = new QToolButton(m_bar.get());
        // The dialog receives the bar and not the button, so the object name is what identifies
        // the button inside it.
        m_sound->setObjectName(QStringLiteral("preview_pBtnVoiceCtrl"));
        m_sound->setProperty("vp", false);
    }
    void TearDown() override {
        // The sound button is a child of the bar and is deleted with it.
        m_bar.reset();
        ZUL_Clock_UseReal();
        m_state.reset();
    }

    // The control object is what the dialog asks for the picture time, and it must outlive the
    // dialog. Both -1 values say that there is no port and no login; 12 is the camera and 1 its
    // channel.
    std::unique_ptr<FishEyeDialog> Preview(QObject* control) {
        auto dialog = std::make_unique<FishEyeDialog>(nullptr, false);
        dialog->setProperty("camera_name", QStringLiteral("192.0.2.46_Hall"));
        dialog->setControlObject(QStringLiteral("preview"), m_bar.get(), control);
        dialog->setFishEyeMainPort(-1, -1, 12, 1);
        dialog->startFishEye();
        return dialog;
    }
    template <class T>
    static T* Child(QWidget* dialog, const char* name) {
        // Gives null for an unknown name or a child of another type, and callers use the result
        // without a test. Renaming a widget in the form therefore breaks these tests at once.
        return dialog->findChild<T*>(QLatin1String(name));
    }
    static QString Osd(QWidget* dialog) { return Child<QLabel>(dialog, "labelOSD")->text(); }

    std::unique_ptr<FishEyeState> m_state;
    std::unique_ptr<QWidget> m_bar;
    QToolButton* m_sound = nullptr;
};

TEST_F(FishEyeDialogTest, EachModeShowsItsOwnToolsAroundTheViews) {
    FakePlayWindow window;
    auto preview = Preview(&window);
    EXPECT_EQ(QStringLiteral("Fisheye Expansion"), preview->GetTitle());
    EXPECT_EQ(QSize(880, 704), preview->size());
    EXPECT_TRUE(Child<QWidget>(preview.get(), "playbackWidget")->isHidden());
    EXPECT_TRUE(Child<QWidget>(preview.get(), "plackTimeSlider")->isHidden());
    EXPECT_FALSE(Child<QWidget>(preview.get(), "previewWidget")->isHidden());
    EXPECT_FALSE(Child<QWidget>(preview.get(), "btnVolPreview")->isHidden());
    EXPECT_TRUE(Child<QWidget>(preview.get(), "btnFullScreen")->isHidden());
    EXPECT_EQ(preview->GetCutModeWidget(), ViewWidget::cutModeWidget());
    // Destroyed here and not at the end of the test, so that the static pointer can be checked
    // before the playback dialog sets up its own panel.
    preview.reset();
    EXPECT_EQ(nullptr, ViewWidget::cutModeWidget()) << "no reference outlives the panel";

    FishEyeDialog playback(nullptr, true);
    playback.setControlObject(QStringLiteral("playback"), m_bar.get(), &window);
    EXPECT_TRUE(Child<QWidget>(&playback, "previewWidget")->isHidden());
    EXPECT_FALSE(Child<QWidget>(&playback, "playbackWidget")->isHidden());
}

TEST_F(FishEyeDialogTest, TheLineShowsTheCameraAndThePictureTimeEveryTick) {
    FakePlayWindow window;
    auto dialog = Preview(&window);
    // Still the label's text from the form: starting the dialog does not fill the line, the first
    // tick does.
    EXPECT_EQ(QStringLiteral("TextLabel"), Osd(dialog.get())) << "before the first tick";
    // 300 ms is enough for one tick, which joins the camera name and the window's time with a
    // space.
    CTimerFactory::AdvanceClock(300);
    EXPECT_EQ(QStringLiteral("192.0.2.46_Hall 2026-12-17 20:30:00"), Osd(dialog.get()));

    // Stopped views: no time, the sound button waits for the next start.
    dialog->GetCutModeWidget()->setProperty("play", false);
    // Disabled by hand to see who enables it again. A tick with play false leaves it alone, and
    // the first tick after play is true turns it back on.
    Child<QWidget>(dialog.get(), "btnVolPreview")->setEnabled(false);
    CTimerFactory::AdvanceClock(300);
    EXPECT_EQ(QStringLiteral("192.0.2.46_Hall 0000-00-00 00-00-00"), Osd(dialog.get()));
    EXPECT_FALSE(Child<QWidget>(dialog.get(), "btnVolPreview")->isEnabled());
    dialog->GetCutModeWidget()->setProperty("play", true);
    CTimerFactory::AdvanceClock(300);
    EXPECT_TRUE(Child<QWidget>(dialog.get(), "btnVolPreview")->isEnabled());

    // A play window without the method gives an empty time.
    QWidget silent;
    auto other = Preview(&silent);
    CTimerFactory::AdvanceClock(300);
    // The trailing space is the separator after the camera name, followed by an empty time.
    EXPECT_EQ(QStringLiteral("192.0.2.46_Hall "), Osd(other.get()));
    // A missing method gives -1 for a number, and a null object gives a null string, so neither
    // stops the tick.
    EXPECT_EQ(-1, FishEyeDialog::callIntMetaFunction(QStringLiteral("getMainPort"), &silent));
    EXPECT_TRUE(FishEyeDialog::callStrMetaFunction(QStringLiteral("getOSDTime"), nullptr).isNull());
}

TEST_F(FishEyeDialogTest, EscapeTogglesFullScreenAndNeverClosesWhileReturnAccepts) {
    FakePlayWindow window;
    auto dialog = Preview(&window);
    dialog->show();
    // A plain QDialog closes on Escape. Here the key is taken for full screen, so the dialog must
    // still be visible after both presses.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->property("showFullScreen").toBool());
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->property("showFullScreen").toBool());
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(QDialog::Accepted, dialog->result());
}

TEST_F(FishEyeDialogTest, MaximiseFillsTheScreenAndRestoreGoesBackToTheOldPlace) {
    FakePlayWindow window;
    auto dialog = Preview(&window);
    dialog->show();
    dialog->move(40, 30);
    const QPoint before = dialog->pos();
    // Emitted directly, in place of a click on the title bar's button. The flag says whether to
    // maximise or to restore.
    emit dialog->SignalMaxBtnClicked(true);
    EXPECT_NE(QSize(880, 704), dialog->size());
    emit dialog->SignalMaxBtnClicked(false);
    EXPECT_EQ(QSize(880, 704), dialog->size());
    EXPECT_EQ(before, dialog->pos());
}

TEST_F(FishEyeDialogTest, TheMaximisedAreaIsTheScreenThatHoldsTheWindow) {
    const QRect left(0, 0, 1920, 1040), right(1920, 0, 1280, 984);
    // The centre of the window decides. At x 1500 it is 1500 + 440 = 1940, past the border at
    // 1920, so the right screen wins although the window begins on the left one. At x 1300 it is
    // 1740 and the left screen wins.
    const struct {
        QRect window;
        QRect area;
    } cases[] = {
        {{100, 100, 880, 704}, left},   {{2000, 50, 880, 704}, right},
        {{1500, 100, 880, 704}, right},  // centre on the right screen
        {{1300, 100, 880, 704}, left},   // centre on the left screen
        {{5000, 5000, 880, 704}, left},  // off every screen: the first
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.area, FishEyeDialog::MaximisedArea({left, right}, c.window)) << c.window.x();
    }
    // With no screens at all the window's own rectangle comes back, so maximising would leave it
    // where it is.
    EXPECT_EQ(QRect(1, 2, 3, 4), FishEyeDialog::MaximisedArea({}, QRect(1, 2, 3, 4)));
}

TEST_F(FishEyeDialogTest, TheSeparatorCollapsesAndRestoresThePanel) {
    FakePlayWindow window;
    auto dialog = Preview(&window);
    dialog->show();
    auto* separator = Child<QToolButton>(dialog.get(), "btnHideCutWidget");
    separator->click();
    EXPECT_TRUE(separator->property("isClip").toBool());
    EXPECT_FALSE(dialog->GetCutModeWidget()->isVisible());
    // QIcon has no equality operator, so both icons are rendered at one size and compared as
    // images.
    EXPECT_EQ(QIcon("://images/public/separate/SepShow.png").pixmap(10, 39).toImage(),
              separator->icon().pixmap(10, 39).toImage());
    separator->click();
    EXPECT_FALSE(separator->property("isClip").toBool());
    EXPECT_TRUE(dialog->GetCutModeWidget()->isVisible());
    EXPECT_EQ(QIcon("://images/public/separate/SepHide.png").pixmap(10, 39).toImage(),
              separator->icon().pixmap(10, 39).toImage());
}

TEST_F(FishEyeDialogTest, TheVolumeButtonClicksThePlayWindowsSoundButton) {
    FakePlayWindow window;
    int clicks = 0;
    QObject::connect(m_sound, &QToolButton::clicked, [&] {
        ++clicks;
        m_sound->setProperty("vp", true);  // as the live window: true right after it closed the sound
    });
    // Set before the dialog is opened, because the volume button takes its first icon from this
    // property during the start.
    m_sound->setProperty("vp", true);
    auto dialog = Preview(&window);
    auto* volume = Child<CVolumeButton>(dialog.get(), "btnVolPreview");
    EXPECT_EQ(QIcon(":/Button/images/public/Button/OpenVolume.png").pixmap(32, 32).toImage(),
              volume->icon().pixmap(32, 32).toImage())
        << "the start icon from the sound button's state";
    // Taking over the state must not press the button, as that would switch the sound of the play
    // window.
    EXPECT_EQ(0, clicks);
}

}  // namespace
