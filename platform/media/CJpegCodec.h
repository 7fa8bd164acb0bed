#ifndef KELOMEDIA_CJPEGCODEC_H
#define KELOMEDIA_CJPEGCODEC_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelomedia {

// JPEG coding over libjpeg-turbo. YV12 is the planar layout the player hands
// to display callbacks: the Y plane (width x height), then V, then U, each
// chroma plane (width+1)/2 x (height+1)/2, rows packed without padding.
//
// One object per thread: the coder keeps its library handles and buffers.
class CJpegCodec {
public:
    CJpegCodec();
    ~CJpegCodec();
    CJpegCodec(const CJpegCodec&) = delete;
    CJpegCodec& operator=(const CJpegCodec&) = delete;

    static size_t Yv12Size(int width, int height);

    // Pixels as Qt's RGB32 (B, G, R, X in memory); 4:2:0 output.
    bool EncodeBgrx(const uint8_t* pixels, int width, int height, int pitch, int quality, std::vector<uint8_t>* jpeg);
    bool EncodeYv12(const uint8_t* yv12, int width, int height, int quality, std::vector<uint8_t>* jpeg);

    bool ReadSize(const uint8_t* jpeg, size_t length, int* width, int* height);
    // `yv12` is resized to Yv12Size.
    bool DecodeToYv12(const uint8_t* jpeg, size_t length, std::vector<uint8_t>* yv12, int* width, int* height);
    bool DecodeToBgrx(const uint8_t* jpeg, size_t length, std::vector<uint8_t>* pixels, int* width, int* height);
    // `out` holds height rows of `pitch` bytes.
    bool Yv12ToBgrx(const uint8_t* yv12, int width, int height, uint8_t* out, int pitch);
    // The same from planes in the library's order (Y, U, V) with rows of
    // their own strides, so a part of a larger picture converts in place.
    bool Yv12PlanesToBgrx(const uint8_t* const planes[3], const int strides[3], int width, int height, uint8_t* out,
                          int pitch);

private:
    // False unless the data starts a JPEG picture of a positive size.
    bool ReadHeader(const uint8_t* jpeg, size_t length, int* width, int* height, int* subsampling);

    void* m_compressor;
    void* m_decompressor;
};

}  // namespace kelomedia

#endif
