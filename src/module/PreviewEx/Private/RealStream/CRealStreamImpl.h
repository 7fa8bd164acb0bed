#ifndef KELO_MODULE_PREVIEWEX_PRIVATE_REALSTREAM_CREALSTREAMIMPL_H
#define KELO_MODULE_PREVIEWEX_PRIVATE_REALSTREAM_CREALSTREAMIMPL_H

namespace Kelo7310 {

// A joiner of a shared real-time stream. Called on the library's data
// thread with the stream's data mutex held: it must not join or leave any
// stream from here, and should hand the block on quickly.
class CRealStreamImpl {
public:
    enum DataType : int {
        DataHeader = 1,  // the 40-byte stream header
        DataStream = 2,
    };

    virtual ~CRealStreamImpl() = default;
    virtual void InputData(const unsigned char* data, unsigned int length, int type) = 0;
};

}  // namespace Kelo7310

#endif
