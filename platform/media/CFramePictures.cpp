#include "CFramePictures.h"

#include <algorithm>

namespace kelomedia {

QImage& CFramePictures::ToFill(int width, int height) {
    const QSize size(width, height);
    // Held by no one else means no one can take a copy of it meanwhile: the
    // holders got theirs from this thread.
    m_pictures.erase(std::remove_if(m_pictures.begin(), m_pictures.end(),
                                    [&](const QImage& p) { return p.size() != size && p.isDetached(); }),
                     m_pictures.end());
    for (QImage& candidate : m_pictures) {
        if (candidate.size() == size && candidate.isDetached()) {
            return candidate;
        }
    }
    m_pictures.emplace_back(size, QImage::Format_RGB32);
    return m_pictures.back();
}

}  // namespace kelomedia
