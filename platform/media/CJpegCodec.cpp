/*
 * Wraps turbojpeg to convert between JPEG, packed BGRX and YV12, using one handle for compression
 * and one for decompression. Callers' YV12 buffers are treated as three tightly packed planes, and
 * a shared helper works out where each begins. Decoding reads the JPEG header first to size the
 * output, then picks a direct or a converting path by its chroma subsampling. A handle keeps
 * working state between calls, so one instance must not be used by two threads at once.
 */
#include "CJpegCodec.h"

#include <turbojpeg.h>

#include <cstring>

namespace kelomedia {

namespace {

// Rounds up so that an odd last column or row still gets a chroma sample: width 5 needs 3.
int JpegChromaWidth(int width) { return (width + 1) / 2; }
int JpegChromaHeight(int height) { return (height + 1) / 2; }

// Plane pointers in the library's order (Y, Cb, Cr) over a YV12 buffer,
// which stores Cr before Cb.
void JpegYv12Planes(uint8_t* base, int width, int height, uint8_t* planes[3], int strides[3]) {
    // For 640 x 360 the luma takes 230400 bytes and each chroma plane 57600, so V starts at 230400
    // and U at 288000. Rows have no padding, hence strides equal to the plane widths.
    const size_t luma = static_cast<size_t>(width) * static_cast<size_t>(height);
    const size_t chroma = static_cast<size_t>(JpegChromaWidth(width)) * static_cast<size_t>(JpegChromaHeight(height));
    planes[0] = base;
    planes[2] = base + luma;           // V
    planes[1] = base + luma + chroma;  // U
    strides[0] = width;
    strides[1] = JpegChromaWidth(width);
    strides[2] = JpegChromaWidth(width);
}

// Needed because rounding can step just outside a byte: pure blue gives a Cb of 128 + 128 = 256,
// stored as 255.
uint8_t JpegClamp(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// Full-range BT.601, as JPEG uses; only for pictures that are not 4:2:0.
void JpegBgrxToYv12(const uint8_t* bgrx, int width, int height, int pitch, uint8_t* yv12) {
    uint8_t* planes[3];
    int strides[3];
    JpegYv12Planes(yv12, width, height, planes, strides);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = bgrx + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        for (int x = 0; x < width; ++x) {
            const int b = row[4 * x], g = row[4 * x + 1], r = row[4 * x + 2];
            // The weights add up to 256, so white stays exactly 255 after the shift; the 128
            // rounds to nearest.
            planes[0][static_cast<size_t>(y) * static_cast<size_t>(strides[0]) + static_cast<size_t>(x)] =
                JpegClamp((77 * r + 150 * g + 29 * b + 128) >> 8);
        }
    }
    for (int cy = 0; cy < JpegChromaHeight(height); ++cy) {
        for (int cx = 0; cx < JpegChromaWidth(width); ++cx) {
            // Takes the top-left pixel of each 2 x 2 block rather than an average. At width 5 the
            // last sample, cx 2, reads column 4.
            const int x = cx * 2 < width ? cx * 2 : width - 1;
            const int y = cy * 2 < height ? cy * 2 : height - 1;
            const uint8_t* px =
                bgrx + static_cast<size_t>(y) * static_cast<size_t>(pitch) + 4u * static_cast<size_t>(x);
            const int b = px[0], g = px[1], r = px[2];
            const size_t at = static_cast<size_t>(cy) * static_cast<size_t>(strides[1]) + static_cast<size_t>(cx);
            // The weights of each chroma formula add up to 0, so any grey lands on the neutral
            // value 128.
            planes[1][at] = JpegClamp(((-43 * r - 85 * g + 128 * b + 128) >> 8) + 128);
            planes[2][at] = JpegClamp(((128 * r - 107 * g - 21 * b + 128) >> 8) + 128);
        }
    }
}

// Copies the library's buffer into the caller's vector, replacing its contents, so the buffer can
// be freed straight after. Returns true so that it can be chained after the result check.
bool JpegStoreResult(unsigned char* buffer, unsigned long size, std::vector<uint8_t>* jpeg) {
    jpeg->assign(buffer, buffer + size);
    return true;
}

}  // namespace

// Either handle is null if its initialisation fails; the methods that need it then return false.
CJpegCodec::CJpegCodec() : m_compressor(tjInitCompress()), m_decompressor(tjInitDecompress()) {}

CJpegCodec::~CJpegCodec() {
    if (m_compressor) {
        tjDestroy(m_compressor);
    }
    if (m_decompressor) {
        tjDestroy(m_decompressor);
    }
}

// Bytes of a packed YV12 picture, 0 for an empty or negative size. An example with odd sides: 5 x
// 3 needs 15 for luma and twice 3 x 2 for chroma, 27 in all.
size_t CJpegCodec::Yv12Size(int width, int height) {
    if (width <= 0 || height <= 0) {
        return 0;
    }
    return static_cast<size_t>(width) * static_cast<size_t>(height) +
           2u * static_cast<size_t>(JpegChromaWidth(width)) * static_cast<size_t>(JpegChromaHeight(height));
}

bool CJpegCodec::EncodeBgrx(const uint8_t* pixels, int width, int height, int pitch, int quality,
                            std::vector<uint8_t>* jpeg) {
    if (!m_compressor || !pixels || width <= 0 || height <= 0) {
        return false;
    }
    // A null pointer makes the library allocate the output, so it must be released with tjFree on
    // success and on failure alike. The caller's vector is touched only on success.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int rc = tjCompress2(m_compressor, pixels, width, pitch, height, TJPF_BGRX, &out, &size, TJSAMP_420, quality,
                               TJFLAG_FASTDCT);
    const bool ok = rc == 0 && JpegStoreResult(out, size, jpeg);
    tjFree(out);
    return ok;
}

bool CJpegCodec::EncodeYv12(const uint8_t* yv12, int width, int height, int quality, std::vector<uint8_t>* jpeg) {
    if (!m_compressor || !yv12 || width <= 0 || height <= 0) {
        return false;
    }
    uint8_t* planes[3];
    int strides[3];
    // The cast only satisfies the helper's signature; the compressor receives the planes as const.
    // They go in as they are, without a colour conversion. The input must hold Yv12Size bytes.
    JpegYv12Planes(const_cast<uint8_t*>(yv12), width, height, planes, strides);
    const unsigned char* src[3] = {planes[0], planes[1], planes[2]};
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int rc = tjCompressFromYUVPlanes(m_compressor, src, width, strides, height, TJSAMP_420, &out, &size, quality,
                                           TJFLAG_FASTDCT);
    const bool ok = rc == 0 && JpegStoreResult(out, size, jpeg);
    tjFree(out);
    return ok;
}

// The tests run left to right, so the library is called only with a handle and some data, and the
// sizes are checked only after it succeeded. The outputs count only when this returns true.
bool CJpegCodec::ReadHeader(const uint8_t* jpeg, size_t length, int* width, int* height, int* subsampling) {
    int colour = 0;
    return m_decompressor && jpeg && length > 0 &&
           tjDecompressHeader3(m_decompressor, jpeg, static_cast<unsigned long>(length), width, height, subsampling,
                               &colour) == 0 &&
           *width > 0 && *height > 0;
}

bool CJpegCodec::ReadSize(const uint8_t* jpeg, size_t length, int* width, int* height) {
    // Read into locals so that the caller's values stay as they were on failure.
    int w = 0, h = 0, sub = 0;
    if (!ReadHeader(jpeg, length, &w, &h, &sub)) {
        return false;
    }
    *width = w;
    *height = h;
    return true;
}

bool CJpegCodec::DecodeToYv12(const uint8_t* jpeg, size_t length, std::vector<uint8_t>* yv12, int* width, int* height) {
    int w = 0, h = 0, sub = 0;
    if (!ReadHeader(jpeg, length, &w, &h, &sub)) {
        return false;
    }
    // Resized before decoding, so a failed decode can leave the vector changed while width and
    // height stay untouched.
    yv12->resize(Yv12Size(w, h));
    // A 4:2:0 JPEG already has the plane sizes of YV12 and is decompressed straight into the
    // buffer. Other layouts, greyscale included, take the detour through BGRX.
    if (sub == TJSAMP_420) {
        uint8_t* planes[3];
        int strides[3];
        JpegYv12Planes(yv12->data(), w, h, planes, strides);
        if (tjDecompressToYUVPlanes(m_decompressor, jpeg, static_cast<unsigned long>(length), planes, w, strides, h,
                                    TJFLAG_FASTDCT) != 0) {
            return false;
        }
    } else {
        std::vector<uint8_t> bgrx;
        int dw = 0, dh = 0;
        if (!DecodeToBgrx(jpeg, length, &bgrx, &dw, &dh)) {
            return false;
        }
        JpegBgrxToYv12(bgrx.data(), w, h, w * 4, yv12->data());
    }
    *width = w;
    *height = h;
    return true;
}

bool CJpegCodec::DecodeToBgrx(const uint8_t* jpeg, size_t length, std::vector<uint8_t>* pixels, int* width,
                              int* height) {
    int w = 0, h = 0, sub = 0;
    if (!ReadHeader(jpeg, length, &w, &h, &sub)) {
        return false;
    }
    // Four bytes per pixel and no row padding, so 640 x 360 takes 921600 bytes.
    pixels->resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    if (tjDecompress2(m_decompressor, jpeg, static_cast<unsigned long>(length), pixels->data(), w, w * 4, h, TJPF_BGRX,
                      TJFLAG_FASTDCT) != 0) {
        return false;
    }
    *width = w;
    *height = h;
    return true;
}

// For a packed buffer: finds its planes and hands over to Yv12PlanesToBgrx. The pitch is the
// output's row length in bytes, and out must have room for all rows.
bool CJpegCodec::Yv12ToBgrx(const uint8_t* yv12, int width, int height, uint8_t* out, int pitch) {
    if (!m_decompressor || !yv12 || !out || width <= 0 || height <= 0) {
        return false;
    }
    uint8_t* planes[3];
    int strides[3];
    JpegYv12Planes(const_cast<uint8_t*>(yv12), width, height, planes, strides);
    const uint8_t* const src[3] = {planes[0], planes[1], planes[2]};
    return Yv12PlanesToBgrx(src, strides, width, height, out, pitch);
}

// Takes each plane with its own stride, so padded or separately stored planes need no copy first.
// The order is Y, Cb, Cr, with the chroma planes at half size, rounded up. No JPEG is involved,
// but the library does this conversion on a decompressor handle.
bool CJpegCodec::Yv12PlanesToBgrx(const uint8_t* const planes[3], const int strides[3], int width, int height,
                                  uint8_t* out, int pitch) {
    if (!m_decompressor || !planes || !planes[0] || !planes[1] || !planes[2] || !strides || !out || width <= 0 ||
        height <= 0) {
        return false;
    }
    const unsigned char* src[3] = {planes[0], planes[1], planes[2]};
    return tjDecodeYUVPlanes(m_decompressor, src, strides, TJSAMP_420, out, width, pitch, height, TJPF_BGRX,
                             TJFLAG_FASTUPSAMPLE) == 0;
}

}  // namespace kelomedia
