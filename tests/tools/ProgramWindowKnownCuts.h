#ifndef KELO_TESTS_TOOLS_PROGRAMWINDOWKNOWNCUTS_H
#define KELO_TESTS_TOOLS_PROGRAMWINDOWKNOWNCUTS_H

// The texts the program's pictured windows still cut at the program's font,
// by window (its picture's name) and the start of the text. The list only
// shrinks: a window whose form is mended leaves it.
struct SKnownProgramCut {
    const char* window;
    const char* text;
};

inline constexpr SKnownProgramCut kKnownProgramCuts[] = {
    // The camera trees of the live view, playback and e-map panels: one column
    // in a panel of the window's given width, which does not scroll sideways.
    {"emap-page", "Recorder 8CH_IPCamera"},
    {"emap-page", "Hall Fisheye_Camera"},
    {"emap-page-edit", "Recorder 8CH_IPCamera"},
    {"emap-page-edit", "Hall Fisheye_Camera"},
    {"livegrid-4", "Recorder 8CH_IPCamera"},
    {"livegrid-4", "Gate PTZ_Camera"},
    {"livegrid-4", "Yard PTZ_Camera"},
    {"livegrid-4", "Hall Fisheye_Camera"},
    {"livegrid-4", "Recorder 16CH_Camera"},
    {"livegrid-16", "Recorder 8CH_IPCamera"},
    {"livegrid-16", "Gate PTZ_Camera"},
    {"livegrid-16", "Yard PTZ_Camera"},
    {"livegrid-16", "Hall Fisheye_Camera"},
    {"livegrid-16", "Recorder 16CH_Camera"},
    {"livegrid-dragged", "Recorder 8CH_IPCamera"},
    {"livegrid-dragged", "Gate PTZ_Camera"},
    {"livegrid-dragged", "Yard PTZ_Camera"},
    {"livegrid-dragged", "Hall Fisheye_Camera"},
    {"livegrid-dragged", "Recorder 16CH_Camera"},
    {"livegrid-ptz", "Recorder 8CH_IPCamera"},
    {"livegrid-ptz", "Gate PTZ_Camera"},
    {"livegrid-ptz", "Yard PTZ_Camera"},
    {"livegrid-ptz", "Hall Fisheye_Camera"},
    {"livegrid-ptz", "Recorder 16CH_Camera"},
    {"livegrid-playback", "Recorder 8CH_IPCamera"},
    {"livegrid-playback", "Gate PTZ_Camera"},
    {"livegrid-playback", "Yard PTZ_Camera"},
    {"livegrid-playback", "Hall Fisheye_Camera"},
    {"livegrid-playback", "Recorder 16CH_Camera"},
    {"livegrid-menu", "Recorder 8CH_IPCamera"},
    {"livegrid-menu", "Gate PTZ_Camera"},
    {"livegrid-menu", "Yard PTZ_Camera"},
    {"livegrid-menu", "Hall Fisheye_Camera"},
    {"livegrid-menu", "Recorder 16CH_Camera"},
    {"playback", "Recorder 8CH_IPCamera"},
    {"playback-groupmenu", "Recorder 8CH_IPCamera"},
    {"playback-search", "Recorder 8CH_IPCamera"},
    // A play window's title: its group and camera name run past the window.
    {"playback", " Window"},
    {"playback-search", " Window"},
    {"event-playwnd", " Window"},
    {"event-search", " Window"},
    // The page number buttons under the picture and import trees are 20 px.
    {"local-snapshots", "2"},
    // The user and storage user dialogs' rights trees.
    {"storage-user", "Remote Advanced Management"},
    {"storage-user", "Remote Channel Management"},
    {"user-dialog", "Device Parameter Configuration"},
    // The camera parameters dialog's page list.
    {"camera-settings-ccd-video", "Digital Noise Reduction"},
    {"camera-settings-ccd-exposure", "Digital Noise Reduction"},
    {"camera-settings-ccd-daynight", "Digital Noise Reduction"},
    {"camera-settings-ccd-other", "Digital Noise Reduction"},
    // The bare camera settings form: its page buttons' pane before the view
    // sizes it.
    {"camera-settings-form", "Sensitivity "},
    {"camera-settings-form", "Connection"},
    {"camera-settings-form", "Tampering"},
    {"camera-settings-form", "Host Device"},
    // Labels and cells of forms whose layout is squeezed below what it needs,
    // or states written into a table after its columns were fitted.
    {"playback-download-files", "The remaining disk space size:"},
    {"playback-download-files", "Flow Control(kbps):"},
    {"playback-download-time", "The remaining disk space size:"},
    {"playback-download-time", "Flow Control(kbps):"},
    {"playback-download-tags", "The remaining disk space size:"},
    {"playback-download-tags", "Flow Control(kbps):"},
    {"camera-settings-advanced", "Kbps"},
    {"add-device-private-domain", "IP Server"},
    {"event-download", "Download Completed"},
    {"guide-welcome", "Welcome to the Kelo-7310 monitoring camera add Wizard"},
    {"guide-import", "Remove"},
};

#endif
