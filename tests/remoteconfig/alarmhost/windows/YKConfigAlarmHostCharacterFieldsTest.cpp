#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimControl.h"

// The panel's text fields whose characters its document lists ("0-9,*,#",
// "0-9,A-F", "0-9,A-Z,a-z", single digits), on the demo panel: each takes
// the panel's own value on a clean visit, lets the listed characters be
// typed and refuses others; an Apply nobody touched sends what the panel
// holds.
namespace {

using ykremwindow::AlarmHostWindowFixture;

// Replaces the field's text key by key, as typing does; the keys the field
// refused.
int TypeInto(QLineEdit* edit, const QString& text, bool replace) {
    int refused = 0;
    const QMetaObject::Connection counting =
        QObject::connect(edit, &QLineEdit::inputRejected, edit, [&refused] { ++refused; });
    edit->setFocus(Qt::OtherFocusReason);
    if (replace) {
        edit->selectAll();
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &erase);
    } else {
        edit->end(false);
    }
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
    QObject::disconnect(counting);
    return refused;
}

void ChooseData(QWidget* page, const char* box, int data) {
    auto* combo = page->findChild<QComboBox*>(QString::fromLatin1(box));
    ASSERT_NE(nullptr, combo) << box;
    combo->setCurrentIndex(combo->findData(data));
}

class AlarmHostCharacterFieldsTest : public AlarmHostWindowFixture {
protected:
    void TearDown() override {
        YKConfig::CToolTip::HideTipImmediately();
        AlarmHostWindowFixture::TearDown();
    }

    QWidget* VisitPage(int item, int group) {
        Visit(item, group);
        return CurrentPage();
    }
};

TEST_F(AlarmHostCharacterFieldsTest, EachListedFieldTakesThePanelsValueAndTheListedCharacters) {
    const struct {
        const char* page;
        int item;
        int group;
        std::function<void(QWidget*)> choose;  // none: as the visit shows it
        const char* field;
        const char* own;
        const char* typed;
        const char* refused;
    } cases[] = {
        {"dial", 6, 1, {}, "m_plineEdit_Dial_PhoneNum", "4000123456", "5551234*#", "A-"},
        {"dial", 6, 1, {}, "m_plineEdit_Dial_ReciverID", "123456", "1A2B", "a-G"},
        {"net centre", 5, 1, {}, "m_plineEditUserName", "0001", "user1", "-_ "},
        {"wireless", 7, 1, {}, "m_plineEdit_3G_Account", "AP8Z0001", "user1", "-*"},
        {"wireless", 7, 1, {}, "m_plineEdit_3G_SIMNum", "13800000000", "139", "a-"},
        {"users", 6, 0, {}, "m_pEdtPWD", "1111", "1234", "a-"},
        {"users", 6, 0, [](QWidget* page) { ChooseData(page, "m_pCboUserType", 1); }, "m_pEdtPWD", "1234", "4321",
         "a-"},
    };
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.field);
        QWidget* page = VisitPage(c.item, c.group);
        ASSERT_NE(nullptr, page);
        if (c.choose) {
            c.choose(page);
        }
        auto* edit = page->findChild<QLineEdit*>(QString::fromLatin1(c.field));
        ASSERT_NE(nullptr, edit);
        ASSERT_NE(nullptr, edit->validator());
        EXPECT_EQ(c.own, edit->text().toStdString());
        EXPECT_TRUE(edit->hasAcceptableInput()) << "the panel's own value";

        const QString typed = QString::fromLatin1(c.typed);
        EXPECT_EQ(0, TypeInto(edit, typed, true));
        EXPECT_EQ(c.typed, edit->text().toStdString());
        EXPECT_TRUE(edit->hasAcceptableInput());
        for (const char* other = c.refused; *other != '\0'; ++other) {
            EXPECT_EQ(1, TypeInto(edit, QString(QLatin1Char(*other)), false)) << *other;
            EXPECT_EQ(c.typed, edit->text().toStdString());
        }
        YKConfig::CToolTip::HideTipImmediately();
        TakeEvents();
    }
}

// Pages that send their whole record at every Apply: one nobody touched
// leaves the panel holding what it held, and so does one after the
// operator typed each listed field's own value again, key by key.
TEST_F(AlarmHostCharacterFieldsTest, AnApplyOfThePanelsOwnValuesSendsThePanelsBytes) {
    const struct {
        const char* page;
        int item;
        int group;
        uint32_t get;
        std::vector<const char*> retyped;
    } cases[] = {
        {"dial", 6, 1, 1198, {"m_plineEdit_Dial_PhoneNum", "m_plineEdit_Dial_ReciverID"}},
        {"net centre", 5, 1, 2007, {"m_plineEditUserName"}},
        {"wireless", 7, 1, 2005, {"m_plineEdit_3G_Account", "m_plineEdit_3G_SIMNum"}},
    };
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        QWidget* page = VisitPage(c.item, c.group);
        ASSERT_NE(nullptr, page);
        auto* apply = page->findChild<QPushButton*>(QStringLiteral("m_pBtnApply"));
        ASSERT_NE(nullptr, apply);
        ASSERT_TRUE(apply->isEnabled());
        std::vector<uint8_t> before;
        ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, c.get, -1, &before));
        for (const bool retype : {false, true}) {
            SCOPED_TRACE(retype ? "typed again" : "untouched");
            if (retype) {
                for (const char* name : c.retyped) {
                    auto* edit = page->findChild<QLineEdit*>(QString::fromLatin1(name));
                    ASSERT_NE(nullptr, edit) << name;
                    const QString own = edit->text();
                    EXPECT_EQ(0, TypeInto(edit, own, true)) << name;
                    EXPECT_EQ(own.toStdString(), edit->text().toStdString()) << name;
                }
            }
            TakeEvents();
            YKConfig::CToolTip::HideTipImmediately();
            apply->click();
            EXPECT_FALSE(YKConfig::CToolTip::isVisible()) << YKConfig::CToolTip::text().toStdString();
            EXPECT_TRUE(TakeEvents().empty());
            std::vector<uint8_t> after;
            ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, c.get, -1, &after));
            EXPECT_EQ(before, after);
        }
        YKConfig::CToolTip::HideTipImmediately();
    }
}

}  // namespace
