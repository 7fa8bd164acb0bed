// The program's style, its splash screen and the window-size helpers.
#include "MainView/CFullScreenWidget.h"
#include "Frame/CSplashScreen.h"
#include "Frame/CWidgetSizeFactory.h"
#include "PaintRecorder.h"
#include "Public/Style/CKeloStyle.h"

#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QSlider>
#include <QStyleOption>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using kelotest::PaintRecorder;

const QString kGrooveLeft = QStringLiteral(":images/public/ProgressBar/ProgressBarLeft.png");
const QString kGrooveMiddle = QStringLiteral(":images/public/ProgressBar/ProgressBar.png");
const QString kGrooveRight = QStringLiteral(":images/public/ProgressBar/ProgressBarRight.png");
const QString kChunkLeft = QStringLiteral(":images/public/ProgressBar/ProgressBarLeftChunk.png");
const QString kChunkMiddle = QStringLiteral(":images/public/ProgressBar/ProgressBarChunk.png");
const QString kChunkRight = QStringLiteral(":images/public/ProgressBar/ProgressBarRightChunk.png");

QSize PictureSize(const QString& path) { return QPixmap(path).size(); }

TEST(KeloStyleTest, ProgressBarIsDrawnFromSixPictures) {
    CKeloStyle style;
    const int grooveLeft = PictureSize(kGrooveLeft).width();
    const int grooveRight = PictureSize(kGrooveRight).width();
    const int chunkLeft = PictureSize(kChunkLeft).width();
    const int height = PictureSize(kGrooveMiddle).height();
    ASSERT_GT(height, 0);
    const QRect rect(10, 5, 200, 20);
    const int span = rect.width() - chunkLeft - grooveRight;
    struct Row {
        const char* what;
        int minimum, maximum, progress;
        int chunkLength;  // -1: no chunk at all
        bool chunkRight;
    };
    const Row rows[] = {
        {"maximum", 0, 100, 100, span, true},
        {"minimum", 0, 100, 0, -1, false},
        {"minimum equals maximum", 50, 50, 50, -1, false},
        {"half", 0, 100, 50, span / 2, false},
        {"a third of an odd span", 10, 13, 11, span / 3, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QStyleOptionProgressBar option;
        option.rect = rect;
        option.minimum = row.minimum;
        option.maximum = row.maximum;
        option.progress = row.progress;
        PaintRecorder canvas(QSize(300, 40));
        {
            QPainter painter(&canvas);
            style.drawControl(QStyle::CE_ProgressBarGroove, &option, &painter);
            style.drawControl(QStyle::CE_ProgressBarContents, &option, &painter);
        }
        EXPECT_EQ(canvas.PicturesOf(kGrooveLeft), std::vector<QRect>{QRect(QPoint(10, 5), PictureSize(kGrooveLeft))});
        EXPECT_EQ(canvas.PicturesOf(kGrooveMiddle),
                  std::vector<QRect>{QRect(10 + grooveLeft, 5, 200 - grooveRight - grooveLeft, height)});
        EXPECT_EQ(canvas.PicturesOf(kGrooveRight),
                  std::vector<QRect>{QRect(QPoint(210 - grooveRight, 5), PictureSize(kGrooveRight))});
        if (row.chunkLength < 0) {
            EXPECT_EQ(canvas.Pictures().size(), 3u);
            continue;
        }
        EXPECT_EQ(canvas.PicturesOf(kChunkLeft), std::vector<QRect>{QRect(QPoint(10, 5), PictureSize(kChunkLeft))});
        EXPECT_EQ(canvas.PicturesOf(kChunkMiddle),
                  std::vector<QRect>{QRect(10 + grooveLeft, 5, row.chunkLength, height)});
        EXPECT_EQ(canvas.PicturesOf(kChunkRight).size(), row.chunkRight ? 1u : 0u);
        if (row.chunkRight) {
            EXPECT_EQ(canvas.PicturesOf(kChunkRight).front().topLeft(), QPoint(10 + chunkLeft + span, 5));
        }
        EXPECT_EQ(canvas.Pictures().size(), row.chunkRight ? 6u : 5u);
    }
    // Another option kind draws nothing.
    QStyleOption plain;
    plain.rect = rect;
    PaintRecorder canvas(QSize(300, 40));
    {
        QPainter painter(&canvas);
        style.drawControl(QStyle::CE_ProgressBarGroove, &plain, &painter);
    }
    EXPECT_TRUE(canvas.Pictures().empty());
}

QStyleOptionSlider SliderOption(const QRect& rect) {
    QStyleOptionSlider option;
    option.rect = rect;
    option.orientation = Qt::Horizontal;
    option.minimum = 0;
    option.maximum = 10;
    option.sliderPosition = 5;
    option.sliderValue = 5;
    option.singleStep = 1;
    option.pageStep = 5;
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return option;
}

TEST(KeloStyleTest, SliderGeometryAndTicks) {
    CKeloStyle style;
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderLength), 13);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_MenuButtonIndicator), 0);

    QStyleOptionSlider option = SliderOption(QRect(0, 0, 213, 30));
    const QRect groove = style.subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove);
    const QRect handle = style.subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle);
    // No ticks: the control is as thick as the slider, 30; half of it is 15.
    EXPECT_EQ(groove, QRect(QPoint(0, 13), QPoint(212, 16)));
    // The handle is 13 wide and stands at 5 of 10 over the 200 pixels left.
    EXPECT_EQ(handle, QRect(QPoint(100, 11), QPoint(112, 20)));

    PaintRecorder canvas(QSize(213, 30));
    {
        QPainter painter(&canvas);
        style.drawComplexControl(QStyle::CC_Slider, &option, &painter);
    }
    EXPECT_EQ(canvas.PicturesOf(QStringLiteral(":/images/public/Slider/RightSlider.png")),
              std::vector<QRect>{QRect(3, 13, 212 - 5, 4)});
    EXPECT_EQ(canvas.PicturesOf(QStringLiteral(":/images/public/Slider/LeftSlider.png")),
              std::vector<QRect>{QRect(3, 13, 100, 4)});
    ASSERT_EQ(canvas.PicturesOf(QStringLiteral(":/images/public/Slider/RadiobtnOff.png")).size(), 1u);
    EXPECT_EQ(canvas.PicturesOf(QStringLiteral(":/images/public/Slider/RadiobtnOff.png")).front().topLeft(),
              QPoint(100, 11));
    EXPECT_TRUE(canvas.Lines().empty());

    // Ticks above at interval 1: values 0 and 1 fall on position 0.
    option.subControls = QStyle::SC_SliderTickmarks;
    option.tickPosition = QSlider::TicksAbove;
    option.tickInterval = 1;
    option.rect = QRect(4, 2, 213, 30);
    PaintRecorder ticks(QSize(220, 40));
    {
        QPainter painter(&ticks);
        style.drawComplexControl(QStyle::CC_Slider, &option, &painter);
    }
    const int available = style.pixelMetric(QStyle::PM_SliderSpaceAvailable, &option);
    const int offset = style.pixelMetric(QStyle::PM_SliderTickmarkOffset, &option);
    std::vector<QLine> expected;
    for (int value = 2; value <= 10; ++value) {
        const int x = QStyle::sliderPositionFromValue(1, 10, value, available) + 13 / 2 + 4;
        expected.emplace_back(x, 10 + 2, x, offset + 2);
    }
    EXPECT_EQ(ticks.Lines(), expected);
    EXPECT_TRUE(ticks.Pictures().empty());

    // Not a slider option, or a vertical one: nothing of these pictures.
    QStyleOptionComplex plain;
    plain.rect = option.rect;
    QStyleOptionSlider vertical = SliderOption(QRect(0, 0, 30, 200));
    vertical.orientation = Qt::Vertical;
    PaintRecorder none(QSize(220, 220));
    {
        QPainter painter(&none);
        style.drawComplexControl(QStyle::CC_Slider, &plain, &painter);
        style.drawComplexControl(QStyle::CC_Slider, &vertical, &painter);
    }
    EXPECT_TRUE(none.PicturesOf(QStringLiteral(":/images/public/Slider/RadiobtnOff.png")).empty());
}

TEST(KeloStyleTest, SizesAndFrames) {
    CKeloStyle style;
    QProxyStyle windows(QStringLiteral("Windows"));
    QSlider slider(Qt::Horizontal);
    QStyleOptionSlider sliderOption;
    sliderOption.initFrom(&slider);
    const QSize size(100, 30);
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_Slider, &sliderOption, size).height(), 10);
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_Slider, &sliderOption, size).width(),
              windows.sizeFromContents(QStyle::CT_Slider, &sliderOption, size, nullptr).width());
    QStyleOptionButton radio;
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_RadioButton, &radio, size).width(),
              windows.sizeFromContents(QStyle::CT_RadioButton, &radio, size, nullptr).width() + 20);

    // A styled panel loses its frame line; a box keeps it.
    const auto framePixels = [&style](QFrame::Shape shape) {
        QStyleOptionFrame frame;
        frame.rect = QRect(0, 0, 40, 40);
        frame.frameShape = shape;
        frame.lineWidth = 1;
        frame.state = QStyle::State_Sunken;
        frame.palette.setColor(QPalette::WindowText, Qt::black);
        QImage canvas(40, 40, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            style.drawControl(QStyle::CE_ShapedFrame, &frame, &painter);
        }
        int changed = 0;
        for (int x = 0; x < 40; ++x) {
            changed += canvas.pixel(x, 0) != QColor(Qt::white).rgb() ? 1 : 0;
        }
        return changed;
    };
    EXPECT_EQ(framePixels(QFrame::StyledPanel), 0);
    EXPECT_GT(framePixels(QFrame::Box), 0);
}

// Counts its own paints, to show that a message is painted before the call
// that set it returns.
class CountingSplash : public CSplashScreen {
public:
    using CSplashScreen::CSplashScreen;
    int paints = 0;

protected:
    void drawContents(QPainter* painter) override {
        CSplashScreen::drawContents(painter);
        ++paints;
    }
};

TEST(SplashScreenTest, MessagesShowAtOnceAndClicksDoNothing) {
    QPixmap picture(540, 360);
    picture.fill(Qt::white);
    CountingSplash splash(picture);
    splash.show();
    QCoreApplication::processEvents();
    const int before = splash.paints;
    splash.SetMessageInfo(QStringLiteral("Init Client...(5%)"), Qt::AlignLeft | Qt::AlignTop, Qt::red);
    EXPECT_GT(splash.paints, before);
    const int afterMessage = splash.paints;
    splash.SetVersionInfo(QStringLiteral("v1.02.03.02"));
    EXPECT_GT(splash.paints, afterMessage);

    // The message in its colour inside its rectangle, the version below it.
    QImage shot = splash.grab().toImage();
    int red = 0;
    int redOutside = 0;
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            const bool isRed = colour.red() > 150 && colour.green() < 100 && colour.blue() < 100;
            const bool inMessage = QRect(24, 235, 540 - 48, 40).contains(x, y);
            red += isRed && inMessage ? 1 : 0;
            redOutside += isRed && !inMessage ? 1 : 0;
            dark += colour.lightness() < 100 && QRect(24, 274, 540 - 48, 83).contains(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(redOutside, 0);
    EXPECT_GT(dark, 0);

    QTest::mouseClick(&splash, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QCoreApplication::processEvents();
    EXPECT_TRUE(splash.isVisible());
}

TEST(WidgetSizeFactoryTest, MaximiseAndRestoreByGeometry) {
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(50, 60, 300, 200);
    window.show();
    const QRect area = window.screen()->availableGeometry();
    ASSERT_TRUE(area.isValid());

    {
        // Never maximised: the toolkit's normal state.
        CWidgetSizeFactory sizes;
        window.hide();
        sizes.ShowNormal(&window);
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(sizes.IsMaximized(&window));
    }

    CWidgetSizeFactory sizes;
    sizes.ShowMaximized(&window);
    EXPECT_EQ(QRect(window.mapToGlobal(QPoint(0, 0)), window.size()), area);
    EXPECT_TRUE(sizes.IsMaximized(&window));
    sizes.ShowMaximized(&window);  // already: the first normal geometry stays
    sizes.ShowNormal(&window);
    EXPECT_EQ(QRect(window.mapToGlobal(QPoint(0, 0)), window.size()), QRect(50, 60, 300, 200));

    // Maximised, then moved by hand: restoring leaves it where it is.
    sizes.ShowMaximized(&window);
    window.move(area.left() + 20, area.top() + 30);
    sizes.ShowNormal(&window);
    EXPECT_EQ(window.mapToGlobal(QPoint(0, 0)), QPoint(area.left() + 20, area.top() + 30));
    EXPECT_EQ(window.size(), area.size());
}

TEST(FullScreenWidgetTest, EscapeAloneLeavesFullScreen) {
    QWidget parent;
    parent.resize(400, 300);
    auto* area = new CFullScreenWidget(&parent);
    area->setGeometry(10, 10, 100, 80);
    area->setFocusPolicy(Qt::StrongFocus);
    parent.show();
    ASSERT_FALSE(area->isWindow());

    area->EnterFullScreen();
    EXPECT_TRUE(area->isWindow());
    EXPECT_TRUE(area->isFullScreen());
    const Qt::WindowFlags flags = area->windowFlags();
    area->EnterFullScreen();  // twice changes nothing
    EXPECT_EQ(area->windowFlags(), flags);
    EXPECT_TRUE(area->isFullScreen());

    QTest::keyClick(area, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(area->isFullScreen());
    QTest::keyClick(area, Qt::Key_Escape);
    EXPECT_FALSE(area->isFullScreen());
    EXPECT_FALSE(area->isWindow());
    EXPECT_EQ(area->parentWidget(), &parent);

    area->OnChangeScreen();
    EXPECT_TRUE(area->isFullScreen());
    area->OnChangeScreen();
    EXPECT_FALSE(area->isFullScreen());
    EXPECT_FALSE(area->isWindow());
}

}  // namespace
