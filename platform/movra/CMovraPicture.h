#ifndef MOVRA_CMOVRAPICTURE_H
#define MOVRA_CMOVRAPICTURE_H

#include <QImage>
#include <QRectF>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

#include "CJpegCodec.h"

namespace movra {

// A decoded frame as its decoding thread left it (YV12, shared with the
// port's frame on screen), and what a window shows of it. The window's
// pixels are made when it paints, for the part it shows and at no more
// pixels than it has: a frame replaced before the next paint costs no
// conversion, and a grid cell converts a sixteenth of a picture.
class CMovraPicture {
public:
    CMovraPicture() = default;
    CMovraPicture(std::shared_ptr<const std::vector<uint8_t>> yv12, int width, int height);

    bool IsNull() const { return !m_yv12; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Converts the `source` part (in picture pixels) for a window of
    // `pixels` device pixels into `*out`, made again only when its size
    // changes; `*sampled` keeps the planes of a part shown smaller than it
    // is. A part larger than the window is sampled without smoothing, the
    // way a painter scales a picture. Returns the part of `*out` to draw
    // over the window, an empty rectangle when nothing of the picture is in
    // `source`.
    QRectF Render(const QRectF& source, const QSize& pixels, QImage* out, std::vector<uint8_t>* sampled,
                  kelomedia::CJpegCodec* codec) const;

private:
    std::shared_ptr<const std::vector<uint8_t>> m_yv12;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace movra

#endif
