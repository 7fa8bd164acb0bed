#ifndef YK_CONFIG_PAGES_IMAGE_CIMAGEQUALITYCFG_H
#define YK_CONFIG_PAGES_IMAGE_CIMAGEQUALITYCFG_H

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "AudioVideoCompressInfo.h"
#include "CBaseDlgWithChannel.h"
#include "CPageContext.h"
#include "XRNetSDK.h"
#include "image/CImageQualityAudio.h"
#include "image/CImageQualityRows.h"
#include "image/ImageQualityRules.h"

class QWidget;
class Ui_ImageQualityCfg;

namespace YKConfig {

// The encoding page of one channel: every stream the channel's compression
// capability offers, edited one at a time and written together in one batch
// on Apply, to this channel and to the channels chosen with "Copy to"; the
// channel's audio input and output; the smart codec switch, whose change may
// need the device rebooted.
// The channel page host makes it once and hands it the hub, the channels a
// copy may reach and the channel to show.
class CImageQualityCfg : public CBaseDlgWithChannel {
    Q_OBJECT

public:
    explicit CImageQualityCfg(QWidget* parent);
    ~CImageQualityCfg() override;

    bool ShowWnd() override;
    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    // The context the window made the page with: how it speaks.
    void SetPageContext(const CPageContext& context) override;
    void SetChannelNo(int channel) override;
    void SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                            int firstIpChannel) override;
    void ReInit() override;

    // The channel shown, -1 before the first.
    int GetChannelNo() const { return m_iChannelNo; }
    const std::vector<int>& AnalogChannels() const { return m_vecAnalogChannels; }
    const std::vector<int>& IPChannels() const { return m_vecIPChannels; }
    int StartIPChannel() const { return m_iStartIPChannel; }
    int CurrentStreamType() const { return m_iCurrentStreamType; }
    const std::vector<int>& CopyTargets() const { return m_vecCopyTargets; }
    // The page's record of a stream type (0 to 4).
    const NET_DVR_MULTI_STREAM_COMPRESSIONCFG& StreamRecord(int type) const { return m_struStream[type]; }
    // The stream types whose records came back from the device at the load.
    const std::set<int>& ReadStreamTypes() const { return m_setReadStreamTypes; }
    const NET_DVR_AUDIO_INPUT_PARAM& AudioInputRecord() const { return m_audio.Input(); }
    const NET_DVR_AUDIOOUT_VOLUME& AudioOutputRecord() const { return m_audio.Output(); }

public slots:
    void OnStreamTypeChanged(int index);
    void OnResolutionChanged(int index);
    void OnVideoBitrateChanged(int index);
    void OnCustomVideoBitrateChanged(const QString& text);
    void OnBitrateTypeChanged(int index);
    void OnVideoEncodeTypeChanged(int index);
    void OnSlotCopyChannelParams();
    void OnSloApply();
    void OnAudioEncType(int index);
    void OnAudioInputVolumeChanged(int value);
    void OnVolumnOutChanged(int value);
    void OnVelo264Changed(int state);

private:
    void InitCtrlState();
    void GetCompressionCfg();
    void LoadParamByStreamType(int type);
    void LoadResolutionParam(int type, int resolution);
    void LoadLocalParam2Wnd(int type);
    void SaveWndParam2Local(int type);
    void UpdateUIByAbility(int type);
    void CalRecordSizePerDay(int kbps);
    // True when every write went through.
    bool SaveCompressionCfg();
    bool GetChannelEntryByStreamType(int type, MainChannel& out) const;
    bool GetAudioEncodeTypeByStreamType(int type, RangeElement& out) const;

    void ArrangeVideoParamLayout();
    void ArrangeAudioParamLayout();

    bool IsPal() const;
    void ShowSmartCodec(const ImageQualityRules::SSmartCodec& smart);
    void ConnectSmartCodec(bool checked);
    void PutSmartCodecBack();
    bool SmartCodecShown() const;

    int m_iChannelNo = -1;
    int m_iCurrentStreamType = -1;
    AudioVideoCompressInfo m_compressInfo;
    ChannelEntryOfVCI m_videoEntry;
    ChannelEntryOfAudio m_audioEntry;
    CPageContext m_context;
    std::vector<uint8_t> m_vecPicture;  // NET_DVR_PICCFG_V40, only its video standard read
    CImageQualityAudio m_audio;
    NET_DVR_MULTI_STREAM_COMPRESSIONCFG m_struStream[ImageQualityRules::kStreamTypeCount];
    std::map<int, NET_DVR_MULTI_STREAM_COMPRESSIONCFG*> m_mapStreams;
    std::vector<int> m_vecAnalogChannels;
    std::vector<int> m_vecIPChannels;
    std::vector<int> m_vecCopyTargets;
    int m_iStartIPChannel = -1;
    std::vector<std::pair<QWidget*, QWidget*>> m_vecVideoPairs;
    std::vector<std::pair<QWidget*, QWidget*>> m_vecAudioPairs;
    std::unique_ptr<Ui_ImageQualityCfg> m_pUi;
    CImageQualityRows m_rows;

    // The streams the load read: only these records go back to the device.
    std::set<int> m_setReadStreamTypes;
};

}  // namespace YKConfig

#endif
