#ifndef KELO_UI_STREAMCONFIG_STREAMPREVIEWTOOLRULES_H
#define KELO_UI_STREAMCONFIG_STREAMPREVIEWTOOLRULES_H

#include <cstdint>

// The camera settings view's preview without its widgets: its size by the
// device's video standard, and per page the drawing tools under it, what the
// mouse may do and what is drawn over the video.
class StreamPreviewToolRules {
public:
    // The preview window's draw modes.
    enum DrawMode { DrawNone = 0, DrawMotion = 1, DrawTamper = 2, DrawPrivacy = 3, DrawOsd = 4 };
    // The page's drawing set-up run before the draw mode is set.
    enum Hook { HookNone = 0, HookPrivacyAndOsd = 1, HookMotion = 2, HookTamper = 3 };

    struct PreviewSize {
        int ntsc = 0;  // what the preview window's size takes
        int height = 288;
        int motionRows = 18;
    };
    // A non-zero standard byte is NTSC.
    static PreviewSize OfStandard(uint8_t standard);

    struct Tools {
        bool sensitivity = false;  // the label and the slider
        bool whole = false;
        bool remove = false;
        bool removeAll = false;
        bool drawModeCombo = false;
        // The Display page without privacy zones draws the OSD texts; the
        // combo is put there without telling its slot.
        bool comboToOsd = false;
        bool setRange = false;
        int rangeMin = 0;
        int rangeMax = 0;
        Hook hook = HookNone;
        bool hookArgument = false;
        bool editing = true;
    };
    // `enabled`: the page's enable box (privacy zones on the Display page);
    // `privacyChosen`: the draw-mode combo stands on "Draw Privacy Zone".
    static Tools ToolsOf(int page, bool enabled, bool privacyChosen);

    // The draw mode of a page while the preview runs.
    static DrawMode DrawModeOf(int page, bool privacyChosen);
};

#endif
