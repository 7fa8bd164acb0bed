#ifndef YK_CONFIG_PAGES_PREVIEW_CSTREAMEFFECTPANEL_H
#define YK_CONFIG_PAGES_PREVIEW_CSTREAMEFFECTPANEL_H

#include <array>

#include <QCoreApplication>
#include <QMap>
#include <QMetaObject>

#include "CameraPara.h"
#include "PictureColorConfig.h"
#include "VideoPicAbility.h"
#include "XRNetSDK.h"
#include "preview/CStreamEffectRules.h"
#include "preview/StreamPanelPage.h"

namespace YKConfig {

class CDevConfigUnify;

// The video effect half of the picture page: the six sliders, the effect
// mode and the picture offset buttons of one channel. Every slider move and
// mode change goes to the device at once; a refused move puts the sliders
// back to what the device holds. Its texts stay the picture page's.
class CStreamEffectPanel {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CStreamConfig)

public:
    // The page, and the channel's abilities as the page last read them.
    struct SPage : SStreamPanelPage {
        const VideoPicAbility* ability = nullptr;
        const CameraPara* camera = nullptr;
    };

    explicit CStreamEffectPanel(SPage page);
    CStreamEffectPanel(const CStreamEffectPanel&) = delete;
    CStreamEffectPanel& operator=(const CStreamEffectPanel&) = delete;

    // A channel loaded anew: nothing of the last channel's defaults, mode,
    // levels or reported failure stays.
    void Reset();
    void InitVideoEffectModeCmb();
    void SetVideoEffectControlVisiable(int mode);
    void SetVideoEffectModeVisiable(int show);
    void SetEffectChangeConnect(int on);
    // Whether the mode box reports its changes.
    void ConnectMode(bool on);
    void ShowStreamInfo_Picture();
    void ShowVideoEffect();
    void SliderMoved(int type, int value);
    int SetCameraEffect();
    int SetSingleCameraEffect(int channel, int type);
    void OnBtnPictureDefault();
    void OnVideoEffectModeChange();
    void AdjustPicture(int direction, int step);

    // Whether an effect went to the device since the last call: the hub's
    // cached picture settings are then stale.
    bool TakeEffectChanged();
    // Whether this channel load told a failed read.
    bool ReadFailureShown() const { return m_bVideoInputFailureShown; }

private:
    CDevConfigUnify* Hub() const { return m_page.hub(); }
    int Channel() const { return m_page.channel(); }
    void ApplyVisibility(int type, int show);
    void RefreshEffectLabel(int type);
    // Puts the entry's values on the sliders; an unread value's slider
    // stands at its minimum instead.
    void SetSlidersFromEntry(const _tagPictureColor& entry, bool colourOnly);
    // Marks a value read or not; an unread one's slider is off.
    void SetRead(int type, bool read);
    // The two writes without the check of what was read, for Default,
    // which puts every value it writes; each marks what the device took as
    // read.
    int WriteLevels();
    int WriteSingle(int channel, int type);
    // Default with the mode's defaults: each value not read, or away from
    // its default, goes out.
    void WriteModeDefaults(const _tagPictureColor& entry);
    // The mode's defaults kept in the map, read from the device the first
    // time; a failed read is told and keeps nothing.
    bool ReadModeDefaults(int mode);
    // Reads the channel's video input effect (cached), reporting a failure
    // once per channel load.
    bool ReadVideoInput(NET_DVR_VIDEO_INPUT_EFFECT& record);

    SPage m_page;
    QMap<int, _tagPictureColor> m_mapPictureColor;
    int m_iVideoEffectMode = 0;
    int m_iEffectValue[CStreamEffectRules::kTypeCount] = {6, 6, 6, 6, 6, 6};
    _tagPictureColor m_struPictureColor{};
    bool m_bEffectChanged = false;
    bool m_bVideoInputFailureShown = false;
    // Per value, whether the page holds the device's own: a read or a
    // write the device took gives it, and only such a value is shown and
    // written back.
    std::array<bool, CStreamEffectRules::kTypeCount> m_read{};
    QMetaObject::Connection m_sliders[CStreamEffectRules::kTypeCount];
    QMetaObject::Connection m_mode;
};

}  // namespace YKConfig

#endif
