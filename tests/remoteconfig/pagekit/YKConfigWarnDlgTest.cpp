#include <QAbstractButton>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>
#include <QWidget>

#include <thread>

#include <gtest/gtest.h>

#include "CWarnDlg.h"
#include "CWarnInfoDlg.h"
#include "Public/CModalSeam.h"

namespace {

using YKConfig::CModalSeam;
using YKConfig::CWarnDlg;
using YKConfig::CWarnInfoDlg;

TEST(YKConfigWarnDlgTest, SizingByTextWidthAndByLineLength) {
    const struct {
        int pixels, maxWidth, dialogWidth, textWidth;
    } cases[] = {
        {100, 1024, 300, 115},   {263, 1024, 300, 278},   {264, 1024, 301, 279},    {400, 1024, 437, 415},
        {986, 1024, 1023, 1001}, {987, 1024, 1024, 1002}, {2000, 1024, 1024, 1002}, {150, 700, 300, 165},
        {450, 700, 487, 465},    {750, 700, 700, 678},
    };
    for (const auto& c : cases) {
        const CWarnDlg::SSize size = CWarnDlg::SizeFor(c.pixels, c.maxWidth);
        EXPECT_EQ(c.dialogWidth, size.dialogWidth) << c.pixels << " in " << c.maxWidth;
        EXPECT_EQ(c.textWidth, size.textWidth) << c.pixels << " in " << c.maxWidth;
    }

    CWarnDlg dialog(nullptr);
    for (const auto& line : {std::make_pair(10, 300), std::make_pair(30, 487), std::make_pair(50, 700)}) {
        dialog.SetSizeByLineText(QString(), line.first);
        EXPECT_EQ(line.second, dialog.width()) << line.first << " characters";
    }
    EXPECT_EQ(678, dialog.TextBrowser()->width());
}

TEST(YKConfigWarnDlgTest, TallTextGrowsTheDialogShortTextStaysCentred) {
    const CWarnDlg::SPlacement tall = CWarnDlg::PlacementFor(200, 151, 298, 115);
    EXPECT_EQ(200 - 151 + 30, tall.grow);
    EXPECT_EQ(298 / 2 - 115 / 2, tall.x);
    EXPECT_EQ(15, tall.y);
    const CWarnDlg::SPlacement shortText = CWarnDlg::PlacementFor(41, 151, 298, 115);
    EXPECT_EQ(0, shortText.grow);
    EXPECT_EQ(151 / 2 - 41 / 2 + 5, shortText.y);

    // Hidden, the content area keeps its height while the dialog grows, so
    // each fitting shows the growth of one step.
    CWarnDlg dialog(nullptr);
    dialog.SetSizeByText(QStringLiteral("Format"));
    QString lines;
    for (int i = 0; i < 20; ++i) {
        lines += QStringLiteral("Line %1<br>").arg(i);
    }
    dialog.SetTextInfo(QStringLiteral("Long"), lines);
    dialog.TextBrowser()->document()->setTextWidth(dialog.TextBrowser()->width());
    const int grown = dialog.height();
    const int content = dialog.GetSetUpUiWidget()->height();
    dialog.TextNeededSize(QSizeF());
    const int textHeight = dialog.TextBrowser()->height();
    ASSERT_GT(textHeight, content);
    EXPECT_EQ(grown + textHeight - content + 30, dialog.height());
    EXPECT_EQ(15, dialog.TextBrowser()->y());

    dialog.SetTextInfo(QStringLiteral("Short"), QStringLiteral("Saved."));
    const int kept = dialog.height();
    dialog.TextNeededSize(QSizeF());
    EXPECT_EQ(kept, dialog.height()) << "a short text does not grow the box";
    EXPECT_EQ(content / 2 - dialog.TextBrowser()->height() / 2 + 5, dialog.TextBrowser()->y());
}

// The dialog hook sees the box as exec() would run it; `act` plays the
// operator.
template <class Act>
int RunBox(Act act, const std::function<int(CWarnDlg&)>& show) {
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& box) {
        box.show();
        act(static_cast<CWarnDlg&>(box));
        return box.result();
    });
    QWidget parent;
    CWarnDlg dialog(&parent);
    return show(dialog);
}

QAbstractButton* Button(CWarnDlg& dialog, const char* name) {
    return dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

TEST(YKConfigWarnDlgTest, ResultsOfTheOperatorsAnswers) {
    const auto question = [](CWarnDlg& d) {
        return d.CheckMessageInfo(QStringLiteral("Format"), QStringLiteral("Sure?"));
    };
    EXPECT_EQ(1, RunBox([](CWarnDlg& d) { Button(d, "m_pConfirmBtn")->click(); }, question));
    EXPECT_EQ(0, RunBox([](CWarnDlg& d) { Button(d, "m_pCancelBtn")->click(); }, question));
    EXPECT_EQ(0, RunBox(
                     [](CWarnDlg& d) {
                         d.close();
                         EXPECT_FALSE(d.isVisible()) << "the close button hides the box";
                     },
                     question));
    RunBox(
        [](CWarnDlg& d) {
            QTest::keyClick(&d, Qt::Key_Escape);
            EXPECT_TRUE(d.isVisible()) << "Escape keeps the box open";
            EXPECT_TRUE(Button(d, "m_pConfirmBtn")->isVisibleTo(&d));
        },
        question);
    RunBox([](CWarnDlg& d) { EXPECT_FALSE(Button(d, "m_pConfirmBtn")->isVisibleTo(&d)) << "no bottom row"; },
           [](CWarnDlg& d) { return d.showMessageInfo(QStringLiteral("Done"), QStringLiteral("Saved.")); });
}

TEST(YKConfigWarnDlgTest, ConfirmationWithoutParentIsRefused) {
    int shown = 0;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog&) {
        ++shown;
        return 1;
    });
    EXPECT_EQ(-1, CWarnInfoDlg::CheckMessageInfo(QStringLiteral("Delete"), QStringLiteral("Sure?"), nullptr));
    EXPECT_EQ(0, shown);
    QWidget parent;
    EXPECT_EQ(1, CWarnInfoDlg::CheckMessageInfo(QStringLiteral("Delete"), QStringLiteral("Sure?"), &parent));
    EXPECT_EQ(1, CWarnInfoDlg::showMessageInfo(QStringLiteral("Done"), QStringLiteral("Saved."), nullptr));
    EXPECT_EQ(2, shown);
}

TEST(YKConfigWarnDlgTest, MessageFromAWorkerOpensOneBoxOnTheOwningThread) {
    QWidget owner;
    CWarnInfoDlg::SetParentWnd(&owner);
    int shown = 0;
    bool onOwningThread = false;
    QString title;
    QString text;
    QWidget* parent = nullptr;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& box) {
        ++shown;
        onOwningThread = QThread::currentThread() == CWarnInfoDlg::Instance()->thread();
        title = box.windowTitle();
        text = static_cast<CWarnDlg&>(box).TextBrowser()->toPlainText();
        parent = box.parentWidget();
        return 0;
    });
    std::thread([] {
        CWarnInfoDlg::Instance()->SendShowMsgInfo(QStringLiteral("Backup"), QStringLiteral("Finished"));
    }).join();
    EXPECT_EQ(0, shown);
    for (int round = 0; round < 100 && shown == 0; ++round) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(1, shown);
    EXPECT_TRUE(onOwningThread);
    EXPECT_EQ("Backup", title.toStdString());
    EXPECT_EQ("Finished", text.toStdString());
    EXPECT_EQ(&owner, parent);
    CWarnInfoDlg::SetParentWnd(nullptr);
}

}  // namespace
