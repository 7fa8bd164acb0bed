#ifndef KELO_UI_STREAMCONFIG_STREAMPICTURERULES_H
#define KELO_UI_STREAMCONFIG_STREAMPICTURERULES_H

#include <array>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "CameraPara.h"
#include "device/VideoPicAbility.h"

// The camera settings view's Picture page without its widgets. A device
// whose picture capability lists sharpness or noise reduction takes six
// values, the four colours as device values 0-255 that the sliders show as
// ranks 1-10; any other device takes the four colours as its own values.
class StreamPictureRules {
    Q_DECLARE_TR_FUNCTIONS(StreamPictureRules)

public:
    // The six slider items, in the order the page keeps its values.
    enum Item { Brightness = 0, Contrast = 1, Saturation = 2, Hue = 3, Sharpness = 4, Noise = 5 };
    static constexpr int kItemCount = 6;
    static constexpr int kColourCount = 4;
    static constexpr int kCustomMode = 255;
    // Where a four-value device's colours start and where the "Default"
    // button puts them.
    static constexpr int kMiddleLevel = 6;
    using Values = std::array<int, kItemCount>;

    static bool IsSixValueDevice(const Kelo7310::VideoPicAbility& ability);

    // One slider row: whether it shows and, for sharpness and noise
    // reduction, the capability's range.
    struct Row {
        bool shown = false;
        int min = 0;
        int max = 0;
    };
    // What showing the page does to the rows from the picture capability:
    // a colour row present in it is shown (an absent one is left as it
    // was), sharpness and noise reduction are shown with their range or
    // hidden. `touchColours` is false for a capability not parsed.
    struct AbilityRows {
        bool touchColours = false;
        std::array<Row, kItemCount> rows{};
    };
    static AbilityRows RowsOfAbility(const Kelo7310::VideoPicAbility& ability);

    // The rows for a mode: nothing changes on a six-value device (`touch`
    // false); in the custom mode the colour rows the camera's parameter
    // entry names (all four without an entry), the "Default" button unless
    // all four are hidden; in any other mode nothing shows.
    struct ModeRows {
        bool touch = false;
        std::array<bool, kItemCount> shown{};
        bool defaultButton = false;
    };
    static ModeRows RowsOfMode(int mode, bool sixValue, const Kelo7310::CameraPara& camera, int channel);

    // The mode selector's items: from the capability's options when it was
    // parsed (custom first), else the fixed five.
    struct ModeItem {
        QString text;
        int mode = 0;
    };
    static std::vector<ModeItem> ModeItems(const Kelo7310::VideoPicAbility& ability);
    static std::vector<ModeItem> FixedModeItems();

    // Whether a slider's change goes out as that one value rather than as
    // the four colours: sharpness and noise reduction always do, since the
    // four-colour write never carries them; the colours when the capability
    // lists effects without a custom mode.
    static bool IsSingleValueWrite(const Kelo7310::VideoPicAbility& ability, int item);
    // Whether a move of the item may reach the camera: only a value the
    // page holds as the camera's own, and on the four-colour write only
    // when all four colours are.
    using Known = std::array<bool, kItemCount>;
    static bool MoveWritable(const Kelo7310::VideoPicAbility& ability, int item, const Known& known);
    // The values "Default" writes: each not known yet, and each whose
    // slider stands elsewhere than its default (a known value already at
    // its default is the camera's already).
    static Known DefaultWrites(const Known& known, const Values& shown, const Values& defaults);
    // The value a single-value write sends for the item: a colour's rank as
    // its device value (0 for no rank), sharpness and noise as they are.
    static int SingleValue(int item, const Values& values);

    // The sliders' values of six device values: the four colours as ranks,
    // one result carried from colour to colour from 0 (a value that has no
    // rank keeps the rank before it), sharpness and noise as they are.
    static Values SliderValues(const std::array<unsigned int, kItemCount>& device);

    // The operation log text of a released slider.
    static QString ReleaseLogText(int item);
    // The toasts of a refused write and of an effect record that could not
    // be read.
    static QString SetFailedText();
    static QString GetFailedText();
    // A failed read of the camera's brightness, contrast, saturation and
    // hue, named as the other pages name a record they could not read.
    static QString ColoursReadFailedText();
    // A mode's defaults the camera did not give, named the same way.
    static QString ModeDefaultsReadFailedText();
};

#endif
