#ifndef KELO_MODULE_PREVIEWEX_PREVIEW_PREVIEWRECORDPARAM_H
#define KELO_MODULE_PREVIEWEX_PREVIEW_PREVIEWRECORDPARAM_H

#include <cstdint>
#include <string>

#include "PreviewEx/RecordParam.h"

namespace Kelo7310 {

// What a live-view recording is of: the recorder's key and the keys its
// clip records carry.
struct PreviewRecordParam {
    std::string strDevIP;
    uint16_t wDevPort = 0;
    int iChannelNo = -1;
    int iStreamLSH = -1;
    int iSMSLSH = -1;
    int iChannelLSH = -1;

    RecordParam ToRecordParam() const {
        RecordParam param;
        param.strAddress = strDevIP;
        param.wPort = wDevPort;
        param.iChannelNo = iChannelNo;
        param.iStreamLSH = iStreamLSH;
        param.iSMSLSH = iSMSLSH;
        return param;
    }
};

}  // namespace Kelo7310

#endif
