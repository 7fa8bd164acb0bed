#include "Public/CModalSeam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ModalSeamTest, HookAnswersInsteadOfTheUser) {
    CModalSeam::Kind seenKind = CModalSeam::Information;
    QString seenTitle;
    QString seenText;
    QMessageBox::StandardButtons seenButtons;
    {
        CModalSeam::ScopedHooks hooks(
            [&](CModalSeam::Kind kind, const QString& title, const QString& text,
                QMessageBox::StandardButtons buttons) {
                seenKind = kind;
                seenTitle = title;
                seenText = text;
                seenButtons = buttons;
                return QMessageBox::No;
            },
            [](QDialog&) { return 42; });

        EXPECT_EQ(QMessageBox::No,
                  CModalSeam::ShowMessage(nullptr, CModalSeam::Question, QStringLiteral("Title"),
                                          QStringLiteral("Repair?"), QMessageBox::Yes | QMessageBox::No));
        EXPECT_EQ(CModalSeam::Question, seenKind);
        EXPECT_EQ(QStringLiteral("Title"), seenTitle);
        EXPECT_EQ(QStringLiteral("Repair?"), seenText);
        EXPECT_EQ(QMessageBox::Yes | QMessageBox::No, seenButtons);

        QDialog dialog;
        EXPECT_EQ(42, CModalSeam::ExecDialog(dialog));
        EXPECT_FALSE(dialog.isVisible());

        // Nested scopes put the outer hooks back.
        {
            CModalSeam::ScopedHooks inner([](CModalSeam::Kind, const QString&, const QString&,
                                             QMessageBox::StandardButtons) { return QMessageBox::Ok; });
            EXPECT_EQ(QMessageBox::Ok, CModalSeam::ShowMessage(nullptr, CModalSeam::Warning, QString(), QString()));
        }
        EXPECT_EQ(QMessageBox::No, CModalSeam::ShowMessage(nullptr, CModalSeam::Warning, QString(), QString()));
        EXPECT_EQ(42, CModalSeam::ExecDialog(dialog));
    }
}

// An outer scope that ended first would leave the inner one to put back,
// as it ends, hooks whose owner (a test fixture, say) is already gone.
TEST(ModalSeamDeathTest, AnOuterScopeEndingBeforeItsInnerOneStopsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto outer =
                std::make_unique<CModalSeam::ScopedHooks>(CModalSeam::MessageHook(), [](QDialog&) { return 1; });
            CModalSeam::ScopedHooks inner(CModalSeam::MessageHook(), [](QDialog&) { return 2; });
            outer.reset();
        },
        "hooks ended while 1 scope\\(s\\) they enclose are still alive");
}

TEST(ModalSeamTest, WithoutAHookTheRealBoxIsShown) {
    // The box's own event loop runs; a queued click answers it.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(QStringLiteral("Real text"), box->text());
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(QMessageBox::No, CModalSeam::ShowMessage(nullptr, CModalSeam::Critical, QStringLiteral("Real"),
                                                       QStringLiteral("Real text"), QMessageBox::Yes | QMessageBox::No,
                                                       QMessageBox::Yes));

    QDialog dialog;
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(7); });
    EXPECT_EQ(7, CModalSeam::ExecDialog(dialog));
}

// The host asks for a window to go (a deferred deletion) while a box of
// its page runs its own loop: the box ends as if closed, the caller goes
// on with its window alive and the box on its stack freed once, and the
// window goes afterwards.
TEST(ModalSeamTest, AWindowToGoWhileItsBoxRunsEndsTheBoxAndGoesAfterIt) {
    struct SCase {
        const char* name;
        bool message;
    };
    for (const SCase& c : {SCase{"dialog", false}, SCase{"message box", true}}) {
        QPointer<QWidget> window = new QWidget;
        auto* page = new QWidget(window);
        window->show();
        QTimer::singleShot(0, window, [window] { window->deleteLater(); });
        if (c.message) {
            EXPECT_EQ(QMessageBox::NoButton,
                      CModalSeam::ShowMessage(page, CModalSeam::Question, QStringLiteral("Reboot"),
                                              QStringLiteral("Reboot now?"), QMessageBox::Yes | QMessageBox::No))
                << c.name;
        } else {
            QDialog box(page);
            EXPECT_EQ(QDialog::Rejected, CModalSeam::ExecDialog(box)) << c.name;
            EXPECT_FALSE(window.isNull()) << c.name << ": still there while its caller goes on";
        }
        EXPECT_FALSE(window.isNull()) << c.name;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << c.name << ": gone once the box was over";
        delete window.data();
    }
}

}  // namespace
