// The program's build of the widget library: the shared cases and what only
// the program has.
#include "WidgetSharedTests.h"

#include "Public/Button/CIconButton.h"
#include "Public/Button/CToolButton.h"
#include "Public/LineEdit/CFilterLineEdit.h"

#include <QFile>

namespace kelotest {

INSTANTIATE_TEST_SUITE_P(Program, WidgetTest, ::testing::Values(KeloBuild::Program), BuildName);

TEST_P(WidgetTest, ToolButtonIgnoresClicksDuringItsInterval) {
    CToolButton button;
    button.SetClickIntervalEnable(true);
    button.SetClickInterval(1000);
    button.show();
    QSignalSpy clicked(&button, &QToolButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    Step(300);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    Step(700);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_P(WidgetTest, FilterEditClearButtonEmptiesItWithOneReport) {
    CFilterLineEdit edit;
    edit.resize(200, 24);
    edit.show();
    auto* clear = edit.findChild<CIconButton*>();
    ASSERT_NE(clear, nullptr);
    QSignalSpy filter(&edit, &CFilterLineEdit::SignalFilterChanged);
    EXPECT_EQ(edit.textMargins().right(), 0);
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    EXPECT_EQ(filter.count(), 2);
    EXPECT_EQ(edit.textMargins().right(), edit.ButtonPixmap(CFancyLineEdit::Right).width() + 8);
    // Visible buttons are the ones that can be clicked.
    CIconButton* rightButton = nullptr;
    for (CIconButton* button : edit.findChildren<CIconButton*>()) {
        if (button->isVisible()) {
            rightButton = button;
        }
    }
    ASSERT_NE(rightButton, nullptr);
    EXPECT_EQ(rightButton->toolTip().toStdString(), "Clear Text");
    QTest::mouseClick(rightButton, Qt::LeftButton);
    EXPECT_TRUE(edit.text().isEmpty());
    ASSERT_EQ(filter.count(), 3);
    EXPECT_TRUE(filter.at(2).at(0).toString().isEmpty());
    EXPECT_EQ(edit.textMargins().right(), 0);
    EXPECT_TRUE(rightButton->toolTip().isEmpty());
    // Clearing an empty edit reports nothing.
    QTest::mouseClick(rightButton, Qt::LeftButton);
    EXPECT_EQ(filter.count(), 3);
}

TEST_P(WidgetTest, RegExpValidatorCountsInTheDeviceCodePageOnceACodecIsSet) {
    // The fake provider's device code page is UTF-8: a Chinese character
    // takes 3 bytes there and 2 in the locale code page.
    QLineEdit edit;
    CRegExpValidator validator(4, nullptr);
    edit.setValidator(&validator);
    edit.setText(QStringLiteral("ab"));
    edit.end(false);
    edit.insert(QString::fromUtf8("\xe4\xb8\xad"));
    EXPECT_EQ(edit.text().length(), 3);
    validator.SetTextCodec(QTextCodec::codecForName("UTF-8"));
    edit.setText(QStringLiteral("ab"));
    edit.end(false);
    edit.insert(QString::fromUtf8("\xe4\xb8\xad"));
    EXPECT_EQ(edit.text().toStdString(), "ab");
}

TEST_P(WidgetTest, StyleSheetGivesPushButtonsTheirPictures) {
    QFile sheet(QStringLiteral(":/qss/Kelo-7310.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sheet.readAll());
    for (const char* picture : {":/images/button/button.png", ":/images/button/button_hover.png",
                                ":/images/button/button_disable.png", ":/images/Dialog/dialog_bg2.png"}) {
        EXPECT_TRUE(text.contains(QLatin1String(picture))) << picture;
    }
}

}  // namespace kelotest
