/*
 * Checks which buttons the tool bar under a play window shows, on which side and in what order, as
 * its state and width change. Shown() reads the arrangement back from the laid-out widgets, so the
 * cases compare what is on screen rather than the bar's own lists. When the width runs out, the
 * last buttons move to a pop-up, and they return when the bar widens again.
 */
#include "MainView/CPreviewPlayBottom.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QToolButton>
#include <QVariant>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The shown buttons of the bar, left to right, and the side each is on.
QStringList Shown(CPreviewPlayBottom& bar, bool left) {
    QCoreApplication::processEvents();  // the rows lay out on their next turn
    QList<QToolButton*> buttons;
    for (QToolButton* button : bar.findChildren<QToolButton*>()) {
        // The search also finds the extend button and the buttons inside its pop-up, so both are
        // left out. The button's centre decides the side: in a bar of 700, a button at x 340 with
        // width 25 has its centre at 352 and counts as right.
        if (button->isVisibleTo(&bar) && button != bar.GetExtendButton() &&
            !bar.GetExtendPopup()->isAncestorOf(button) &&
            (button->x() + button->width() / 2 < bar.width() / 2) == left) {
            buttons.append(button);
        }
    }
    // findChildren returns the order of the object tree, so the buttons are sorted by position to
    // give the order on screen.
    std::sort(buttons.begin(), buttons.end(), [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
    QStringList names;
    for (QToolButton* button : buttons) {
        // Cuts the common prefix off the object name: "preview_pBtnZoom" becomes "Zoom".
        names << button->objectName().mid(QString("preview_pBtn").size());
    }
    return names;
}

class PreviewPlayBottomTest : public testing::Test {
protected:
    // Shown, so that a resize reaches the bar at once.
    void SetUp() override {
        // 700 pixels are enough for all nine preview buttons, so nothing is in the pop-up unless a
        // case narrows the bar.
        m_bar.resize(700, CPlayWndBottom::kBarHeight);
        m_bar.show();
        QCoreApplication::processEvents();
    }
    CPreviewPlayBottom m_bar{nullptr};
};

// Goes from preview to playback, then playback with tags, and back on the same bar, so a button
// left over from an earlier set would show up in the lists. SwitchState belongs to both sets.
TEST_F(PreviewPlayBottomTest, EachSetShowsItsButtonsInOrder) {
    const QStringList preview{"Snapshot",     "Record",      "Zoom",        "PTZ",      "StreamState",
                              "StreamConfig", "StopPreview", "SwitchState", "VoiceCtrl"};
    m_bar.SetPlayState(CPreviewPlayBottom::StatePreview, false);
    EXPECT_EQ(CPreviewPlayBottom::StatePreview, m_bar.GetState());
    EXPECT_TRUE(Shown(m_bar, true).isEmpty());
    EXPECT_EQ(preview, Shown(m_bar, false));

    const QStringList controls{"Play", "Stop", "Slow", "Fast", "SigeleFrame"};
    const QStringList playback{"PlaybackSnapshot", "PlaybackRecord", "SwitchState", "PlaybackVoice"};
    m_bar.SetPlayState(CPreviewPlayBottom::StatePlayback, false);
    EXPECT_EQ(CPreviewPlayBottom::StatePlayback, m_bar.GetState());
    EXPECT_EQ(controls, Shown(m_bar, true));
    EXPECT_EQ(playback, Shown(m_bar, false));

    // The second argument puts the three tag buttons in front of the playback group on the right;
    // the controls on the left stay as they were.
    m_bar.SetPlayState(CPreviewPlayBottom::StatePlayback, true);
    EXPECT_EQ(controls, Shown(m_bar, true));
    EXPECT_EQ(QStringList({"QuickTag", "CustomTag", "DownLoadTag"}) + playback, Shown(m_bar, false));
    EXPECT_FALSE(m_bar.m_pBtnQuickTag->isEnabled());
    EXPECT_FALSE(m_bar.m_pBtnCustomTag->isEnabled());
    EXPECT_TRUE(m_bar.m_pBtnDownLoadTag->isEnabled());

    // The tag argument makes no difference in preview: the set is the same as with false.
    m_bar.SetPlayState(CPreviewPlayBottom::StatePreview, true);
    EXPECT_TRUE(Shown(m_bar, true).isEmpty());
    EXPECT_EQ(preview, Shown(m_bar, false)) << "no playback button stays";
}

// The object name and the "vp" property are looked up by string, so renaming either still compiles
// and breaks the lookup only at run time.
TEST_F(PreviewPlayBottomTest, TheSoundButtonCarriesWhatOtherWindowsRead) {
    auto* sound = m_bar.findChild<QToolButton*>("preview_pBtnVoiceCtrl");
    ASSERT_EQ(m_bar.m_pBtnVoiceCtrl, sound);
    EXPECT_EQ(QVariant(false), sound->property("vp"));
    EXPECT_EQ(QSize(25, 25), sound->maximumSize());
    EXPECT_EQ(QSize(36, 22), m_bar.m_pBtnPlay->minimumSize());
    EXPECT_EQ("Open Sound", sound->toolTip());
    EXPECT_EQ(CPlayWndBottom::kBarHeight, m_bar.height());
}

TEST_F(PreviewPlayBottomTest, ANarrowBarMovesTheLastButtonsIntoItsPopup) {
    m_bar.resize(150, CPlayWndBottom::kBarHeight);
    m_bar.SetPlayState(CPreviewPlayBottom::StatePreview, false);
    const QList<QWidget*> extended = m_bar.GetExtendedButtons();
    ASSERT_FALSE(extended.isEmpty());
    EXPECT_EQ(m_bar.m_pBtnVoiceCtrl, extended.back()) << "the last buttons give way";
    for (QWidget* button : extended) {
        EXPECT_TRUE(m_bar.GetExtendPopup()->isAncestorOf(button));
    }
    EXPECT_TRUE(m_bar.GetExtendButton()->isVisibleTo(&m_bar));
    const QStringList inBar = Shown(m_bar, true) + Shown(m_bar, false);
    // All nine preview buttons must be accounted for, either in the bar or in the pop-up; none may
    // get lost or be counted twice.
    EXPECT_EQ(9, inBar.size() + extended.size());
    EXPECT_EQ("Snapshot", inBar.front());
    QCoreApplication::processEvents();
    // After the layout has run, no button may reach past the right edge of the narrow bar.
    for (QToolButton* button : m_bar.findChildren<QToolButton*>()) {
        if (button->isVisibleTo(&m_bar)) {
            EXPECT_LE(button->x() + button->width(), m_bar.width()) << button->objectName().toStdString();
        }
    }

    // The bar is visible, so the resize reaches it at once and the extended buttons can be checked
    // without another turn of the event loop.
    m_bar.resize(700, CPlayWndBottom::kBarHeight);
    EXPECT_TRUE(m_bar.GetExtendedButtons().isEmpty());
    EXPECT_FALSE(m_bar.GetExtendButton()->isVisibleTo(&m_bar));
    EXPECT_EQ(9, Shown(m_bar, false).size());
}

}  // namespace
