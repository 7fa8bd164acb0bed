#ifndef KELO_MODULE_PREVIEWEX_PREVIEW_PREVIEWSNAPSHOTPARAM_H
#define KELO_MODULE_PREVIEWEX_PREVIEW_PREVIEWSNAPSHOTPARAM_H

#include <string>

namespace Kelo7310 {

// Whose picture a live-view snapshot is; the names start its file name.
struct PreviewSnapshotParam {
    int iUserID = -1;
    int iChannelNo = -1;
    int iChannelLSH = -1;
    int iStreamLSH = -1;
    std::string strStreamName;
    std::string strGroupName;
};

}  // namespace Kelo7310

#endif
