// A number field that refuses a key says at the field what it takes, and
// keeps saying it while the operator stays in the field. On a page whose
// Apply refuses it, a number above the top stands as it is typed.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "Public/ToolTip/CToolTip.h"
#include "sim/AdvanceClock.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"

namespace {

using YKConfig::CIntValidator;
using YKConfig::CToolTip;

void Press(QLineEdit& edit, const QString& key) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
    QCoreApplication::sendEvent(&edit, &press);
}

TEST(YKConfigRefusedKeyTest, ARefusedKeyShowsTheFieldsRange) {
    struct SCase {
        bool stands;  // the field's page refuses a number out of range at Apply
        int bottom;
        int top;
        const char* toolTip;
        const char* rangeText;
        const char* text;
        const char* key;
        const char* after;
        const char* shown;  // null: no tip
    };
    // clang-format off
    const SCase cases[] = {
        {false, 1,    65535, "Port ranges from 1 to 65535.", "",       "7000",  "0", "7000",  "Port ranges from 1 to 65535."},
        {false, 1,    65535, "",                             "",       "7000",  "0", "7000",  "1-65535"},
        {false, 2000, 65535, "",                             "",       "6553",  "6", "6553",  "2000-65535"},
        {false, 1,    255,   "Device No. ranges from 1 to 255.", "1 to 255", "25", "6", "25", "1 to 255"},
        {false, 1,    65535, "",                             "",       "700",   "a", "700",   "1-65535"},
        {false, 1,    65535, "Port ranges from 1 to 65535.", "",       "700",   "0", "7000",  nullptr},
        {true,  1,    65535, "Port ranges from 1 to 65535.", "",       "7000",  "0", "70000", nullptr},
        {true,  2000, 65535, "",                             "",       "6553",  "6", "65536", nullptr},
        {true,  1,    255,   "",                             "",       "25",    "6", "256",   nullptr},
        {true,  1,    65535, "Port ranges from 1 to 65535.", "",       "65535", "0", "65535", "Port ranges from 1 to 65535."},
        {true,  1,    65535, "",                             "",       "",      "0", "",      "1-65535"},
        {true,  1,    255,   "Device No. ranges from 1 to 255.", "1 to 255", "256", "6", "256", "1 to 255"},
        {true,  1,    65535, "",                             "",       "700",   "a", "700",   "1-65535"},
    };
    // clang-format on
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " + " + c.key + (c.stands ? " (stands)" : ""));
        QLineEdit edit;
        auto* rule = new CIntValidator(c.bottom, c.top, &edit);
        rule->SetOutOfRangeStands(c.stands);
        edit.setValidator(rule);
        edit.setToolTip(QString::fromLatin1(c.toolTip));
        YKConfig::ExplainRefusedKeys(&edit, QString::fromLatin1(c.rangeText));
        YKConfig::ExplainRefusedKeys(&edit, QStringLiteral("a second call adds nothing"));
        edit.setText(QString::fromLatin1(c.text));
        edit.setCursorPosition(edit.text().size());
        CToolTip::HideTipImmediately();
        Press(edit, QString::fromLatin1(c.key));
        EXPECT_EQ(QString::fromLatin1(c.after), edit.text());
        if (c.shown == nullptr) {
            EXPECT_FALSE(CToolTip::isVisible()) << CToolTip::text().toStdString();
        } else {
            EXPECT_TRUE(CToolTip::isVisible());
            EXPECT_EQ(QString::fromLatin1(c.shown), CToolTip::text());
        }
        CToolTip::HideTipImmediately();
    }
}

// A range the page changes later (the interval's unit) is the one named.
TEST(YKConfigRefusedKeyTest, TheRangeIsTakenWhenTheKeyIsRefused) {
    QLineEdit edit;
    edit.setValidator(new CIntValidator(1, 255, &edit));
    YKConfig::ExplainRefusedKeys(&edit);
    edit.setValidator(new CIntValidator(1, 10080, &edit));
    edit.setText(QStringLiteral("1008"));
    edit.setCursorPosition(4);
    Press(edit, QStringLiteral("1"));
    EXPECT_EQ(QStringLiteral("1-10080"), CToolTip::text());
    CToolTip::HideTipImmediately();
    EXPECT_TRUE(YKConfig::RefusedKeyText(nullptr, QString()).isEmpty());
}

// The operator reads the range while staying in the field: the tip outlasts
// its usual time and the pointer leaving, and goes with the focus.
TEST(YKConfigRefusedKeyTest, TheRangeStaysShownWhileTheFieldHoldsTheFocus) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    edit->setValidator(new CIntValidator(10, 255, edit));
    window.show();
    QApplication::setActiveWindow(&window);
    edit->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(edit->hasFocus());
    // Wired by the dialog frame or the program's watch alike: the field asks
    // nothing itself.
    YKConfig::ExplainRefusedKeysBelow(&window);
    edit->setText(QStringLiteral("25"));
    Press(*edit, QStringLiteral("a"));
    ASSERT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(QStringLiteral("10-255"), CToolTip::text());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(edit, &leave);
    kelotest::AdvanceClock(60000);
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(QStringLiteral("10-255"), CToolTip::text());
    other->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(CToolTip::isVisible());
    // A tip shown for no field keeps its usual time.
    CToolTip::showText(QPoint(0, 0), QStringLiteral("elsewhere"));
    kelotest::AdvanceClock(60000);
    EXPECT_FALSE(CToolTip::isVisible());
}

}  // namespace
