#include "ui/FishEyeFixture.h"
#include "PlaybackPageFixture.h"

#include <QSignalSpy>
#include <QToolButton>

#include "FishEye/FishEyeDialog.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "sim/AdvanceClock.h"

namespace playback_fisheye_test {

using kelotest::AdvanceClockDuringCall;
using kelotest::PlaybackPageFixture;

class PlaybackFishEyeTest : public PlaybackPageFixture {
protected:
    void SetUp() override {
        PlaybackPageFixture::SetUp();
        m_page->show();
        QCoreApplication::processEvents();
    }
};

// The fisheye window of the first playback window over its recording: its
// own time line is that window's row of the page's time line, and a click
// on it makes the page seek that window; the views then dewarp the port the
// playback uses afterwards.
TEST_F(PlaybackFishEyeTest, AClickOnTheWindowsTimeLineSeeksThatWindowAndRestartsTheViews) {
    const kelotest::FishEyeState fishState;
    Install(0, m_recorded[0]);
    ASSERT_TRUE(Play(0));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return simctl::CameraShown(Remote(0)->getPort()) != 0; }));
    qRegisterMetaType<time_t>("time_t");
    QSignalSpy seeks(Form()->m_pMultiTimeSlider, qOverload<int, time_t>(&CMultiTimeSlider::MouseClick));
    bool checked = false;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
        auto* fish = qobject_cast<FishEyeDialog*>(&dialog);
        if (fish == nullptr) {
            return 0;
        }
        auto* own = fish->findChild<CMultiTimeSlider*>(QStringLiteral("plackTimeSlider"));
        EXPECT_EQ(QStringList{"Window01"}, own->GetChartNames());
        EXPECT_EQ(0, own->property("parentIndex").toInt());
        EXPECT_EQ(Remote(0)->getPort(), ViewWidget::mainPort());

        AdvanceClockDuringCall([&]() { own->toEmitMouseClick(0, static_cast<long>(m_t + 4)); });
        EXPECT_TRUE(kelotest::AdvanceClockUntil(
            [&]() { return Remote(0)->GetPlayer().IsPlayback() && Remote(0)->getPort() >= 0; }));
        EXPECT_TRUE(kelotest::AdvanceClockUntil([&]() { return ViewWidget::mainPort() == Remote(0)->getPort(); }));
        EXPECT_TRUE(fish->IsShowingPicture()) << "the views run on the playback's port";
        EXPECT_TRUE(fish->findChild<QToolButton*>(QStringLiteral("btnPause"))->isEnabled());
        checked = true;
        return 0;
    });
    Window(0)->OnFishEyeStart();
    ASSERT_TRUE(checked);
    ASSERT_EQ(1, seeks.count());
    EXPECT_EQ(0, seeks.at(0).at(0).toInt());
    EXPECT_EQ(m_t + 4, seeks.at(0).at(1).value<time_t>());
}

}  // namespace playback_fisheye_test
