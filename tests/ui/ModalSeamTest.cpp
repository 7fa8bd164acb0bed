#include "Public/CModalSeam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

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

}  // namespace
