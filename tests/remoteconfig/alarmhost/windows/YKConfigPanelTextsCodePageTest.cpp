// The names and texts the panel's configuration pages store, on a panel
// whose code page is ISO-8859-1: a letter it lacks would arrive as "?", so
// the page refuses the text at its field and sends nothing; a Latin-1 text
// is stored.
#include <string>

#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "remoteconfig/Latin1DeviceProvider.h"
#include "simctl/SimControl.h"

namespace ykremwindow {
namespace {

class PanelTextsCodePageTest : public AlarmHostWindowFixture {
protected:
    // The tip is reached through static calls and not through the window, so it is hidden before
    // the base teardown. Otherwise one left by a refusal could still count as visible later.
    void TearDown() override {
        YKConfig::CToolTip::HideTipImmediately();
        AlarmHostWindowFixture::TearDown();
    }
    // A fresh window on a fresh world.
    void Restart() {
        // Calls the override above, so the tip goes as well. The last case restarts too, which
        // leaves a set-up world for the framework's own closing TearDown.
        TearDown();
        SetUp();
    }
    // Adds up both write functions since the log was last cleared, so a case need not know which
    // of them its page stores through.
    static size_t Writes() {
        return simctl::CountCalls("NET_DVR_SetDVRConfig") + simctl::CountCalls("NET_DVR_SetDeviceConfig");
    }
    // Apply pressed: the refusal's text, empty when nothing was refused.
    static std::string RefusedWith(QPushButton* apply) {
        // Hidden first, so that a tip from an earlier click cannot pass for the answer to this
        // one.
        YKConfig::CToolTip::HideTipImmediately();
        apply->click();
        return YKConfig::CToolTip::isVisible() ? YKConfig::CToolTip::text().toStdString() : std::string();
    }
};

TEST_F(PanelTextsCodePageTest, ATextThePanelsCodePageCannotHoldIsRefusedAtItsField) {
    const ykremwindow::Latin1DeviceProvider latin1;
    // A null apply means the button is found by its label "Apply" instead of its object name. Some
    // kept texts are split into two literals because a hex escape takes in every hex digit that
    // follows: "\xbc" directly before "d" would be read as one longer escape.
    const struct {
        const char* page;
        int item;
        int group;
        const char* field;
        const char* apply;
        const char* refused;  // UTF-8
        const char* message;
        const char* kept;  // UTF-8, ISO-8859-1 letters only
    } cases[] = {
        {"dial centre", 6, 1, "m_plineEdit_Dial_CenterName", "m_pBtnApply", "\xd0\xa6\xd0\xb5\xd0\xbd\xd1\x82\xd1\x80",
         "The center name contains characters the device cannot store.",
         "Zentrale S\xc3\xbc"
         "d"},
        {"analog sensor", 4, 3, "m_plineEdit_SensorName", "m_pPushButtonApply",
         "\xd0\x94\xd0\xb0\xd1\x82\xd1\x87\xd0\xb8\xd0\xba",
         "The sensor name contains characters the device cannot store.",
         "Chaufferie n\xc2\xb0"
         "2"},
        {"LED screen name", 2, 5, "m_pEdtName", nullptr, "\xe6\x98\xbe\xe7\xa4\xba\xe5\xb1\x8f",
         "The LED name contains characters the device cannot store.",
         "Entr\xc3\xa9"
         "e"},
        {"LED screen content", 2, 5, "m_pEdtDisplay", nullptr, "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82",
         "The display content contains characters the device cannot store.", "Bienvenue \xc3\xa0 tous"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
        Visit(c.item, c.group);
        QWidget* page = CurrentPage();
        ASSERT_NE(nullptr, page);
        auto* field = page->findChild<QLineEdit*>(QString::fromLatin1(c.field));
        ASSERT_NE(nullptr, field);
        QPushButton* apply = nullptr;
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            if (c.apply != nullptr ? button->objectName() == QLatin1String(c.apply)
                                   : button->text() == QLatin1String("Apply")) {
                apply = button;
            }
        }
        ASSERT_NE(nullptr, apply);
        // Drops whatever opening the page reported, so the closing check sees only this case's
        // events.
        TakeEvents();

        field->setText(QString::fromUtf8(c.refused));
        simctl::ClearCallLog();
        EXPECT_EQ(c.message, RefusedWith(apply));
        EXPECT_EQ(field, page->focusWidget());
        EXPECT_EQ(0u, Writes()) << "nothing is sent";

        field->setText(QString::fromUtf8(c.kept));
        EXPECT_EQ("", RefusedWith(apply));
        // The log was cleared before the refused click, and that click added nothing, so whatever
        // is counted here comes from the second click.
        EXPECT_LE(1u, Writes()) << "a Latin-1 text is stored";
        EXPECT_TRUE(TakeEvents().empty());
        Restart();
    }
}

}  // namespace
}  // namespace ykremwindow
