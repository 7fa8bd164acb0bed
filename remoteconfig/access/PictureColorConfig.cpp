#include "PictureColorConfig.h"

namespace YKConfig {

int PictureColorConfig::GetStruFromDev(int channel) {
    return ReadOwn(channel, "NET_DVR_GetVideoEffect  failed!", [this, channel](_tagPictureColor& block) {
        // What the pages show for a value the device leaves unanswered.
        DWORD values[4] = {6, 6, 6, 6};
        if (!NET_DVR_GetVideoEffect(m_lUserID, channel, &values[0], &values[1], &values[2], &values[3])) {
            return FALSE;
        }
        block.dwBrightness = values[0];
        block.dwContrast = values[1];
        block.dwSaturation = values[2];
        block.dwHue = values[3];
        return TRUE;
    });
}

int PictureColorConfig::SaveStruToDev(int channel) {
    return WriteOwn(channel, "NET_DVR_SetVideoEffect  failed!", [this, channel](const _tagPictureColor& working) {
        return NET_DVR_SetVideoEffect(m_lUserID, channel, working.dwBrightness, working.dwContrast,
                                      working.dwSaturation, working.dwHue);
    });
}

}  // namespace YKConfig
