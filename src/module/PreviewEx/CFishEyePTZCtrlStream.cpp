#include "PreviewEx/CFishEyePTZCtrlStream.h"

namespace Kelo7310 {
namespace PreviewLogical {

CFishEyePTZCtrlStream::CFishEyePTZCtrlStream() { SetPTZCtrlImpl(&m_info); }

void CFishEyePTZCtrlStream::SetStream(int userID, int channel) {
    m_info.iUserID = userID;
    m_info.iChannel = channel;
}

}  // namespace PreviewLogical
}  // namespace Kelo7310
