#ifndef KELOMEDIA_CFRAMEPICTURES_H
#define KELOMEDIA_CFRAMEPICTURES_H

#include <QImage>

#include <vector>

namespace kelomedia {

// The pictures one decoding thread converts its frames into, for windows
// that keep the picture they were handed until the next one comes. A picture
// is filled again once only this list holds it, so a thread playing frames
// of one size keeps as many pictures as are held at once (the one on screen,
// one in a paint, the one being filled) instead of taking a large block per
// frame: the allocator keeps freed blocks in the arena of the thread that
// freed them, and a grid of decoding threads would hold frames' worth of
// memory per window it never uses again. Not locked: one thread fills; the
// holders only keep and drop their copies.
class CFramePictures {
public:
    // A picture of that size in Qt's RGB32 that no one else holds: writing
    // into its bits copies nothing and changes no picture a holder has.
    // Free pictures of another size are dropped.
    QImage& ToFill(int width, int height);
    size_t Count() const { return m_pictures.size(); }

private:
    std::vector<QImage> m_pictures;
};

}  // namespace kelomedia

#endif
