/*
 * Shows one channel's stream and audio settings in widgets, keeps a record per stream type behind
 * them and sends the records to the device. SetChannelNo reads the capability, fills the lists,
 * reads the records and shows one stream. Control then runs through Qt signals: changing the
 * stream type stores the widgets in the old stream's record and loads the new one, and changing
 * the resolution or an encoding refills the lists or rows that depend on it. Apply stores the
 * visible stream and sends the records the device returned. The hub and the copy channels must be
 * set before SetChannelNo.
 */
#include "image/CImageQualityCfg.h"

#include <algorithm>
#include <cstring>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include "CDevConfigUnify.h"
#include "CWarnDlg.h"
#include "CYKRemErrorCode.h"
#include "Public/CModalSeam.h"
#include "Public/StreamEncodeText.h"
#include "RecordSlot.h"
#include "WindowCloser.h"
#include "preview/StreamCfgCopy.h"
#include "request/CCapabilityApp.h"
#include "ui_ImageQualityCfg.h"

namespace YKConfig {

namespace {

using Rules = ImageQualityRules;

constexpr size_t kQualityPictureSize = sizeof(NET_DVR_PICCFG_V40);
// Compared with dwVideoFormat of the picture record. A value that is neither 1 nor 2, such as the
// 0 of a zeroed record, counts as neither standard.
constexpr int kQualityNtsc = 1;
constexpr int kQualityPal = 2;
constexpr int kQualityRebootedReason = 1;

// Appends to what the list already holds, so a caller that wants a fresh list clears it first. The
// cast is unchecked: the combo handed in must really be a CComboBox.
void QualityFill(QComboBox* combo, const std::vector<Rules::SChoice>& choices) {
    for (const Rules::SChoice& choice : choices) {
        static_cast<CComboBox*>(combo)->addItem(choice.text, QVariant(static_cast<uint>(choice.data)));
    }
}

// The item data of the current entry; a list without one reads as 0.
uint32_t QualityData(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? 0u : combo->currentData(Qt::UserRole).toUInt();
}

// Slots pass the index of their signal here, and clearing a list signals -1. That reads as 0, the
// same as an entry whose data is 0, so a caller that must tell them apart also tests the index.
uint32_t QualityDataAt(const QComboBox* combo, int index) {
    return index < 0 || index >= combo->count() ? 0u : combo->itemData(index, Qt::UserRole).toUInt();
}

// Selects the entry that carries the value; none when no entry does.
void QualitySelect(QComboBox* combo, uint32_t value) {
    combo->setCurrentIndex(combo->findData(QVariant(static_cast<uint>(value)), Qt::UserRole, Qt::MatchExactly));
}

// setVisible sets the widget's own hidden flag even while the page is not on screen.
// SmartCodecShown and the isHidden tests read that flag back later.
void QualityShow(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* widget : widgets) {
        widget->setVisible(shown);
    }
}

}  // namespace

// m_rows is built from *m_pUi, which works because the header declares m_pUi before m_rows and
// members are initialised in declaration order. Swapping the two declarations would dereference an
// empty pointer.
CImageQualityCfg::CImageQualityCfg(QWidget* parent)
    : CBaseDlgWithChannel(parent),
      m_vecPicture(kQualityPictureSize, 0),
      m_pUi(std::make_unique<Ui_ImageQualityCfg>()),
      m_rows(*m_pUi, GetSetUpUiWidget()) {
    // Creates the widgets, so it must come before the connects below, which dereference them.
    m_pUi->setupUi(GetSetUpUiWidget());

    // The slots are connected before any list is filled, so the code's own clearing and filling
    // runs them as well as the user's choices. The smart codec box is left out here:
    // ConnectSmartCodec connects it when it is shown.
    connect(m_pUi->m_pComboStreamType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CImageQualityCfg::OnStreamTypeChanged);
    connect(m_pUi->m_pComboResolution, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CImageQualityCfg::OnResolutionChanged);
    connect(m_pUi->m_pComboVideoBitrate, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CImageQualityCfg::OnVideoBitrateChanged);
    connect(m_pUi->m_pComboBitrateType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CImageQualityCfg::OnBitrateTypeChanged);
    connect(m_pUi->m_pComboVideoEncType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CImageQualityCfg::OnVideoEncodeTypeChanged);
    connect(m_pUi->m_pEditVideoBitrate_Custom, &QSpinBox::textChanged, this,
            &CImageQualityCfg::OnCustomVideoBitrateChanged);
    connect(m_pUi->m_pBtnCopyTo, &QPushButton::clicked, this, &CImageQualityCfg::OnSlotCopyChannelParams);
    connect(m_pUi->m_pBtnApply, &QPushButton::clicked, this, &CImageQualityCfg::OnSloApply);
    connect(m_pUi->m_pSliderAudioInputVolume, &QSlider::valueChanged, this,
            &CImageQualityCfg::OnAudioInputVolumeChanged);
    connect(m_pUi->sliderVolumnOut, &QSlider::valueChanged, this, &CImageQualityCfg::OnVolumnOutChanged);
    connect(m_pUi->m_pComboAudioEncType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CImageQualityCfg::OnAudioEncType);

    // The header gives the records no initial value, so they are zeroed before anything can read
    // them.
    std::memset(m_struStream, 0, sizeof(m_struStream));
    for (int type = 0; type < Rules::kStreamTypeCount; ++type) {
        // The pointers lead into this object's own array and stay valid as long as the page lives.
        // Looking a type up in the map doubles as the range check: -1, or a number past the last
        // type, is not found.
        m_mapStreams[type] = &m_struStream[type];
    }
    m_pUi->m_pEditIFrameInterval->setRange(Rules::kMinIFrameInterval, Rules::kMaxIFrameInterval);
}

// Defined here and not in the header because the unique_ptr needs the complete Ui_ImageQualityCfg
// to delete it, and the header only forward declares that class.
CImageQualityCfg::~CImageQualityCfg() = default;

bool CImageQualityCfg::ShowWnd() { return true; }

void CImageQualityCfg::SetDevConfigUnify(CDevConfigUnify* hub) {
    CBaseDlgWithChannel::SetDevConfigUnify(hub);
    m_context.SetHub(hub);
}

// The context is copied first, then its hub goes through SetDevConfigUnify, so that the base class
// receives it too and not just m_context.
void CImageQualityCfg::SetPageContext(const CPageContext& context) {
    m_context = context;
    SetDevConfigUnify(context.Hub());
}

// Call this before SetChannelNo, which decides from these two lists whether the copy button is
// enabled. Targets picked from the earlier lists are dropped.
void CImageQualityCfg::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                          int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
    m_vecCopyTargets.clear();
}

void CImageQualityCfg::ReInit() {}

bool CImageQualityCfg::IsPal() const {
    uint32_t standard = 0;
    // The record is held as raw bytes, so the field is copied out by its offset and not read
    // through a cast pointer.
    std::memcpy(&standard, m_vecPicture.data() + offsetof(NET_DVR_PICCFG_V40, dwVideoFormat), sizeof(standard));
    return standard == kQualityPal;
}

// Switches the page to a channel: picture record first, then capability, lists, records and
// widgets. Copy targets picked for the earlier channel are forgotten, so an Apply here cannot
// reach them.
void CImageQualityCfg::SetChannelNo(int channel) {
    m_iChannelNo = channel;
    m_vecCopyTargets.clear();
    // One channel in total leaves nothing to copy to: one analog and no IP channel gives 1 and a
    // disabled button, one of each gives 2 and an enabled one.
    m_pUi->m_pBtnCopyTo->setEnabled(m_vecAnalogChannels.size() + m_vecIPChannels.size() > 1);
    if (m_pDevConfigUnify == nullptr) {
        setEnabled(false);
        return;
    }

    // Only its video standard is used; a failed read reads as neither.
    auto picture = std::make_unique<CRecordSlot<PictureV40Config>>(m_pDevConfigUnify, channel);
    picture->Read();
    // Must be in place before InitCtrlState, since filling the resolution and frame rate lists
    // asks this record for the video standard.
    std::memcpy(m_vecPicture.data(), &picture->Get(), kQualityPictureSize);

    m_compressInfo = AudioVideoCompressInfo();
    const unsigned int talkChannels = m_pDevConfigUnify->GetBasicAbility().m_hardware.AudioTalkNum;
    // Caps the talk channel at the number the device has: with 2 talk channels, channel 1 asks for
    // 1 and channel 5 asks for 2.
    const int talk = channel < static_cast<int>(talkChannels) ? channel : static_cast<int>(talkChannels);
    unsigned int error = 0;
    CCapabilityApp::GetAudioVideoCompressInfo(m_compressInfo, {channel}, {talk}, {channel}, error,
                                              m_pDevConfigUnify->GetUserID());

    if (m_compressInfo.m_bCapable) {
        // Comes before GetCompressionCfg for two reasons. It picks the capability entries that the
        // read relies on, and clearing or filling the lists can run slots that store half-filled
        // widgets in the records. GetCompressionCfg then zeroes the records and reads them afresh.
        InitCtrlState();
        GetCompressionCfg();
        LoadLocalParam2Wnd(Rules::kMainStream);
        // The load above leaves the widgets on the main stream's record; this moves them to the
        // first stream offered, which can be another one. With nothing offered the main stream's
        // zeroed record stays on show.
        const std::vector<int> offered = Rules::OfferedStreamTypes(m_videoEntry);
        if (!offered.empty()) {
            LoadLocalParam2Wnd(offered.front());
        }
    }
    // A channel without the capability keeps whatever the widgets last held, but greyed out.
    setEnabled(m_compressInfo.m_bCapable);
}

void CImageQualityCfg::InitCtrlState() {
    m_pUi->m_pComboStreamType->clear();
    m_pUi->m_pComboImageQuality->clear();
    m_pUi->m_pComboBitrateType->clear();
    m_pUi->m_pComboVideoType->clear();
    m_pUi->m_pComboAudioInputType->clear();
    m_pUi->m_pComboNoiseFilter->clear();

    // Reset first, so that a capability with an empty channel list leaves default entries and not
    // those of the channel shown before.
    m_videoEntry = ChannelEntryOfVCI();
    m_audioEntry = ChannelEntryOfAudio();
    const std::vector<ChannelEntryOfAudio>& audioChannels = m_compressInfo.AudioCompressInfo.Audio.ChannelList;
    if (!audioChannels.empty()) {
        m_audioEntry = audioChannels.front();
        QualityFill(m_pUi->m_pComboAudioInputType, Rules::AudioInputTypeChoices(m_audioEntry.AudioInType));
        // The range has to be set before LoadLocalParam2Wnd sets the value, because a slider
        // clamps a value to the range it has at that moment.
        m_pUi->m_pSliderAudioInputVolume->setRange(static_cast<int>(m_audioEntry.AudioInVolume.m_nMin),
                                                   static_cast<int>(m_audioEntry.AudioInVolume.m_nMax));
        QualityFill(m_pUi->m_pComboNoiseFilter, Rules::NoiseFilterChoices(m_audioEntry.enableNoiseFilter));
    }
    if (m_audioEntry.audioOutVolumeLevel.m_bCapable) {
        m_pUi->sliderVolumnOut->setRange(static_cast<int>(m_audioEntry.audioOutVolumeLevel.m_nMin),
                                         static_cast<int>(m_audioEntry.audioOutVolumeLevel.m_nMax));
    }
    const std::vector<ChannelEntryOfVCI>& videoChannels = m_compressInfo.VideoCompressInfo.ChannelList;
    if (!videoChannels.empty()) {
        m_videoEntry = videoChannels.front();
        QualityFill(m_pUi->m_pComboStreamType, Rules::StreamTypeChoices(Rules::OfferedStreamTypes(m_videoEntry)));
    }
    // The data is the record's own number, and a lower one means a better picture: 0 is Best, 5 is
    // Low.
    QualityFill(m_pUi->m_pComboImageQuality, {{tr("Best"), 0},
                                              {tr("High"), 1},
                                              {tr("Above Normal"), 2},
                                              {tr("Normal"), 3},
                                              {tr("Below Normal"), 4},
                                              {tr("Low"), 5}});
    QualityFill(m_pUi->m_pComboBitrateType, {{tr("Variable"), 0}, {tr("Constant"), 1}});
    QualityFill(m_pUi->m_pComboVideoType, {{tr("Video"), 0}});
    if (m_compressInfo.AudioCompressInfo.m_bCapable) {
        // Adds a second entry after "Video", as QualityFill appends. Without audio capability the
        // list holds "Video" alone.
        QualityFill(m_pUi->m_pComboVideoType, {{tr("Video & Audio"), 1}});
    }
    m_pUi->m_pEditIFrameInterval->setToolTip(
        tr("I frame interval ranges from %1 to %2.").arg(Rules::kMinIFrameInterval).arg(Rules::kMaxIFrameInterval));
}

// Conditions, records and offered types share one index, so record i answers offered[i]. A record
// that ItemCameBack refuses is left as zeros in m_struStream and its type stays out of
// m_setReadStreamTypes, which keeps SaveCompressionCfg from sending it.
void CImageQualityCfg::GetCompressionCfg() {
    // What an earlier channel left must never reach this one: every record
    // starts empty and counts only once the device gave it back.
    std::memset(m_struStream, 0, sizeof(m_struStream));
    m_audio.Clear();
    m_setReadStreamTypes.clear();
    if (!m_compressInfo.m_bCapable || m_pDevConfigUnify == nullptr) {
        return;
    }
    const std::vector<int> offered = Rules::OfferedStreamTypes(m_videoEntry);
    const size_t n = offered.size();
    if (n > 0) {
        std::vector<Rules::Condition> conditions;
        for (const int type : offered) {
            conditions.push_back(Rules::ConditionOf(m_iChannelNo, type));
        }
        std::vector<Rules::Record> records(n);
        std::memset(records.data(), 0, n * sizeof(Rules::Record));
        CRecordBatch<MultiStreamConfig>(m_pDevConfigUnify).Read(conditions, records);
        for (size_t i = 0; i < n; ++i) {
            if (Rules::ItemCameBack(records[i], offered[i])) {
                *m_mapStreams[offered[i]] = records[i];
                m_setReadStreamTypes.insert(offered[i]);
            }
        }
        // One message covers the whole batch: with three streams offered and two returned the set
        // holds 2, not 3, and the error appears once.
        if (m_setReadStreamTypes.size() != n) {
            m_context.ShowLastErrorOf(this, tr("video parameters"), true);
        }
    }
    // Read on its own after the video, so a failed video read does not keep the audio settings
    // from loading.
    if (!m_audio.Load(m_pDevConfigUnify, m_iChannelNo, m_audioEntry)) {
        m_context.ShowLastErrorOf(this, tr("audio parameters"), true);
    }
}

// False means that this channel has no such stream; the callers then return and leave the lists as
// they are.
bool CImageQualityCfg::GetChannelEntryByStreamType(int type, MainChannel& out) const {
    return Rules::StreamPart(m_videoEntry, type, out);
}

bool CImageQualityCfg::GetAudioEncodeTypeByStreamType(int type, RangeElement& out) const {
    return Rules::AudioEncodeRange(m_audioEntry, type, out);
}

void CImageQualityCfg::OnStreamTypeChanged(int index) {
    const int type = static_cast<int>(QualityDataAt(m_pUi->m_pComboStreamType, index));
    // Must run before m_iCurrentStreamType changes, while the widgets still show the old stream.
    // Going from type 0 to type 1 stores the edits in record 0, then loads record 1. On the very
    // first change the current type is -1, which has no record, so nothing is stored.
    SaveWndParam2Local(m_iCurrentStreamType);
    // Set before the two loads, since the encoding slots they trigger and the smart codec step of
    // LoadLocalParam2Wnd look the stream up by this member.
    m_iCurrentStreamType = type;
    LoadParamByStreamType(type);
    LoadLocalParam2Wnd(type);
    // Repeated here because OnBitrateTypeChanged does not run when both streams use the same
    // bitrate type: the index does not change, so no signal comes.
    if (QualityData(m_pUi->m_pComboBitrateType) == 1) {
        m_pUi->m_pComboImageQuality->setEnabled(false);
    }
    // Undoes what LoadLocalParam2Wnd may just have shown: the switch is offered for the main
    // stream alone. The block below therefore takes effect for that stream only.
    if (type != Rules::kMainStream) {
        QualityShow({m_pUi->m_pLabelVelo264, m_pUi->m_pCheckBoxVelo264}, false);
    }
    if (SmartCodecShown() && !m_pUi->m_pCheckBoxVelo264->isChecked()) {
        for (QWidget* widget : {static_cast<QWidget*>(m_pUi->m_pEditIFrameInterval),
                                static_cast<QWidget*>(m_pUi->m_pComboVideoEncComplexity),
                                static_cast<QWidget*>(m_pUi->m_pChkEnableSVC), m_pUi->m_pWidgetBitrate}) {
            widget->setEnabled(true);
        }
    }
}

// Refills the lists with what the stream can do and selects nothing from its record;
// LoadLocalParam2Wnd does that afterwards. The order matters, because a value can be selected only
// once its entry is in the list.
void CImageQualityCfg::LoadParamByStreamType(int type) {
    MainChannel part;
    if (!GetChannelEntryByStreamType(type, part)) {
        return;
    }
    m_pUi->m_pComboVideoEncType->clear();
    m_pUi->m_pComboVideoEncComplexity->clear();
    m_pUi->m_pComboResolution->clear();
    m_pUi->m_pComboFrameType->clear();
    QualityFill(m_pUi->m_pComboVideoEncType, Rules::VideoEncodingChoices(part.VideoEncodeType));
    QualityFill(m_pUi->m_pComboVideoEncComplexity, Rules::ComplexityChoices(part.VideoEncodeEfficiency));
    const bool pal = IsPal();
    for (const VideoResolutionEntryOfAVCI& entry : part.VideoResolutionList) {
        static_cast<CComboBox*>(m_pUi->m_pComboResolution)
            ->addItem(StreamEncodeText::TransResolutionByValue(entry.Index, pal),
                      QVariant(static_cast<uint>(entry.Index)));
    }
    QualityFill(m_pUi->m_pComboFrameType, Rules::FrameTypeChoices(part.IntervalBPFrame));
    // Frame rates and bitrates depend on the resolution, so they are filled for the first one
    // listed, or for 0 when the list is empty. Selecting another resolution later refills them
    // through OnResolutionChanged.
    LoadResolutionParam(type, m_pUi->m_pComboResolution->count() > 0
                                  ? static_cast<int>(QualityDataAt(m_pUi->m_pComboResolution, 0))
                                  : 0);
    m_pUi->m_pComboAudioEncType->clear();
    RangeElement audio;
    if (GetAudioEncodeTypeByStreamType(type, audio)) {
        QualityFill(m_pUi->m_pComboAudioEncType, Rules::AudioEncodingChoices(audio));
    }
    // Comes last because it tests whether the resolution list is empty, and so needs that list
    // filled.
    UpdateUIByAbility(type);
}

// Rebuilds the frame rate and bitrate lists and the custom bitrate's range. Earlier selections in
// the two lists are lost, so OnResolutionChanged notes them before the call and puts them back
// after it.
void CImageQualityCfg::LoadResolutionParam(int type, int resolution) {
    MainChannel part;
    if (!GetChannelEntryByStreamType(type, part)) {
        return;
    }
    const VideoResolutionEntryOfAVCI* entry = Rules::ResolutionEntry(part, resolution);
    m_pUi->m_pComboFrameRate->clear();
    m_pUi->m_pComboVideoBitrate->clear();
    uint32_t standard = 0;
    std::memcpy(&standard, m_vecPicture.data() + offsetof(NET_DVR_PICCFG_V40, dwVideoFormat), sizeof(standard));
    // With an unread standard of 0 this passes false, and IsPal also answers false, so neither
    // test may be taken as the opposite of the other.
    QualityFill(m_pUi->m_pComboFrameRate, Rules::FrameRateChoices(entry, standard == kQualityNtsc));
    const std::vector<int> indexes = Rules::BitrateIndexes(entry);
    std::vector<Rules::SChoice> bitrates;
    for (const int index : indexes) {
        bitrates.push_back({StreamEncodeText::GetBitrateTextByIndex(index), static_cast<uint32_t>(index)});
    }
    // Added even when the capability lists no fixed rates, so the filled list always has at least
    // this entry and a typed rate can be selected at any resolution.
    bitrates.push_back({tr("Custom"), Rules::kCustomBitrate});
    QualityFill(m_pUi->m_pComboVideoBitrate, bitrates);

    // Without an entry for the resolution the range becomes 0 to 0, and the spin box then accepts
    // 0 alone.
    const int low = entry == nullptr ? 0 : static_cast<int>(entry->VideoBitrate.m_minMax.m_nMin);
    const int high = entry == nullptr ? 0 : static_cast<int>(entry->VideoBitrate.m_minMax.m_nMax);
    m_pUi->m_pEditVideoBitrate_Custom->setRange(low, high);
    m_pUi->m_pEditVideoBitrate_Custom->setToolTip(tr("Max bitrate ranges from %1 to %2.").arg(low).arg(high));
    // With "Custom" alone the rate is typed: the label stays, so the row
    // keeps its place in the grid with the typed value in it.
    const bool onlyCustom = indexes.empty();
    m_pUi->m_pComboVideoBitrate->setVisible(!onlyCustom);
    QualityShow({m_pUi->m_pEditVideoBitrate_Custom, m_pUi->m_pLaVideoBitrateUnit}, onlyCustom);
    ArrangeVideoParamLayout();
    ArrangeAudioParamLayout();
}

// Shows a stored record in the widgets. The order of the selections matters, as some of them run
// slots that refill other lists.
void CImageQualityCfg::LoadLocalParam2Wnd(int type) {
    const auto found = m_mapStreams.find(type);
    if (found == m_mapStreams.end()) {
        return;
    }
    const Rules::Record& record = *found->second;
    const Rules::SStreamForm form = Rules::FormOf(record);
    QualitySelect(m_pUi->m_pComboVideoType, static_cast<uint32_t>(form.videoType));
    // Has to come before the bitrate and the frame rate: a changed resolution runs
    // OnResolutionChanged, which rebuilds both lists and would undo a selection made earlier.
    QualitySelect(m_pUi->m_pComboResolution, static_cast<uint32_t>(form.resolution));
    QualitySelect(m_pUi->m_pComboBitrateType, static_cast<uint32_t>(form.bitrateType));
    QualitySelect(m_pUi->m_pComboImageQuality, static_cast<uint32_t>(form.imageQuality));
    if (form.customBitrate) {
        // The value is set before "Custom" is selected, so that OnVideoBitrateChanged works out
        // the daily size from this stream's rate and not from the previous one's. The spin box
        // clamps to the range of the current resolution: with 32 to 4096, a recorded 6000 shows as
        // 4096.
        m_pUi->m_pEditVideoBitrate_Custom->setValue(form.customKbps);
        QualitySelect(m_pUi->m_pComboVideoBitrate, Rules::kCustomBitrate);
        // Shown here as well as in OnVideoBitrateChanged, which does not run when "Custom" was
        // selected already.
        m_pUi->m_pEditVideoBitrate_Custom->show();
    } else {
        QualitySelect(m_pUi->m_pComboVideoBitrate, form.bitrateIndex);
        m_pUi->m_pEditVideoBitrate_Custom->hide();
    }
    m_pUi->m_pLaVideoBitrateUnit->setVisible(form.customBitrate);
    QualitySelect(m_pUi->m_pComboFrameRate, form.frameRate);
    m_pUi->m_pEditIFrameInterval->setValue(form.iFrameInterval);
    QualitySelect(m_pUi->m_pComboFrameType, static_cast<uint32_t>(form.frameType));
    QualitySelect(m_pUi->m_pComboVideoEncType, static_cast<uint32_t>(form.videoEncoding));
    QualitySelect(m_pUi->m_pComboVideoEncComplexity, static_cast<uint32_t>(form.complexity));
    QualitySelect(m_pUi->m_pComboAudioEncType, static_cast<uint32_t>(form.audioEncoding));
    m_pUi->m_pChkEnableSVC->setChecked(form.svc);
    // Another stream type leaves the box as it was, since it speaks for the event stream alone.
    if (type == Rules::kEventStream) {
        m_pUi->m_pChkEnableEventParam->setChecked(form.eventEnabled);
    }
    // The audio input and output belong to the channel and not to a stream. Edits survive a stream
    // change because SaveWndParam2Local has put them in m_audio before this reads them back.
    const NET_DVR_AUDIO_INPUT_PARAM& input = m_audio.Input();
    QualitySelect(m_pUi->m_pComboAudioInputType, input.byAudioInputType);
    m_pUi->m_pSliderAudioInputVolume->setValue(input.byVolume);
    if (!m_pUi->sliderVolumnOut->isHidden()) {
        m_pUi->sliderVolumnOut->setValue(m_audio.Output().byAudioOutVolume);
    }
    QualitySelect(m_pUi->m_pComboNoiseFilter, input.byEnableNoiseFilter);
    // Overrides the rows set from the capability: a record that carries 0xFF here hides the row
    // even if the stream lists encodings. The audio encoding below follows the same rule and takes
    // its rate row along.
    if (form.videoEncoding == 0xFF) {
        QualityShow({m_pUi->m_pComboVideoEncType, m_pUi->m_pLaVideoEncType}, false);
    }
    if (form.audioEncoding == 0xFF) {
        QualityShow({m_pUi->m_pComboAudioEncType, m_pUi->m_pLaAudioEncType, m_pUi->m_plabelAudioRate,
                     m_pUi->m_pcomboBox_AudioEncRate},
                    false);
    }
    MainChannel part;
    if (!GetChannelEntryByStreamType(m_iCurrentStreamType, part)) {
        return;
    }
    // Done last, from the record's own encoding and smart codec byte. The encoding slot may have
    // set the switch already, but it does not run when the selected encoding stays the same.
    ShowSmartCodec(Rules::SmartCodecForRecord(part, form.videoEncoding, form.smartCodecByte));
}

// Gathers the widgets into a form and lets Rules::Store write it to the stream's record in memory;
// nothing goes to the device here. The scope tells Store which optional controls are on show and
// the limits of the custom rate. A type without a record, such as the initial -1, is ignored.
void CImageQualityCfg::SaveWndParam2Local(int type) {
    const auto found = m_mapStreams.find(type);
    if (found == m_mapStreams.end()) {
        return;
    }
    Rules::SStreamForm form;
    form.videoType = static_cast<int>(QualityData(m_pUi->m_pComboVideoType));
    form.resolution = static_cast<int>(QualityData(m_pUi->m_pComboResolution));
    form.bitrateType = static_cast<int>(QualityData(m_pUi->m_pComboBitrateType));
    form.imageQuality = static_cast<int>(QualityData(m_pUi->m_pComboImageQuality));
    form.bitrateIndex = QualityData(m_pUi->m_pComboVideoBitrate);
    form.customKbps = m_pUi->m_pEditVideoBitrate_Custom->value();
    form.smartCodec = m_pUi->m_pCheckBoxVelo264->isChecked();
    form.frameRate = QualityData(m_pUi->m_pComboFrameRate);
    form.iFrameInterval = m_pUi->m_pEditIFrameInterval->value();
    form.frameType = static_cast<int>(QualityData(m_pUi->m_pComboFrameType));
    form.videoEncoding = static_cast<int>(QualityData(m_pUi->m_pComboVideoEncType));
    form.complexity = static_cast<int>(QualityData(m_pUi->m_pComboVideoEncComplexity));
    form.audioEncoding = static_cast<int>(QualityData(m_pUi->m_pComboAudioEncType));
    form.audioRate = static_cast<int>(QualityData(m_pUi->m_pcomboBox_AudioEncRate));
    form.svc = m_pUi->m_pChkEnableSVC->isChecked();
    form.eventEnabled = m_pUi->m_pChkEnableEventParam->isChecked();

    Rules::SStoreScope scope;
    scope.smartCodec = SmartCodecShown();
    scope.audioRate = !m_pUi->m_pcomboBox_AudioEncRate->isHidden();
    scope.eventBit = m_pDevConfigUnify != nullptr && Rules::EventParamOffered(type, m_pDevConfigUnify->GetDeviceType());
    // The frame type list holds the record's B/P frame field; a value it
    // has no entry for stays as the device sent it.
    scope.frameType = m_pUi->m_pComboFrameType->currentIndex() >= 0;
    scope.customMin = m_pUi->m_pEditVideoBitrate_Custom->minimum();
    scope.customMax = m_pUi->m_pEditVideoBitrate_Custom->maximum();
    Rules::Store(form, scope, *found->second);

    // Edits a copy of the current record, so the fields the page has no widget for keep their
    // values when it is put back.
    NET_DVR_AUDIO_INPUT_PARAM input = m_audio.Input();
    input.byAudioInputType = static_cast<BYTE>(QualityData(m_pUi->m_pComboAudioInputType));
    input.byVolume = static_cast<BYTE>(m_pUi->m_pSliderAudioInputVolume->value());
    input.byEnableNoiseFilter = static_cast<BYTE>(QualityData(m_pUi->m_pComboNoiseFilter));
    m_audio.PutInput(input);
    if (!m_pUi->sliderVolumnOut->isHidden()) {
        NET_DVR_AUDIOOUT_VOLUME output = m_audio.Output();
        output.byAudioOutVolume = static_cast<BYTE>(m_pUi->sliderVolumnOut->value());
        m_audio.PutOutput(output);
    }
}

void CImageQualityCfg::OnBitrateTypeChanged(int index) {
    const uint32_t data = QualityDataAt(m_pUi->m_pComboBitrateType, index);
    // The index is tested as well because a cleared list reads as 0, which is also the data of
    // "Variable"; without the test, clearing the list would relabel the row and enable the quality
    // list.
    if (index >= 0 && data == 1) {
        m_pUi->m_pLaVideoBitrate->setText(tr("Bitrate:"));
        m_pUi->m_pComboImageQuality->setEnabled(false);
    } else if (index >= 0 && data == 0) {
        m_pUi->m_pLaVideoBitrate->setText(tr("Max Bitrate:"));
        m_pUi->m_pComboImageQuality->setEnabled(true);
    }
    // Placed after the branches so that it wins over them: the transcode stream keeps image
    // quality disabled even with a variable bitrate.
    if (m_iCurrentStreamType == Rules::kTranscodeStream) {
        m_pUi->m_pComboImageQuality->setEnabled(false);
    }
}

// Takes the rate either from the spin box or from the fixed entry's index, converted to its value,
// and refreshes the daily record size. The rows are arranged again because the custom field has
// just appeared or gone.
void CImageQualityCfg::OnVideoBitrateChanged(int index) {
    const bool custom = index >= 0 && QualityDataAt(m_pUi->m_pComboVideoBitrate, index) == Rules::kCustomBitrate;
    QualityShow({m_pUi->m_pEditVideoBitrate_Custom, m_pUi->m_pLaVideoBitrateUnit}, custom);
    const int kbps =
        custom ? m_pUi->m_pEditVideoBitrate_Custom->value()
               : StreamEncodeText::GetBitrateValueByIndex(static_cast<int>(QualityData(m_pUi->m_pComboVideoBitrate)));
    CalRecordSizePerDay(kbps);
    ArrangeVideoParamLayout();
    ArrangeAudioParamLayout();
}

void CImageQualityCfg::OnCustomVideoBitrateChanged(const QString& text) {
    bool ok = false;
    const int kbps = text.toInt(&ok, 10);
    // Text that is not a whole number, for example an emptied field during typing, counts as 0.
    CalRecordSizePerDay(ok ? kbps : 0);
}

void CImageQualityCfg::CalRecordSizePerDay(int kbps) {
    m_pUi->m_pLaFileSizePerDay->setText(StreamEncodeText::RecordSizePerDayText(kbps));
}

// Remembers the chosen frame rate and bitrate, lets LoadResolutionParam rebuild the lists, then
// looks both up again. A choice the new resolution lacks falls back to the first entry. "Custom"
// is found again, since it is in the rebuilt list too.
void CImageQualityCfg::OnResolutionChanged(int index) {
    const int type = static_cast<int>(QualityData(m_pUi->m_pComboStreamType));
    const int resolution = static_cast<int>(QualityDataAt(m_pUi->m_pComboResolution, index));
    const uint32_t frameRate = QualityData(m_pUi->m_pComboFrameRate);
    const uint32_t bitrate = QualityData(m_pUi->m_pComboVideoBitrate);
    LoadResolutionParam(type, resolution);
    for (const auto& kept :
         {std::make_pair(m_pUi->m_pComboFrameRate, frameRate), std::make_pair(m_pUi->m_pComboVideoBitrate, bitrate)}) {
        QComboBox* combo = kept.first;
        const int at = combo->findData(QVariant(static_cast<uint>(kept.second)), Qt::UserRole, Qt::MatchExactly);
        // An empty list gets -1, no selection.
        combo->setCurrentIndex(at >= 0 ? at : (combo->count() > 0 ? 0 : -1));
    }
}

void CImageQualityCfg::OnVideoEncodeTypeChanged(int index) {
    MainChannel part;
    if (!GetChannelEntryByStreamType(m_iCurrentStreamType, part)) {
        return;
    }
    // Hidden first, then shown again only if the new encoding supports the smart codec.
    QualityShow({m_pUi->m_pLabelVelo264, m_pUi->m_pCheckBoxVelo264}, false);
    const int encoding = static_cast<int>(QualityDataAt(m_pUi->m_pComboVideoEncType, index));
    // The count test comes first because operator[] on a missing key would insert a null pointer,
    // which this line would then dereference.
    const int smartByte = m_mapStreams.count(m_iCurrentStreamType) != 0
                              ? m_mapStreams[m_iCurrentStreamType]->struStreamPara.bySmartCodec
                              : 0;
    const Rules::SSmartCodec smart = Rules::SmartCodecForEncoding(part, encoding, smartByte);
    if (smart.shown) {
        m_pUi->m_pLabelVelo264->setText(smart.label);
        QualityShow({m_pUi->m_pLabelVelo264, m_pUi->m_pCheckBoxVelo264}, true);
        ConnectSmartCodec(smart.checked);
    }
    m_rows.Apply(smart.controls);
    // With no encodings listed the SVC row stays as the capability rules left it.
    if (part.SVCFunEnable.m_bCapable && !part.SVCSupportEncodeType.m_options.empty()) {
        bool listed = false;
        for (const std::string& option : part.SVCSupportEncodeType.m_options) {
            bool ok = false;
            // A text that is no number converts to 0 and would match encoding 0, so ok is tested
            // as well. With options "1" and "10", encoding 10 is listed and encoding 5 is not.
            if (QString::fromStdString(option).toInt(&ok, 10) == encoding && ok) {
                listed = true;
            }
        }
        QualityShow({m_pUi->m_pLaSVC, m_pUi->m_pChkEnableSVC}, listed);
        ArrangeVideoParamLayout();
        ArrangeAudioParamLayout();
    }
}

void CImageQualityCfg::UpdateUIByAbility(int type) {
    MainChannel part;
    if (!GetChannelEntryByStreamType(type, part)) {
        return;
    }
    Rules::SAbilityInputs inputs;
    // Points to a local variable, so the inputs are good for this call only and must not be kept.
    inputs.part = &part;
    inputs.audio = &m_audioEntry;
    inputs.streamType = type;
    inputs.deviceType = m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetDeviceType() : 0;
    inputs.resolutionListEmpty = m_pUi->m_pComboResolution->count() == 0;
    m_rows.Apply(Rules::RowsByAbility(inputs));
    ArrangeVideoParamLayout();
    ArrangeAudioParamLayout();
}

// Asks isHidden and not isVisible: isVisible is also false while the page itself is off screen,
// and SaveWndParam2Local would then take an offered switch for a missing one.
bool CImageQualityCfg::SmartCodecShown() const { return !m_pUi->m_pCheckBoxVelo264->isHidden(); }

void CImageQualityCfg::ShowSmartCodec(const ImageQualityRules::SSmartCodec& smart) {
    if (smart.shown) {
        m_pUi->m_pLabelVelo264->setText(smart.label);
        QualityShow({m_pUi->m_pLabelVelo264, m_pUi->m_pCheckBoxVelo264}, true);
        ConnectSmartCodec(smart.checked);
    } else {
        QualityShow({m_pUi->m_pLabelVelo264, m_pUi->m_pCheckBoxVelo264}, false);
    }
    m_rows.Apply(smart.controls);
}

// Sets the box without running OnVelo264Changed, which could otherwise ask about a reboot when the
// code and not the user moved the switch. The disconnect drops all connections of the box, so any
// other slot tied to it would have to be connected again here; it also keeps repeated calls from
// connecting the slot twice.
void CImageQualityCfg::ConnectSmartCodec(bool checked) {
    disconnect(m_pUi->m_pCheckBoxVelo264, nullptr, nullptr, nullptr);
    m_pUi->m_pCheckBoxVelo264->setChecked(checked);
    connect(m_pUi->m_pCheckBoxVelo264, &QCheckBox::stateChanged, this, &CImageQualityCfg::OnVelo264Changed);
}

// Undoes one click by inverting the present state, so call it once per refused change. Going
// through ConnectSmartCodec keeps the undo from raising the question again.
void CImageQualityCfg::PutSmartCodecBack() { ConnectSmartCodec(!m_pUi->m_pCheckBoxVelo264->isChecked()); }

// Call this and its audio counterpart after showing or hiding rows, so that the grids match what
// is visible.
void CImageQualityCfg::ArrangeVideoParamLayout() {
    m_rows.Arrange(m_pUi->m_pVideoLayout, Rules::VideoGridOrder(), m_vecVideoPairs);
}

void CImageQualityCfg::ArrangeAudioParamLayout() {
    m_rows.Arrange(m_pUi->m_pAudioLayout, Rules::AudioGridOrder(), m_vecAudioPairs);
}

// Shows the rate row for the one encoding that has selectable rates, provided the capability lists
// some, and hides it for the others.
void CImageQualityCfg::OnAudioEncType(int index) {
    const int encoding = static_cast<int>(QualityDataAt(m_pUi->m_pComboAudioEncType, index));
    if (encoding != Rules::kMp2l2AudioEncoding) {
        QualityShow({m_pUi->m_plabelAudioRate, m_pUi->m_pcomboBox_AudioEncRate}, false);
    } else if (const OptElement* rates = Rules::Mp2l2Rates(m_audioEntry, m_iCurrentStreamType)) {
        if (!rates->m_bCapable || rates->m_options.empty()) {
            QualityShow({m_pUi->m_plabelAudioRate, m_pUi->m_pcomboBox_AudioEncRate}, false);
        } else {
            QualityShow({m_pUi->m_plabelAudioRate, m_pUi->m_pcomboBox_AudioEncRate}, true);
            m_pUi->m_pcomboBox_AudioEncRate->clear();
            QualityFill(m_pUi->m_pcomboBox_AudioEncRate, Rules::AudioRateChoices(*rates));
            // The refill has lost the selection, so the rate comes back from the current stream's
            // record.
            QualitySelect(m_pUi->m_pcomboBox_AudioEncRate,
                          m_mapStreams[m_iCurrentStreamType]->struStreamPara.byAudioBitRate);
        }
    }
    ArrangeVideoParamLayout();
    ArrangeAudioParamLayout();
}

void CImageQualityCfg::OnAudioInputVolumeChanged(int value) {
    if (value != -1) {
        m_pUi->m_pLaAudioInputVolume->setText(tr("Volume") + QStringLiteral("(%1)").arg(value));
    }
}

void CImageQualityCfg::OnVolumnOutChanged(int value) {
    if (value != -1) {
        m_pUi->labelVolumnOut->setText(tr("Output Volume") + QStringLiteral("(%1)").arg(value));
    }
}

void CImageQualityCfg::OnSlotCopyChannelParams() {
    StreamCfgCopy picker(this);
    picker.SetTitle(tr("Copy to"));
    // Cleared before the dialog opens, so cancelling leaves no targets and the next Apply writes
    // to this channel alone.
    m_vecCopyTargets.clear();
    picker.AddChannelsToTable(m_vecAnalogChannels, m_vecIPChannels, m_iChannelNo, m_iStartIPChannel);
    if (CModalSeam::ExecDialog(picker) == 1) {
        m_vecCopyTargets = picker.GetSelectedCameraRows();
    }
}

void CImageQualityCfg::OnSloApply() {
    // SaveCompressionCfg sends the records and not the widgets, so the visible stream is stored
    // first. The other streams were stored when the user moved away from them.
    SaveWndParam2Local(m_iCurrentStreamType);
    SaveCompressionCfg();
}

// Writes the video records and then the audio. A failure in one does not stop the other but turns
// the result to false. Returns true when there is nothing to write to, because the channel has no
// capability or there is no hub.
bool CImageQualityCfg::SaveCompressionCfg() {
    if (!m_compressInfo.m_bCapable || m_pDevConfigUnify == nullptr) {
        return true;
    }
    bool saved = true;
    QList<QString> messages;
    std::vector<int> channels = m_vecCopyTargets;
    // The page's own channel goes after the targets: channel 1 with targets 2 and 3 gives 2, 3, 1.
    // It must be in the list, as the copy loop below has no separate send for it.
    channels.push_back(m_iChannelNo);

    // Only what the device gave back goes to it again: a stream whose read
    // failed would carry zeros over the device's settings.
    std::vector<Rules::Condition> conditions;
    std::vector<Rules::Record> records;
    for (const int type : Rules::OfferedStreamTypes(m_videoEntry)) {
        if (m_setReadStreamTypes.count(type) == 0) {
            continue;
        }
        conditions.push_back(Rules::ConditionOf(m_iChannelNo, type));
        records.push_back(*m_mapStreams[type]);
    }
    CRecordBatch<MultiStreamConfig> streams(m_pDevConfigUnify);
    if (!conditions.empty()) {
        // Without targets one send is enough, as the conditions already name this channel, and an
        // error is shown at once. With targets the failures are collected per channel and reported
        // together at the end.
        if (m_vecCopyTargets.empty()) {
            if (!streams.Send(conditions, records)) {
                saved = false;
                m_context.ShowLastErrorOf(this, tr("video parameters"), false);
            }
        } else {
            std::map<int, int> failures;
            for (const int channel : channels) {
                for (Rules::Condition& condition : conditions) {
                    // The same records go to each channel; just the channel number in the
                    // conditions changes between sends.
                    condition.struStreamInfo.dwChannel = static_cast<DWORD>(channel);
                }
                if (!streams.Send(conditions, records)) {
                    const uint64_t last = m_context.LastError();
                    // Keeps the upper 32 bits of the error value: 7 in the upper half is stored as
                    // 7, whatever the lower half holds. It is read straight after the failed send,
                    // before the next send can replace it.
                    failures[channel] = static_cast<int>(last >> 32);
                }
            }
            if (!failures.empty()) {
                saved = false;
                messages.append(
                    m_context.ChannelFailuresText(this, failures, channels, tr("video parameters"), m_iStartIPChannel));
            }
        }
    }

    // The audio input and the output volume the page shows: each written as
    // edited, and only when it was read and differs from the device's.
    const CImageQualityAudio::SSaved audio = m_audio.Save(m_audioEntry, !m_vecCopyTargets.empty(), channels, [this]() {
        m_context.ShowLastErrorOf(this, tr("audio parameters"), false);
    });
    if (audio.failed) {
        saved = false;
    }
    if (!audio.copyFailures.empty()) {
        saved = false;
        messages.append(m_context.ChannelFailuresText(this, audio.copyFailures, channels, tr("audio parameters"),
                                                      m_iStartIPChannel));
    }
    // Copy failures of video and audio share one notice, so the user is told once after everything
    // has been tried.
    if (!messages.isEmpty()) {
        m_context.InformAll(parentWidget(), messages, tr("Error"));
    }
    return saved;
}

// Handles a change of the smart codec box. On a device that needs no reboot for it, the change
// just waits in the widget for the next store. Otherwise the user is asked, the settings are saved
// and the device is rebooted, in that order.
void CImageQualityCfg::OnVelo264Changed(int) {
    const bool checked = m_pUi->m_pCheckBoxVelo264->isChecked();
    if (m_pDevConfigUnify == nullptr || !Rules::SmartCodecNeedsReboot(m_pDevConfigUnify->GetBasicAbility())) {
        return;
    }
    const Rules::SRebootQuestion question = Rules::RebootQuestion(checked, m_videoEntry);
    const int answer = CWarnDlg::RunOver(this, [&question](CWarnDlg& box) {
        return box.CheckMessageInfoByLine(tr("Information"), question.text.trimmed(), question.longestLine);
    });
    // Any answer but 1 counts as a refusal. Nothing has been stored yet, so putting the box back
    // is enough.
    if (answer != 1) {
        PutSmartCodecBack();
        return;
    }
    const auto current = m_mapStreams.find(m_iCurrentStreamType);
    // Noted before the store below overwrites it, so that a failed save can restore it.
    const BYTE before = current != m_mapStreams.end() ? current->second->struStreamPara.bySmartCodec : 0;
    // This stores all the visible settings and not just the switch, and the save that follows
    // sends the other streams, the audio and any chosen copy targets too.
    SaveWndParam2Local(m_iCurrentStreamType);
    // A reboot after a refused save would drop the operator's change and
    // report success: the save has shown its error, the switch goes back.
    if (!SaveCompressionCfg()) {
        if (current != m_mapStreams.end()) {
            // Restores the smart codec byte alone; the other edits stay in the record for a later
            // Apply.
            current->second->struStreamPara.bySmartCodec = before;
        }
        PutSmartCodecBack();
        return;
    }
    // A result of 0 means that the reboot did not start. The settings are already on the device by
    // then, so the switch keeps its new state and the window stays open.
    if (m_pDevConfigUnify->RebootDevice() == 0) {
        m_context.Notify(this, QStringLiteral("Reboot failed"));
        return;
    }
    m_context.Inform(this, tr("Reboot successful."));
    // Reached only after an accepted reboot; the earlier exits leave the window open.
    CloseConfigWindow(m_pDevConfigUnify->GetHandle(), kQualityRebootedReason);
}

}  // namespace YKConfig
