#include <gtest/gtest.h>

#include <QImage>

#include <vector>

#include "CFramePictures.h"

namespace kelo_frame_pictures_test {

using kelomedia::CFramePictures;

// A window's part: it keeps the picture it was handed last (and, while it
// paints, the one before).
struct SFramePicturesHolder {
    QImage onScreen;
    QImage inPaint;
};

// Fills a picture the way a decoder does, and hands it to the holder.
void FramePicturesShow(CFramePictures* pictures, SFramePicturesHolder* holder, int width, int height, uint8_t value,
                       bool paintHoldsTheLast) {
    QImage& picture = pictures->ToFill(width, height);
    ASSERT_EQ(picture.size(), QSize(width, height));
    ASSERT_EQ(picture.format(), QImage::Format_RGB32);
    // Only the list holds it: the bits are its own, not a copy made for
    // this write, and no holder's picture changes.
    ASSERT_TRUE(picture.isDetached());
    const uchar* before = picture.constBits();
    std::fill(picture.bits(), picture.bits() + picture.sizeInBytes(), value);
    ASSERT_EQ(picture.constBits(), before);
    holder->inPaint = paintHoldsTheLast ? holder->onScreen : QImage();
    holder->onScreen = picture;
}

TEST(FramePictures, AStreamOfFramesReusesTheFewPicturesHeldAtOnce) {
    struct SCase {
        const char* what;
        bool paintHoldsTheLast;
        size_t pictures;  // on screen + in a paint + being filled
    };
    const SCase cases[] = {{"a window that only shows", false, 2}, {"a window that paints meanwhile", true, 3}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CFramePictures pictures;
        SFramePicturesHolder holder;
        for (int frame = 0; frame < 200; ++frame) {
            ASSERT_NO_FATAL_FAILURE(
                FramePicturesShow(&pictures, &holder, 64, 36, static_cast<uint8_t>(frame), c.paintHoldsTheLast));
        }
        EXPECT_EQ(pictures.Count(), c.pictures);
        EXPECT_EQ(holder.onScreen.constBits()[0], static_cast<uint8_t>(199));
        if (c.paintHoldsTheLast) {
            EXPECT_EQ(holder.inPaint.constBits()[0], static_cast<uint8_t>(198));
        }
    }
}

TEST(FramePictures, APictureStillHeldIsNeverFilledAgain) {
    CFramePictures pictures;
    std::vector<QImage> held;
    for (int frame = 0; frame < 5; ++frame) {
        QImage& picture = pictures.ToFill(32, 18);
        ASSERT_TRUE(picture.isDetached());
        picture.fill(qRgb(frame * 40, 0, 0));
        held.push_back(picture);
    }
    EXPECT_EQ(pictures.Count(), 5u);
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(qRed(held[static_cast<size_t>(frame)].pixel(3, 3)), frame * 40) << frame;
    }
    // The holders let go of one: that one, and only that one, is filled next.
    const uchar* freed = held[2].constBits();
    held.erase(held.begin() + 2);
    EXPECT_EQ(pictures.ToFill(32, 18).constBits(), freed);
    EXPECT_EQ(pictures.Count(), 5u);
}

TEST(FramePictures, ANewSizeDropsTheFreePicturesOfTheOldOneOnceFree) {
    CFramePictures pictures;
    SFramePicturesHolder holder;
    for (int frame = 0; frame < 4; ++frame) {
        ASSERT_NO_FATAL_FAILURE(FramePicturesShow(&pictures, &holder, 64, 36, 1, false));
    }
    // The stream turns to another format while the window still shows the
    // last frame of the old one.
    ASSERT_NO_FATAL_FAILURE(FramePicturesShow(&pictures, &holder, 128, 72, 2, false));
    ASSERT_EQ(holder.onScreen.size(), QSize(128, 72));
    EXPECT_EQ(pictures.Count(), 2u);  // the new one, and the old one held meanwhile
    ASSERT_NO_FATAL_FAILURE(FramePicturesShow(&pictures, &holder, 128, 72, 3, false));
    ASSERT_NO_FATAL_FAILURE(FramePicturesShow(&pictures, &holder, 128, 72, 4, false));
    EXPECT_EQ(pictures.Count(), 2u);
    EXPECT_EQ(holder.onScreen.constBits()[0], 4);
}

}  // namespace kelo_frame_pictures_test
