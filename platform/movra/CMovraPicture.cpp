/*
 * Turns the part of a YV12 frame that a window shows into RGB32 pixels. The constructor accepts
 * only a buffer large enough for its claimed size, so the rendering code can index the planes
 * without checking them again. Rendering then takes one of two paths: a part that fits the window
 * is converted straight from the frame's planes, a larger one is first sampled down into scratch
 * planes. The frame is only read, while the output image, scratch buffer and codec belong to the
 * caller and are reused between paints.
 */
#include "CMovraPicture.h"

#include <QRect>

#include <algorithm>

namespace movra {

namespace {

// Rounds up, so an odd last column or row still has a chroma sample: a width of 5 gives 3.
int PictureChroma(int length) { return (length + 1) / 2; }

// Picture columns (or rows) sampled at the centres of `count` pixels over
// [from, from + span).
void PictureSamples(qreal from, qreal span, int count, int limit, std::vector<int>* at) {
    // A span of 8 from 0 over 4 pixels samples columns 1, 3, 5 and 7. The clamp below keeps
    // rounding at the edges inside the picture.
    at->resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int p = static_cast<int>(from + (i + 0.5) * span / count);
        (*at)[static_cast<size_t>(i)] = std::min(std::max(p, 0), limit - 1);
    }
}

}  // namespace

CMovraPicture::CMovraPicture(std::shared_ptr<const std::vector<uint8_t>> yv12, int width, int height) {
    // A buffer too small for the size it claims is no picture.
    if (yv12 && width > 0 && height > 0 && yv12->size() >= kelomedia::CJpegCodec::Yv12Size(width, height)) {
        m_yv12 = std::move(yv12);
        m_width = width;
        m_height = height;
    }
}

// An empty rectangle also reports a failed conversion, so `*out` is meaningful only when the
// result is not empty.
QRectF CMovraPicture::Render(const QRectF& source, const QSize& pixels, QImage* out, std::vector<uint8_t>* sampled,
                             kelomedia::CJpegCodec* codec) const {
    if (IsNull() || pixels.isEmpty() || !(source.width() > 0 && source.height() > 0)) {
        return QRectF();
    }
    QRect bounds = source.toAlignedRect().intersected(QRect(0, 0, m_width, m_height));
    if (bounds.isEmpty()) {
        return QRectF();
    }
    // A chroma sample covers two by two pixels from an even one.
    bounds.setLeft(bounds.left() & ~1);
    // Moving the corner keeps the far edge, so a left of 5 becomes 4 and the part grows by one
    // column.
    bounds.setTop(bounds.top() & ~1);
    const QSize size(std::min(pixels.width(), bounds.width()), std::min(pixels.height(), bounds.height()));
    if (out->size() != size || out->format() != QImage::Format_RGB32) {
        *out = QImage(size, QImage::Format_RGB32);
    }
    const int chromaWidth = PictureChroma(m_width);
    const uint8_t* y = m_yv12->data();
    // YV12 stores V before U, while the codec takes its planes as Y, U, V.
    const uint8_t* v = y + static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    const uint8_t* u = v + static_cast<size_t>(chromaWidth) * static_cast<size_t>(PictureChroma(m_height));
    if (size == bounds.size()) {
        const size_t row = static_cast<size_t>(bounds.top());
        const size_t column = static_cast<size_t>(bounds.left());
        // Exact because row and column are even: row 2, column 4 with 4 chroma columns gives 1 * 4
        // + 2 = 6.
        const size_t chromaAt = row / 2 * static_cast<size_t>(chromaWidth) + column / 2;
        const uint8_t* const planes[3] = {y + row * static_cast<size_t>(m_width) + column, u + chromaAt, v + chromaAt};
        const int strides[3] = {m_width, chromaWidth, chromaWidth};
        if (!codec->Yv12PlanesToBgrx(planes, strides, size.width(), size.height(), out->bits(), out->bytesPerLine())) {
            return QRectF();
        }
        // Keeps the fraction lost to whole pixels: a source starting at 5.5 with bounds from 4 is
        // drawn from 1.5.
        return source.translated(-bounds.topLeft());
    }
    // Smaller than the part: its samples first, then only they are converted.
    const QRectF part = source.intersected(QRectF(0, 0, m_width, m_height));
    std::vector<int> columns, rows;
    PictureSamples(part.x(), part.width(), size.width(), m_width, &columns);
    PictureSamples(part.y(), part.height(), size.height(), m_height, &rows);
    const size_t w = static_cast<size_t>(size.width());
    const size_t h = static_cast<size_t>(size.height());
    const size_t cw = static_cast<size_t>(PictureChroma(size.width()));
    const size_t ch = static_cast<size_t>(PictureChroma(size.height()));
    sampled->resize(w * h + 2 * cw * ch);
    uint8_t* sy = sampled->data();
    uint8_t* su = sy + w * h;
    uint8_t* sv = su + cw * ch;
    for (size_t j = 0; j < h; ++j) {
        const uint8_t* from = y + static_cast<size_t>(rows[j]) * static_cast<size_t>(m_width);
        uint8_t* to = sy + j * w;
        for (size_t i = 0; i < w; ++i) {
            to[i] = from[columns[i]];
        }
    }
    for (size_t j = 0; j < ch; ++j) {
        // Every second luma position, halved, picks the chroma sample. With 5 rows there are 3
        // chroma rows, and the last reads rows[4], still in range.
        const size_t from = static_cast<size_t>(rows[2 * j] / 2) * static_cast<size_t>(chromaWidth);
        for (size_t i = 0; i < cw; ++i) {
            const size_t at = from + static_cast<size_t>(columns[2 * i] / 2);
            su[j * cw + i] = u[at];
            sv[j * cw + i] = v[at];
        }
    }
    const uint8_t* const planes[3] = {sy, su, sv};
    const int strides[3] = {size.width(), static_cast<int>(cw), static_cast<int>(cw)};
    if (!codec->Yv12PlanesToBgrx(planes, strides, size.width(), size.height(), out->bits(), out->bytesPerLine())) {
        return QRectF();
    }
    // The samples cover the part that is inside the picture.
    const qreal sx = size.width() / part.width();
    const qreal syScale = size.height() / part.height();
    // A source reaching outside the picture also reaches outside `*out`: x -2 and width 8, with 6
    // columns inside sampled to 3, gives x -1 and width 4.
    return QRectF((source.x() - part.x()) * sx, (source.y() - part.y()) * syScale, source.width() * sx,
                  source.height() * syScale);
}

}  // namespace movra
