// The message box sized to its text: whatever the text and the screen, every
// line stays inside the box, the buttons stay inside it and the box stays on
// the screen.
#include "Public/Dialog/CWarningDlg.h"

#include "Public/CModalSeam.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

// The widest line of `shown` as the box lays it out at `width`.
int WidestLaidLine(const QFontMetrics& metrics, const QString& shown, int width) {
    return CWarningDlg::WrappedSize(metrics, shown, width).width();
}

QString WithoutBreaks(QString text) { return text.remove(QChar(0x200B)); }

QString LongPath() {
    QString path = QStringLiteral("/srv");
    while (path.size() < 200) {
        path += QStringLiteral("/installation-") + QString::number(path.size());
    }
    return path.left(200);
}

QString LongText() {
    QString text;
    while (text.size() < 2000) {
        text += QStringLiteral("The recorder refused the request and gave no reason that could be shown. ");
    }
    return text.left(2000);
}

}  // namespace

TEST(WarningBoxFitTest, EveryTextFitsInsideTheBoxOnEveryScreen) {
    // A font of fixed size, so the table does not hang on the machine's.
    QFont font(QApplication::font());
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    // Frame, title, icon and buttons of the real box, roughly.
    const QSize chrome(170, 130);
    const struct {
        const char* name;
        QString text;
        bool oneLine;
    } texts[] = {
        {"short", QStringLiteral("Saved."), true},
        {"200-character path", QStringLiteral("The unreadable file is kept as: ") + LongPath(), false},
        {"200 characters without a separator", QString(200, QLatin1Char('x')), false},
        {"2,000 characters", LongText(), false},
    };
    const QSize screens[] = {{800, 600}, {1280, 1024}, {1600, 1200}};
    for (const auto& row : texts) {
        for (const QSize& screen : screens) {
            SCOPED_TRACE(std::string(row.name) + " on " + std::to_string(screen.width()) + "x" +
                         std::to_string(screen.height()));
            const CWarningDlg::SMessageFit fit = CWarningDlg::FitMessage(metrics, row.text, screen, chrome);
            EXPECT_EQ(row.text, WithoutBreaks(fit.shown)) << "nothing of the text is lost";
            // The box on the screen.
            EXPECT_LE(fit.box.width(), screen.width());
            EXPECT_LE(fit.box.height(), screen.height());
            // Every line inside the text area, the text area inside the box.
            EXPECT_LE(WidestLaidLine(metrics, fit.shown, fit.text.width()), fit.text.width());
            EXPECT_LE(fit.text.width() + chrome.width(), fit.box.width());
            EXPECT_GE(CWarningDlg::WrappedSize(metrics, fit.shown, fit.text.width()).height(), 1);
            EXPECT_EQ(CWarningDlg::WrappedSize(metrics, fit.shown, fit.text.width()).height(), fit.text.height());
            // The buttons below the text area, inside the box.
            EXPECT_LE(fit.visibleHeight + chrome.height(), fit.box.height());
            EXPECT_EQ(fit.scrolls, fit.visibleHeight < fit.text.height());
            if (row.oneLine) {
                EXPECT_EQ(metrics.height(), fit.text.height());
                EXPECT_FALSE(fit.scrolls);
            }
        }
    }
}

TEST(WarningBoxFitTest, APathWrapsAtItsSeparators) {
    QFont font(QApplication::font());
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    const QString path = QStringLiteral(
        "C:\\Users\\operator\\AppData\\Local\\Kelo7310\\installation\\site\\"
        "DerUze.db.unreadable-20261229-161403");
    const QString shown = CWarningDlg::BreakableText(metrics, path, 300);
    EXPECT_EQ(path, WithoutBreaks(shown));
    // Breaks come after separators only, as long as the pieces between them fit.
    for (int at = shown.indexOf(QChar(0x200B)); at != -1; at = shown.indexOf(QChar(0x200B), at + 1)) {
        EXPECT_EQ(QLatin1Char('\\'), shown.at(at - 1)) << at;
    }
    EXPECT_LE(WidestLaidLine(metrics, shown, 300), 300);
    // A text that fits is shown as it is.
    EXPECT_EQ(path, CWarningDlg::BreakableText(metrics, path, 4000));
}

// The real box on this screen: the text, the close button and the box itself
// where the operator can see them, for a short and a very long message.
TEST(WarningBoxFitTest, TheShownBoxKeepsItsTextAndButtonsOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString& text :
         {QStringLiteral("Saved."), QStringLiteral("The unreadable file is kept as: ") + LongPath(), LongText()}) {
        SCOPED_TRACE(text.left(40).toStdString());
        bool seen = false;
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
            dialog.show();
            QCoreApplication::processEvents();
            seen = true;
            const QRect box = dialog.frameGeometry();
            EXPECT_TRUE(screen.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
            const QRect inside = dialog.rect();
            auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
            EXPECT_TRUE(label != nullptr && label->isVisible());
            if (label != nullptr) {
                QWidget* area = dialog.findChild<QScrollArea*>();
                if (area == nullptr) {
                    area = label;
                }
                const QRect shownAt(area->mapTo(&dialog, QPoint(0, 0)), area->size());
                EXPECT_TRUE(inside.contains(shownAt))
                    << shownAt.x() << "," << shownAt.y() << " " << shownAt.width() << "x" << shownAt.height();
                EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
                EXPECT_EQ(text, WithoutBreaks(label->text()));
            }
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (button->isVisible()) {
                    const QRect at(button->mapTo(&dialog, QPoint(0, 0)), button->size());
                    EXPECT_TRUE(inside.contains(at)) << button->objectName().toStdString();
                }
            }
            return 0;
        });
        CWarningDlg::ShowMessageInfo(QStringLiteral("Kelo7310"), text, nullptr);
        EXPECT_TRUE(seen);
    }
}
