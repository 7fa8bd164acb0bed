#ifndef KELO_UI_PTZ_CCHANNELPTZSTATE_H
#define KELO_UI_PTZ_CCHANNELPTZSTATE_H

// What changed on a channel's PTZ state, as the panel registry passes it to
// every panel of the channel. 2 is left unused.
enum CChannelPTZState {
    PTZSTATE_3DPOSITION = 0,
    PTZSTATE_AUTOTURN = 1,
    PTZSTATE_LIGHT = 3,
    PTZSTATE_WIPER = 4,
    PTZSTATE_PRESET = 5,  // the value names the preset whose name changed
};

#endif
