/*
 * Checks three pieces the library's user interface rests on: the shared-object template when
 * threads race for the first call, the application object's tool tip for widgets that set none,
 * and the style's shortening of texts that do not fit. The tool tip checks send a synthetic hover
 * event and read the result back from QToolTip, which is state shared by the whole process.
 */
#include <QComboBox>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CYKRemApplication.h"
#include "CYKStyle.h"
#include "Public/CSingleton.h"

namespace {

struct SFirstUse {
    // Counts constructions, so that a second object shows up even if its pointer is never handed
    // out. The counter is atomic because the constructor may run on any of the racing threads.
    SFirstUse() { ++constructed; }
    static std::atomic<int> constructed;
};
std::atomic<int> SFirstUse::constructed{0};

TEST(YKRemSingletonTest, ThreadsRacingTheFirstCallShareOneObject) {
    const int kThreads = 8;
    std::mutex lock;
    std::condition_variable go;
    bool started = false;
    // Sized before the threads start, so each thread writes its own element and no lock is needed.
    std::vector<SFirstUse*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // The index is captured by value because the loop goes on changing it; the captured
        // references stay valid because the threads are joined below.
        threads.emplace_back([&, i] {
            {
                std::unique_lock<std::mutex> guard(lock);
                // The predicate also lets through a thread that gets here after the notification,
                // which would otherwise wait forever.
                go.wait(guard, [&] { return started; });
            }
            seen[i] = YKConfig::CSingleton<SFirstUse>::Instance();
        });
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        started = true;
    }
    go.notify_all();
    for (std::thread& t : threads) {
        t.join();
    }
    // Equal pointers collapse in the set, so one element means one object. Eight null pointers
    // would collapse as well, hence the next check.
    EXPECT_EQ(1u, std::set<SFirstUse*>(seen.begin(), seen.end()).size());
    EXPECT_NE(nullptr, seen[0]);
    EXPECT_EQ(1, SFirstUse::constructed.load());
}

// The hover goes through the application's event delivery, as a real one
// does; the test binary runs on the library's own application object.
QString HoverTip(QWidget& widget) {
    // Clears the tip of an earlier hover so that it is not read as the answer to this one.
    QToolTip::hideText();
    QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&widget, &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(YKRemApplicationTest, WidgetsWithoutTipShowTheirOwnText) {
    ASSERT_NE(nullptr, qobject_cast<YKConfig::CYKRemApplication*>(QCoreApplication::instance()));
    QLabel label(QStringLiteral("Channel name"));
    label.show();
    EXPECT_EQ("Channel name", HoverTip(label));

    label.setToolTip(QStringLiteral("own tip"));
    EXPECT_EQ("own tip", HoverTip(label)) << "an own tool tip is kept";

    QLineEdit edit(QStringLiteral("typed text"));
    edit.show();
    // A tip hidden a moment ago may still be fading out, so look only for
    // the edit's own text.
    EXPECT_NE("typed text", HoverTip(edit)) << "a line edit never repeats its text";

    QComboBox combo;
    combo.addItems({QStringLiteral("H.264"), QStringLiteral("H.265")});
    // The second entry is chosen so that the expected tip differs from the first entry of the
    // list.
    combo.setCurrentIndex(1);
    combo.show();
    EXPECT_EQ("H.265", HoverTip(combo));
    QToolTip::hideText();
}

TEST(YKRemStyleTest, OnlyOneLineTextsAreElided) {
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 9));
    const QString text = QStringLiteral("A configuration caption far too wide for its place");
    const QRect narrow(0, 0, 60, 20);
    const QString cut = YKConfig::CYKStyle::ItemText(metrics, narrow, Qt::AlignLeft, text);
    EXPECT_NE(text, cut);
    // U+2026 is the single ellipsis character, not three dots.
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(cut), narrow.width());

    // With the word wrap flag the text may take several lines, so it comes back whole although it
    // is wider than 60 pixels.
    EXPECT_EQ(text, YKConfig::CYKStyle::ItemText(metrics, narrow, Qt::AlignLeft | Qt::TextWordWrap, text));
    const QString twoLines = QStringLiteral("first line\nsecond line of the caption");
    EXPECT_EQ(twoLines, YKConfig::CYKStyle::ItemText(metrics, narrow, Qt::AlignLeft, twoLines));
    const QRect wide(0, 0, 2000, 20);
    EXPECT_EQ(text, YKConfig::CYKStyle::ItemText(metrics, wide, Qt::AlignLeft, text)) << "a fitting text stays whole";

    // Each pointer deletes its own style, so two calls returning the same object would end in a
    // double deletion.
    std::unique_ptr<QStyle> style(YKConfig::GetYKWinStytle());
    ASSERT_NE(nullptr, style);
    std::unique_ptr<QStyle> other(YKConfig::GetYKWinStytle());
    EXPECT_NE(style.get(), other.get()) << "every dialog gets its own style object";
}

}  // namespace
