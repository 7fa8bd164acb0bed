/*
 * Maps a page number and two control states to the preview's tools, mouse editing and draw mode,
 * and a standard byte to its size. Each function starts from default values and changes only what
 * the case needs, so an unlisted page gets no tools and no drawing.
 */
#include "StreamConfig/StreamPreviewToolRules.h"

#include "StreamConfig/StreamConfigFrameRules.h"

using Frame = StreamConfigFrameRules;

StreamPreviewToolRules::PreviewSize StreamPreviewToolRules::OfStandard(uint8_t standard) {
    PreviewSize size;
    // Both sizes give 16 lines per motion row: 288 / 18 and 240 / 15.
    if (standard != 0) {
        size.ntsc = 1;
        size.height = 240;
        size.motionRows = 15;
    }
    return size;
}

StreamPreviewToolRules::Tools StreamPreviewToolRules::ToolsOf(int page, bool enabled, bool privacyChosen) {
    Tools tools;
    switch (page) {
        case Frame::PageDisplay:
            tools.hook = HookPrivacyAndOsd;
            tools.hookArgument = enabled;
            tools.drawModeCombo = enabled;
            // With the box on but the combo on OSD, the combo stays usable while both remove
            // buttons are off.
            tools.remove = enabled && privacyChosen;
            tools.removeAll = enabled && privacyChosen;
            tools.comboToOsd = !enabled;
            break;
        case Frame::PageMotion:
            tools.hook = HookMotion;
            tools.setRange = true;
            tools.rangeMin = -1;
            tools.rangeMax = 5;
            tools.sensitivity = enabled;
            tools.whole = enabled;
            tools.removeAll = enabled;
            // Editing defaults to true, so only the Motion and Cover pages tie it to their enable
            // box.
            tools.editing = enabled;
            break;
        case Frame::PageCover:
            tools.hook = HookTamper;
            tools.setRange = true;
            tools.rangeMin = 1;
            tools.rangeMax = 3;
            tools.sensitivity = enabled;
            tools.whole = enabled;
            tools.remove = enabled;
            tools.editing = enabled;
            break;
        default:
            break;
    }
    return tools;
}

StreamPreviewToolRules::DrawMode StreamPreviewToolRules::DrawModeOf(int page, bool privacyChosen) {
    switch (page) {
        case Frame::PageMotion:
            return DrawMotion;
        case Frame::PageCover:
            return DrawTamper;
        case Frame::PageDisplay:
            return privacyChosen ? DrawPrivacy : DrawOsd;
        default:
            return DrawNone;
    }
}
