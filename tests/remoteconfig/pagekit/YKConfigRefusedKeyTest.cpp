// A number field that refuses a key says at the field what it takes, so the
// operator sees why 70000 stayed 7000 before Apply sends it.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "Public/ToolTip/CToolTip.h"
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
        {1,    65535, "Port ranges from 1 to 65535.", "",       "7000", "0", "7000",  "Port ranges from 1 to 65535."},
        {1,    65535, "",                             "",       "7000", "0", "7000",  "1-65535"},
        {2000, 65535, "",                             "",       "6553", "6", "6553",  "2000-65535"},
        {1,    255,   "Device No. ranges from 1 to 255.", "1 to 255", "25", "6", "25", "1 to 255"},
        {1,    65535, "",                             "",       "700",  "a", "700",   "1-65535"},
        {1,    65535, "Port ranges from 1 to 65535.", "",       "700",  "0", "7000",  nullptr},
    };
    // clang-format on
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " + " + c.key);
        QLineEdit edit;
        edit.setValidator(new CIntValidator(c.bottom, c.top, &edit));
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

}  // namespace
