/*
 * Draws one synthetic camera picture into a QImage, layer by layer: tinted scene, moving bar,
 * optional fisheye mask, caption, PTZ read-out and finally the camera marker. Later layers cover
 * earlier ones, so the order of the steps in Paint matters. Text goes through DrawBlockText, which
 * looks up each character in a fixed glyph table and fills squares in the painter's current pen
 * colour. Each paint first takes a pass on a process-wide gate, whose counter and exit flag share
 * one mutex, so that process exit waits for running paints and turns later ones away.
 */
#include "CCameraPainter.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

#include "CameraMarker.h"

namespace kelomedia {

namespace {

// Rows run from top to bottom and hold five characters each, leftmost pixel first. DrawBlockText
// reads 7 rows by 5 columns without checking lengths, so a new glyph has to fill that shape.
struct SPainterGlyph {
    char c;
    const char* rows[7];
};

// 5 x 7 glyphs; '1' marks a lit pixel.
const SPainterGlyph kPainterGlyphs[] = {
    {'0', {"01110", "10001", "10011", "10101", "11001", "10001", "01110"}},
    {'1', {"00100", "01100", "00100", "00100", "00100", "00100", "01110"}},
    {'2', {"01110", "10001", "00001", "00010", "00100", "01000", "11111"}},
    {'3', {"11111", "00010", "00100", "00010", "00001", "10001", "01110"}},
    {'4', {"00010", "00110", "01010", "10010", "11111", "00010", "00010"}},
    {'5', {"11111", "10000", "11110", "00001", "00001", "10001", "01110"}},
    {'6', {"00110", "01000", "10000", "11110", "10001", "10001", "01110"}},
    {'7', {"11111", "00001", "00010", "00100", "01000", "01000", "01000"}},
    {'8', {"01110", "10001", "10001", "01110", "10001", "10001", "01110"}},
    {'9', {"01110", "10001", "10001", "01111", "00001", "00010", "01100"}},
    {'A', {"01110", "10001", "10001", "11111", "10001", "10001", "10001"}},
    {'B', {"11110", "10001", "10001", "11110", "10001", "10001", "11110"}},
    {'C', {"01110", "10001", "10000", "10000", "10000", "10001", "01110"}},
    {'D', {"11100", "10010", "10001", "10001", "10001", "10010", "11100"}},
    {'E', {"11111", "10000", "10000", "11110", "10000", "10000", "11111"}},
    {'F', {"11111", "10000", "10000", "11110", "10000", "10000", "10000"}},
    {'G', {"01110", "10001", "10000", "10111", "10001", "10001", "01111"}},
    {'H', {"10001", "10001", "10001", "11111", "10001", "10001", "10001"}},
    {'I', {"01110", "00100", "00100", "00100", "00100", "00100", "01110"}},
    {'J', {"00111", "00010", "00010", "00010", "00010", "10010", "01100"}},
    {'K', {"10001", "10010", "10100", "11000", "10100", "10010", "10001"}},
    {'L', {"10000", "10000", "10000", "10000", "10000", "10000", "11111"}},
    {'M', {"10001", "11011", "10101", "10101", "10001", "10001", "10001"}},
    {'N', {"10001", "10001", "11001", "10101", "10011", "10001", "10001"}},
    {'O', {"01110", "10001", "10001", "10001", "10001", "10001", "01110"}},
    {'P', {"11110", "10001", "10001", "11110", "10000", "10000", "10000"}},
    {'Q', {"01110", "10001", "10001", "10001", "10101", "10010", "01101"}},
    {'R', {"11110", "10001", "10001", "11110", "10100", "10010", "10001"}},
    {'S', {"01111", "10000", "10000", "01110", "00001", "00001", "11110"}},
    {'T', {"11111", "00100", "00100", "00100", "00100", "00100", "00100"}},
    {'U', {"10001", "10001", "10001", "10001", "10001", "10001", "01110"}},
    {'V', {"10001", "10001", "10001", "10001", "10001", "01010", "00100"}},
    {'W', {"10001", "10001", "10001", "10101", "10101", "10101", "01010"}},
    {'X', {"10001", "10001", "01010", "00100", "01010", "10001", "10001"}},
    {'Y', {"10001", "10001", "10001", "01010", "00100", "00100", "00100"}},
    {'Z', {"11111", "00001", "00010", "00100", "01000", "10000", "11111"}},
    {':', {"00000", "01100", "01100", "00000", "01100", "01100", "00000"}},
    {'-', {"00000", "00000", "00000", "11111", "00000", "00000", "00000"}},
    {'.', {"00000", "00000", "00000", "00000", "00000", "01100", "01100"}},
    {'/', {"00000", "00001", "00010", "00100", "01000", "10000", "00000"}},
    {'_', {"00000", "00000", "00000", "00000", "00000", "00000", "11111"}},
    {'#', {"01010", "01010", "11111", "01010", "11111", "01010", "01010"}},
    {'(', {"00010", "00100", "01000", "01000", "01000", "00100", "00010"}},
    {')', {"01000", "00100", "00010", "00010", "00010", "00100", "01000"}},
    {'+', {"00000", "00100", "00100", "11111", "00100", "00100", "00000"}},
    {'?', {"01110", "10001", "00001", "00010", "00100", "00000", "00100"}},
};

// Folds lower case to upper case, then searches the table linearly. A space gives nullptr, which
// DrawBlockText turns into a blank cell. Any other unknown character gives the last table entry,
// so '?' has to stay at the end. The lookup works on single bytes: a two-byte UTF-8 letter shows
// as two question marks.
const SPainterGlyph* PainterFindGlyph(char c) {
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    for (const SPainterGlyph& g : kPainterGlyphs) {
        if (g.c == c) {
            return &g;
        }
    }
    return c == ' ' ? nullptr : &kPainterGlyphs[sizeof(kPainterGlyphs) / sizeof(kPainterGlyphs[0]) - 1];
}

std::string PainterTimeText(int64_t ms) {
    // Integer division drops the milliseconds, so 1999 ms still shows second 1. The text is in the
    // process's local time zone, and localtime_r fills a caller-owned struct, which lets several
    // painting threads format times at once.
    const time_t seconds = static_cast<time_t>(ms / 1000);
    struct tm local;
    if (!localtime_r(&seconds, &local)) {
        return "----------";
    }
    char text[64];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// A painter takes the toolkit's shared default pen, brush and font, which
// the process's exit handlers destroy, while simulated streams keep painting
// on their own threads until whoever owns them stops them (a host may do
// that from an exit handler of its own, or never). The exit hook is
// registered once those shared objects exist, so it runs before they go: it
// waits for the paints in flight and leaves every later picture unpainted.
struct SPainterExitGate {
    // Guards both painting and exiting; idle is signalled when painting falls back to 0.
    std::mutex mutex;
    std::condition_variable idle;
    int painting = 0;
    bool exiting = false;
};

SPainterExitGate& PainterGate() {
    // Never destroyed: painting threads may ask for it during the exit.
    static SPainterExitGate* gate = new SPainterExitGate();
    return *gate;
}

// Sets the flag under the lock before waiting, so no new pass can raise the count afterwards and
// the wait only has to outlast the paints already counted. The wait releases the mutex, which the
// finishing passes need in order to count themselves down.
void PainterCloseGateAtExit() {
    SPainterExitGate& gate = PainterGate();
    std::unique_lock<std::mutex> lock(gate.mutex);
    gate.exiting = true;
    gate.idle.wait(lock, [&gate]() { return gate.painting == 0; });
}

// Runs at the start of every pass, but the body executes once; other threads arriving meanwhile
// block in call_once until the hook is registered, so no paint gets ahead of it.
void PainterArmExitGate() {
    static std::once_flag armed;
    std::call_once(armed, []() {
        // Makes what Paint uses of the toolkit before the hook is
        // registered, so the hook comes first at exit.
        QImage warm(16, 16, QImage::Format_RGB32);
        QPainter p(&warm);
        p.fillRect(0, 0, 16, 16, QColor(0, 0, 0, 110));
        p.setPen(QPen(QColor(255, 255, 255), 2));
        p.setBrush(Qt::NoBrush);
        p.setClipRect(0, 0, 8, 8);
        p.drawEllipse(QPoint(4, 4), 3, 3);
        p.drawLine(0, 0, 8, 8);
        p.setClipping(false);
        QPainterPath outside;
        outside.addRect(0, 0, 16, 16);
        QPainterPath disc;
        disc.addEllipse(2, 2, 12, 12);
        p.fillPath(outside.subtracted(disc), QColor(0, 0, 0));
        p.end();
        std::atexit(PainterCloseGateAtExit);
    });
}

// Holds the gate open for one paint; false once the process is exiting.
class CPainterPass {
public:
    // The flag test and the increment share one lock. Were they separate, the exit hook could see
    // a count of 0 in between and return while this paint was about to start.
    CPainterPass() {
        PainterArmExitGate();
        SPainterExitGate& gate = PainterGate();
        std::lock_guard<std::mutex> lock(gate.mutex);
        m_open = !gate.exiting;
        if (m_open) {
            ++gate.painting;
        }
    }
    // A refused pass never raised the count, so it must not lower it. The last open pass to finish
    // wakes the exit hook.
    ~CPainterPass() {
        if (!m_open) {
            return;
        }
        SPainterExitGate& gate = PainterGate();
        std::lock_guard<std::mutex> lock(gate.mutex);
        if (--gate.painting == 0) {
            gate.idle.notify_all();
        }
    }
    CPainterPass(const CPainterPass&) = delete;
    CPainterPass& operator=(const CPainterPass&) = delete;
    bool Open() const { return m_open; }

private:
    bool m_open = false;
};

}  // namespace

// Each character takes a cell of 6 x scale pixels: five glyph columns and one blank column. The
// returned width includes that last gap, so four characters at scale 3 give 72. Set the wanted
// colour as the painter's pen before calling.
int CCameraPainter::DrawBlockText(QPainter* painter, int x, int y, int scale, const std::string& text) {
    const int advance = 6 * scale;
    int cx = x;
    for (char c : text) {
        const SPainterGlyph* g = PainterFindGlyph(c);
        if (g) {
            for (int row = 0; row < 7; ++row) {
                for (int col = 0; col < 5; ++col) {
                    if (g->rows[row][col] == '1') {
                        painter->fillRect(cx + col * scale, y + row * scale, scale, scale, painter->pen().color());
                    }
                }
            }
        }
        cx += advance;
    }
    return cx - x;
}

void CCameraPainter::Paint(QImage* image, const SPictureContent& content) {
    // Declared before the QPainter so that it is destroyed after it: the gate must still count
    // this paint while the painter shuts down.
    const CPainterPass pass;
    if (!pass.Open()) {
        return;
    }
    const int w = image->width();
    const int h = image->height();
    QPainter p(image);
    // Same camera, same tint: id 725 gives hue 5 in every picture.
    const int hue = static_cast<int>(content.cameraId % 360u);
    const QColor sky = QColor::fromHsv(hue, 110, 150);
    const QColor ground = QColor::fromHsv(hue, 90, 70);
    const int strip = MarkerStripHeight(h);
    const int horizon = h * 3 / 5;

    // The scene moves with the pan and tilt, so a PTZ command shows.
    const int shiftX = static_cast<int>(content.pan / 360.0f * static_cast<float>(w) * 2.0f);
    // A tilt of 45 in a picture 360 high moves the horizon by 45 rows, from 216 to 261. The sky
    // then takes 261 rows and the ground the other 99, so the two fills still cover the full
    // height.
    const int shiftY = static_cast<int>(content.tilt / 90.0f * static_cast<float>(h) / 4.0f);
    p.fillRect(0, 0, w, horizon + shiftY, sky);
    p.fillRect(0, horizon + shiftY, w, h - horizon - shiftY, ground);
    const int blocks = 6;
    const int blockW = w / (blocks * 2);
    for (int i = 0; i < blocks; ++i) {
        // Depends only on the camera and the block number, so the skyline keeps its shape from
        // frame to frame and only the shifts move it.
        const uint32_t seed = content.cameraId * 2654435761u + static_cast<uint32_t>(i) * 40503u;
        // Between h / 8 and h / 8 + h / 4, which is 45 to 135 rows at height 360. The + 1 also
        // keeps the divisor above zero in tiny pictures.
        const int bh = static_cast<int>(h / 8 + (seed >> 8) % static_cast<uint32_t>(h / 4 + 1));
        // Slot start plus a small offset, less the pan shift, wrapped to the width. The remainder
        // of a negative number is negative in C++, hence the correction below: -100 in a width of
        // 640 becomes 540.
        int bx = (i * w / blocks + static_cast<int>((seed >> 4) % static_cast<uint32_t>(blockW + 1)) - shiftX) % w;
        if (bx < 0) {
            bx += w;
        }
        p.fillRect(bx, horizon + shiftY - bh, blockW, bh, QColor::fromHsv((hue + 40 * i) % 360, 60, 110));
    }

    // A bar that moves with every frame: motion that a decoder must follow.
    const int barW = w / 60 > 4 ? w / 60 : 4;
    const int step = w / 100 > 2 ? w / 100 : 2;
    // Multiplied in 64 bits so that a long-running frame counter does not overflow an int. At
    // width 640 the step is 6, so frame 107 gives 642 and the bar re-enters at column 2.
    const int barX = static_cast<int>((content.frameIndex * static_cast<uint64_t>(step)) % static_cast<uint64_t>(w));
    p.fillRect(barX, strip, barW, h - strip, QColor(240, 240, 240));

    if (content.fisheye) {
        // A fisheye lens sees a disc; everything outside it is dark.
        QPainterPath outside;
        outside.addRect(0, strip, w, h - strip);
        QPainterPath disc;
        // The disc fills the height below the strip and is centred across the width. Subtracting
        // it from the rectangle leaves only the surroundings to be blackened, so the scene and the
        // bar stay visible inside.
        const int d = h - strip;
        disc.addEllipse((w - d) / 2, strip, d, d);
        p.fillPath(outside.subtracted(disc), QColor(0, 0, 0));
        if (content.fisheyePoint) {
            // The virtual PTZ point: a ring with a cross, so a dewarped view
            // centred on it shows the mark in its middle. Below the identity
            // strip, which must stay readable.
            const int px = static_cast<int>(content.pan * static_cast<float>(w));
            const int py = strip + static_cast<int>(content.tilt * static_cast<float>(h - strip));
            // At height 360 the ring has radius 15 and a pen 5 wide, and each cross arm reaches 30
            // pixels. The lower limits of 4 and 2 keep the mark visible in small pictures.
            const int r = h / 24 > 4 ? h / 24 : 4;
            const QColor mark(255, 60, 200);
            p.setPen(QPen(mark, r / 3 > 1 ? r / 3 : 2));
            p.setBrush(Qt::NoBrush);
            p.setClipRect(0, strip, w, h - strip);
            p.drawEllipse(QPoint(px, py), r, r);
            p.drawLine(px - 2 * r, py, px + 2 * r, py);
            p.drawLine(px, py - 2 * r, px, py + 2 * r);
            // The clip would otherwise still apply to the marker drawn at the end and keep it out
            // of the strip.
            p.setClipping(false);
        }
    }

    // Text size follows the height: 360 rows give scale 3, a margin of 8 and a line pitch of 27,
    // of which a glyph uses 21. The translucent panel behind the two lines is then 70 rows high.
    const int scale = h / 120 > 1 ? h / 120 : 1;
    const int margin = 2 * scale + 2;
    const int line = 9 * scale;
    p.fillRect(0, strip, w, margin + 2 * line + margin, QColor(0, 0, 0, 110));
    p.setPen(QColor(255, 255, 255));
    DrawBlockText(&p, margin, strip + margin, scale, content.cameraName);
    p.setPen(QColor(255, 230, 90));
    DrawBlockText(&p, margin, strip + margin + line, scale,
                  PainterTimeText(content.deviceTimeMs) + (content.recorded ? "  REC" : "  LIVE"));

    if (content.ptz) {
        char text[96];
        std::snprintf(text, sizeof(text), "PTZ P%.1f T%.1f Z%.1f", static_cast<double>(content.pan),
                      static_cast<double>(content.tilt), static_cast<double>(content.zoom));
        p.setPen(QColor(120, 255, 120));
        DrawBlockText(&p, margin, h - line - margin, scale, text);
        // Centre cross, built from filled bars rather than pen lines. Its thickness follows the
        // text scale but is at least 2 pixels.
        const int cx = w / 2, cy = h / 2, arm = h / 10;
        p.fillRect(cx - arm, cy - scale / 2, 2 * arm, scale > 1 ? scale : 2, QColor(120, 255, 120));
        p.fillRect(cx - scale / 2, cy - arm, scale > 1 ? scale : 2, 2 * arm, QColor(120, 255, 120));
    }

    // Comes last so that no other layer covers it; the sky was filled from the top row down, under
    // the strip as well.
    DrawCameraMarker(&p, w, h, content.cameraId);
}

}  // namespace kelomedia
