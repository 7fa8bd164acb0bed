#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Users/CSystemOptionWidget.h"
#include "PlaybackPageFixture.h"
#include "ui_CSystemOptionWidget.h"

namespace {

class PlaybackScaleOptionTest : public kelotest::PlaybackPageFixture {};

// The options dialog built while the playback page exists tells it of a
// saved display scale: every window fits its picture anew.
TEST_F(PlaybackScaleOptionTest, ASavedDisplayScaleReachesTheWindows) {
    m_page->show();
    for (CPlaybackWnd* window : Data()->m_vecPlaybackWnd) {
        window->resize(338, 218);
    }
    CSystemOptionWidget dialog(nullptr);
    QSignalSpy announced(&dialog, &CSystemOptionWidget::SignalDisplayScaleChanged);
    dialog.Form()->m_pEditSmtpPort->setText("25");
    dialog.Form()->m_pCmbDisplayScale->setCurrentIndex(2);
    dialog.OnSave();
    EXPECT_EQ(1, announced.count());
    for (CPlaybackWnd* window : Data()->m_vecPlaybackWnd) {
        EXPECT_EQ(QSize(336, 189), window->GetVideoWidget()->size());
    }
}

}  // namespace
