/*
 * Drives the picture controls of the camera settings view: six slider rows, the effect mode list
 * and the Default button, all working on the state in session.picture. The read step fetches the
 * camera's records, the show step decides which rows and modes appear, and ShowVideoEffect puts
 * the camera's levels on the sliders. A slider move is sent to the camera at once through
 * ApplySliderChange, while the release only records the level and logs it. In that state, known
 * tells which values are really the camera's, deviceTook what it last accepted and lastReleased
 * what a refused colour write falls back to. SetEffectChangeConnect(false) unbinds the move
 * handlers while read values are placed, which would otherwise go back to the camera as moves.
 */
#include "StreamConfig/StreamPicturePage.h"

#include <cstring>

#include <QAbstractButton>
#include <QLabel>
#include <QVariant>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CameraPara.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "DeviceConfig/CStreamCfgBusiness.h"
#include "Public/CHandleException.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Slider/CSlider.h"
#include "Public/StreamCfgConvert.h"
#include "StreamConfig/CStreamConfigSession.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "StreamConfig/OpenCCDParamDialog.h"
#include "device/VideoPicAbility.h"

using Picture = StreamPictureRules;
using ModeDefaults = CStreamConfigSession::SPicture::SModeDefaults;

namespace {

// A PC recorder's cameras have no image parameters of their own.
constexpr int kPcRecorderType = 2301;

void SetPictureRowVisible(const StreamPicturePage::Row& row, bool visible) {
    row.label->setVisible(visible);
    row.slider->setVisible(visible);
    row.decrease->setVisible(visible);
    row.enlarge->setVisible(visible);
}

// The defaults of a mode as the device gave them and as the sliders show
// them; false when the device gave none.
bool RequestModeDefaults(const CStreamConfigSession& session, int mode, ModeDefaults& defaults) {
    NET_DVR_DEFAULT_VIDEO_COND condition{};
    condition.dwSize = sizeof(condition);
    condition.dwChannel = static_cast<DWORD>(session.channel);
    condition.dwVideoMode = static_cast<DWORD>(mode);
    NET_DVR_VIDEO_EFFECT effect{};
    DWORD status = 0;
    // The call can succeed while the status for the channel reports an error, so both must be
    // zero. The caller's defaults are written only after this check and stay untouched on a
    // failure.
    if (Kelo7310::CStreamCfgBusiness().GetDefaultVideoEffect(session.login, 1, &condition, &effect, &status) != 0 ||
        status != 0) {
        return false;
    }
    // The values stand in item order, brightness first and noise reduction last, because the
    // arrays of this page are indexed by item.
    defaults.device = {effect.dwBrightValue, effect.dwContrastValue, effect.dwSaturationValue,
                       effect.dwHueValue,    effect.dwSharpness,     effect.dwDenoising};
    defaults.shown = Picture::SliderValues(defaults.device);
    return true;
}

// A mode's defaults from the cache or, not cached, from the device; null
// when it gave none. Only an answer is kept: a refused request is asked
// again on the next use rather than standing for the mode's defaults.
const ModeDefaults* ModeDefaultsOf(CStreamConfigSession& session, int mode) {
    auto cached = session.picture.modeDefaults.find(mode);
    if (cached != session.picture.modeDefaults.end()) {
        return &cached->second;
    }
    ModeDefaults defaults;
    if (!RequestModeDefaults(session, mode, defaults)) {
        return nullptr;
    }
    // The returned pointer leads to the entry in the session's cache, not to the local, so it is
    // still good after this function returns.
    return &(session.picture.modeDefaults[mode] = defaults);
}

// The device's own defaults into the effect record's values, those of
// `which` alone: a value the camera refused stays as the record held it.
void PutOnRecord(NET_DVR_VIDEO_INPUT_EFFECT& record, const std::array<unsigned int, Picture::kItemCount>& device,
                 const Picture::Known& which) {
    // The table maps an item index to its field of the record, so its order must match the item
    // order of the device array and of the flags.
    DWORD* const fields[Picture::kItemCount] = {&record.dwBrightValue,     &record.dwContrastValue,
                                                &record.dwSaturationValue, &record.dwHueValue,
                                                &record.dwSharpness,       &record.dwDenoising};
    for (size_t item = 0; item < which.size(); ++item) {
        if (which[item]) {
            *fields[item] = device[item];
        }
    }
}

// Replaces all six values and leaves the record's other fields, the effect mode among them, as
// they were.
void PutOnRecord(NET_DVR_VIDEO_INPUT_EFFECT& record, const ModeDefaults& defaults) {
    Picture::Known all{};
    all.fill(true);
    PutOnRecord(record, defaults.device, all);
}

}  // namespace

// The session's videoPicAbility and cameraPara must already be set here, since
// SetVideoEffectControlVisiable dereferences both. Widgets are used without a null check, except
// the preview.
StreamPicturePage::StreamPicturePage(CStreamConfigSession& session, const Widgets& widgets, QObject* parent)
    : QObject(parent), m_w(widgets), m_session(session) {
    SetVideoEffectModeVisiable(false);
    SetVideoEffectControlVisiable(0);
    InitVideoEffectModeCmb();
    // Only the colour rows have a fixed range. Sharpness and noise reduction get theirs from the
    // device's ability in ShowStreamInfo_Picture.
    for (int item = 0; item < Picture::kColourCount; ++item) {
        CSlider* slider = m_w.rows[static_cast<size_t>(item)].slider;
        slider->setRange(1, Kelo7310::kPictureLevelCount);
        slider->SetShowToolTip(true);
    }
    // Bound after the ranges are set: setRange can move a slider that lies outside the new range,
    // and that would already count as a user's move.
    SetEffectChangeConnect(true);
    for (const Row& row : m_w.rows) {
        connect(row.slider, &CSlider::SignalSliderChangedReleased, this, &StreamPicturePage::OnSliderChangedReleased);
    }
    // Until a read gives real levels, a refused colour write falls back to the middle.
    m_session.picture.lastReleased.fill(Picture::kMiddleLevel);

    // Both steps capture this, so they must not run once the page is destroyed.
    m_steps.read = [this] { GetStreamConfig_Picture(); };
    m_steps.show = [this] { ShowStreamInfo_Picture(); };
}

// Gives null for an index outside the six items, so a caller has to check the result.
CSlider* StreamPicturePage::PictureSlider(int item) const {
    if (item < 0 || item >= Picture::kItemCount) {
        return nullptr;
    }
    return m_w.rows[static_cast<size_t>(item)].slider;
}

// With no message manager the text is dropped silently; a caller cannot tell whether the user saw
// it.
void StreamPicturePage::Notice(const QString& text) const {
    if (CBusinessInterfaceMgr* notices = CStreamConfigSession::Messages()) {
        notices->ShowInfoAtRightBottomANDAddEvent(text, m_w.window);
    }
}

// Places the first count values only: a count of 4 leaves sharpness and noise reduction where they
// are. While the move handlers are bound, each slider that really changes also triggers a write to
// the camera.
void StreamPicturePage::PutOnSliders(const std::array<int, 6>& values, int count) {
    for (int item = 0; item < count && item < Picture::kItemCount; ++item) {
        m_w.rows[static_cast<size_t>(item)].slider->setValue(values[static_cast<size_t>(item)]);
    }
}

void StreamPicturePage::SetVideoEffectModeVisiable(bool visible) {
    m_w.m_pVideoEffectModeLabel->setVisible(visible);
    m_w.m_pVideoEffectModeCmb->setVisible(visible);
}

void StreamPicturePage::InitVideoEffectModeCmb() {
    m_w.m_pVideoEffectModeCmb->clear();
    for (const Picture::ModeItem& item : Picture::FixedModeItems()) {
        m_w.m_pVideoEffectModeCmb->addItem(item.text, item.mode);
    }
}

// Binds or unbinds the handlers that send moves. The release signal is connected separately and
// stays bound throughout, so logging does not depend on this switch.
void StreamPicturePage::SetEffectChangeConnect(bool bind) {
    using Slot = void (StreamPicturePage::*)(int);
    // Indexed by item like the rows; a swapped pair would write one slider's level into another
    // value.
    const Slot handlers[Picture::kItemCount] = {
        &StreamPicturePage::OnSliderBrightnessValueChanged, &StreamPicturePage::OnSliderContrastValueChanged,
        &StreamPicturePage::OnSliderSaturationValueChanged, &StreamPicturePage::OnSliderHueValueChanged,
        &StreamPicturePage::OnSliderSharonessValueChanged,  &StreamPicturePage::OnSliderNoiseValueChanged};
    for (int item = 0; item < Picture::kItemCount; ++item) {
        CSlider* slider = m_w.rows[static_cast<size_t>(item)].slider;
        if (bind) {
            // Unique: binding twice must not send a change twice.
            connect(slider, &QSlider::valueChanged, this, handlers[item], Qt::UniqueConnection);
        } else {
            disconnect(slider, &QSlider::valueChanged, this, handlers[item]);
        }
    }
}

// Shows the rows that belong to a mode, as worked out from the mode, the device's abilities and
// the channel.
void StreamPicturePage::SetVideoEffectControlVisiable(int mode) {
    const Picture::ModeRows rows = Picture::RowsOfMode(mode, Picture::IsSixValueDevice(*m_session.videoPicAbility),
                                                       *m_session.cameraPara, m_session.channel);
    // Without touch the rules have no say on this mode, and rows and Default button keep their
    // present visibility.
    if (!rows.touch) {
        return;
    }
    for (int item = 0; item < Picture::kItemCount; ++item) {
        SetPictureRowVisible(m_w.rows[static_cast<size_t>(item)], rows.shown[static_cast<size_t>(item)]);
    }
    m_w.m_pbtnPictureDefault->setVisible(rows.defaultButton);
}

// Fetches the records into the session without touching the sliders. Without a login it returns
// early and leaves the session's earlier records standing.
void StreamPicturePage::GetStreamConfig_Picture() {
    if (m_session.GetUserID(m_session.stream) < 0) {
        return;
    }
    Kelo7310::CStreamCfgBusiness business;
    std::memset(&m_session.picture.cameraParam, 0, sizeof(m_session.picture.cameraParam));
    // The dialog reads the record afresh; this copy only shows what the
    // camera held when the page was read.
    business.GetCCDParameters(m_session.login, m_session.channel, &m_session.picture.cameraParam);
    if (m_session.Ability().IsSupportVideoEffectModeSettings(m_session.DeviceType())) {
        // Read into a local first, so the session's record is replaced only by a complete answer.
        // inputEffectRead keeps the outcome, and both the mode list and the write in
        // OnVideoEffectModeChange depend on it.
        NET_DVR_VIDEO_INPUT_EFFECT read{};
        m_session.picture.inputEffectRead =
            business.GetVideoInputEffect(m_session.login, m_session.channel, &read) == 0;
        if (m_session.picture.inputEffectRead) {
            m_session.picture.inputEffect = read;
        } else {
            // A mode change would write this record back: without the
            // device's own values it must not.
            std::memset(&m_session.picture.inputEffect, 0, sizeof(m_session.picture.inputEffect));
            Notice(Picture::GetFailedText());
        }
    }
    if (m_session.DeviceType() == kPcRecorderType) {
        m_w.m_pBtnCCDParam->hide();
    }
}

void StreamPicturePage::ShowStreamInfo_Picture() {
    const Picture::AbilityRows ability = Picture::RowsOfAbility(*m_session.videoPicAbility);
    // Colour rows are only ever switched on here; hiding them is left to
    // SetVideoEffectControlVisiable at the end. Sharpness and noise reduction below follow the
    // ability in both directions.
    if (ability.touchColours) {
        for (int item = 0; item < Picture::kColourCount; ++item) {
            if (ability.rows[static_cast<size_t>(item)].shown) {
                m_w.rows[static_cast<size_t>(item)].label->show();
                m_w.rows[static_cast<size_t>(item)].slider->show();
            }
        }
    }
    for (int item = Picture::Sharpness; item < Picture::kItemCount; ++item) {
        const Picture::Row& row = ability.rows[static_cast<size_t>(item)];
        const Row& shown = m_w.rows[static_cast<size_t>(item)];
        SetPictureRowVisible(shown, row.shown);
        if (row.shown) {
            // The new range can shift the slider: one standing at 0 jumps to 1 when the minimum
            // becomes 1. Blocking its signals keeps that jump from being sent to the camera.
            const QSignalBlocker quiet(shown.slider);
            shown.slider->setRange(row.min, row.max);
            shown.slider->SetShowToolTip(true);
        }
    }

    const bool modes = m_session.Ability().IsSupportVideoEffectModeSettings(m_session.DeviceType());
    SetVideoEffectModeVisiable(modes);
    // A device without effect modes is treated as being in custom mode when the rows are chosen
    // below.
    int mode = Picture::kCustomMode;
    if (modes) {
        CComboBox* selector = m_w.m_pVideoEffectModeCmb;
        // Clearing, refilling and selecting all change the current index, which must not pass for
        // the user's choice of a mode.
        const QSignalBlocker quiet(selector);
        // A device that reports its own abilities gets the modes it lists; any other gets the
        // fixed list, refilled when the combo holds a different number of entries.
        if (m_session.videoPicAbility->m_bCapable) {
            selector->clear();
            for (const Picture::ModeItem& item : Picture::ModeItems(*m_session.videoPicAbility)) {
                selector->addItem(item.text, item.mode);
            }
        } else if (selector->count() != static_cast<int>(Picture::FixedModeItems().size())) {
            InitVideoEffectModeCmb();
        }
        mode = m_session.picture.inputEffect.wEffectMode;
        // findData gives -1 for a mode the list lacks, which leaves the combo with nothing
        // selected.
        selector->setCurrentIndex(selector->findData(mode));
        // Without the effect record there is nothing to write a mode change back with, so the list
        // is locked.
        selector->setEnabled(m_session.picture.inputEffectRead);
    }
    // Comes last because the mode has the final word over the row visibility set from the
    // abilities above.
    SetVideoEffectControlVisiable(mode);
}

void StreamPicturePage::SetColoursRead(bool read) { SetKnown(Picture::Brightness, Picture::kColourCount, read); }

void StreamPicturePage::SetSharpNoiseKnown(bool known) { SetKnown(Picture::Sharpness, Picture::kItemCount, known); }

// Works on the half-open range from first to end. The flag and the enabled state of the row change
// together, so a user cannot drag a slider whose value is not known.
void StreamPicturePage::SetKnown(int first, int end, bool known) {
    for (int item = first; item < end && item < Picture::kItemCount; ++item) {
        m_session.picture.known[static_cast<size_t>(item)] = known;
    }
    SetRowsEnabled(first, end, known);
}

Picture::Values StreamPicturePage::SliderPositions() const {
    Picture::Values positions{};
    for (size_t item = 0; item < positions.size(); ++item) {
        positions[item] = m_w.rows[item].slider->value();
    }
    return positions;
}

void StreamPicturePage::SetRowsEnabled(int first, int end, bool enabled) {
    for (int item = first; item < end && item < Picture::kItemCount; ++item) {
        const Row& row = m_w.rows[static_cast<size_t>(item)];
        row.slider->setEnabled(enabled);
        row.decrease->setEnabled(enabled);
        row.enlarge->setEnabled(enabled);
    }
}

// Reads the colours and places them on the sliders, then makes them the baseline for later moves
// and releases. The session's effect record must have been read before, since a six-value device
// takes its levels from it.
void StreamPicturePage::ShowVideoEffect() {
    for (int item = 0; item < Picture::kColourCount; ++item) {
        m_session.picture.color[static_cast<size_t>(item)] = 0;
    }
    // Cleared before anything can fail, so that an early return leaves no stale colour marked as
    // known.
    for (int item = 0; item < Picture::kColourCount; ++item) {
        m_session.picture.known[static_cast<size_t>(item)] = false;
    }
    // The stream data itself is not needed; the call only finds out whether the handle can still
    // be used, and an exception ends the refresh quietly.
    try {
        if (m_session.stream.Empty()) {
            return;
        }
        (void)m_session.stream->GetStreamData();
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    Kelo7310::_tagPictureColor colors{};
    const bool read =
        Kelo7310::CStreamCfgBusiness().GetVideoPictureParameters(m_session.login, m_session.channel, &colors) == 0;
    if (read) {
        m_session.picture.color[Picture::Brightness] = static_cast<int>(colors.dwBrightness);
        m_session.picture.color[Picture::Contrast] = static_cast<int>(colors.dwContrast);
        m_session.picture.color[Picture::Saturation] = static_cast<int>(colors.dwSaturation);
        m_session.picture.color[Picture::Hue] = static_cast<int>(colors.dwHue);
    } else {
        Notice(Picture::ColoursReadFailedText());
    }
    SetColoursRead(read);
    // The handlers stay unbound until the sliders and the baseline agree, so that values just read
    // are not written back one by one.
    SetEffectChangeConnect(false);
    // Counts the rows to be placed: the four colours by default, all six when the effect record
    // supplies the values.
    int shown = Picture::kColourCount;
    std::array<int, 6> values = m_session.picture.color;
    // Without the effect record (a type without effect modes never reads
    // it) the colours are the colour read's, and sharpness and noise
    // reduction wait for a value of theirs; the record's zeros would put
    // every slider at its bottom and a move would send from there.
    if (Picture::IsSixValueDevice(*m_session.videoPicAbility) && m_session.picture.inputEffectRead) {
        const NET_DVR_VIDEO_INPUT_EFFECT& record = m_session.picture.inputEffect;
        // The record holds the device's own values, which have to be turned into slider levels
        // first.
        values = Picture::SliderValues({record.dwBrightValue, record.dwContrastValue, record.dwSaturationValue,
                                        record.dwHueValue, record.dwSharpness, record.dwDenoising});
        shown = Picture::kItemCount;
        SetSharpNoiseKnown(true);
    } else {
        // Each keeps what it was: a Default may have given one and not the
        // other.
        for (int item = Picture::Sharpness; item < Picture::kItemCount; ++item) {
            // Handing the flag back leaves known unchanged but brings the row's enabled state in
            // line with it.
            SetKnown(item, item + 1, m_session.picture.known[static_cast<size_t>(item)]);
        }
    }
    PutOnSliders(values, shown);
    // With a level of 7 read, both entries become 7: releasing the slider at 7 logs nothing, and a
    // colour write refused later returns to 7. Rows that were not placed keep their old baseline.
    for (int item = 0; item < shown; ++item) {
        m_session.picture.lastReleased[static_cast<size_t>(item)] = values[static_cast<size_t>(item)];
        m_session.picture.deviceTook[static_cast<size_t>(item)] = values[static_cast<size_t>(item)];
    }
    SetEffectChangeConnect(true);
}

void StreamPicturePage::OnSliderBrightnessValueChanged(int value) { ApplySliderChange(Picture::Brightness, value); }
void StreamPicturePage::OnSliderContrastValueChanged(int value) { ApplySliderChange(Picture::Contrast, value); }
void StreamPicturePage::OnSliderSaturationValueChanged(int value) { ApplySliderChange(Picture::Saturation, value); }
void StreamPicturePage::OnSliderHueValueChanged(int value) { ApplySliderChange(Picture::Hue, value); }
void StreamPicturePage::OnSliderSharonessValueChanged(int value) { ApplySliderChange(Picture::Sharpness, value); }
void StreamPicturePage::OnSliderNoiseValueChanged(int value) { ApplySliderChange(Picture::Noise, value); }

// Common end of the six move handlers. It runs for each step of a drag, not just for the final
// position.
void StreamPicturePage::ApplySliderChange(int item, int value) {
    // Moves are sent only while the preview runs. The slider still moves, but deviceTook stays
    // behind, so the release is not logged either.
    if (m_w.preview == nullptr || !m_w.preview->IsPreviewing()) {
        return;
    }
    // The colours may have to go out together, so moving one of them can depend on the others
    // being known as well.
    if (!Picture::MoveWritable(*m_session.videoPicAbility, item, m_session.picture.known)) {
        return;
    }
    // Stored before the write because WriteSingle and WriteColours take their levels from this
    // array, not from an argument.
    m_session.picture.color[static_cast<size_t>(item)] = value;
    if (Picture::IsSingleValueWrite(*m_session.videoPicAbility, item)) {
        SetSingleCameraEffect(m_session.login, m_session.channel, item);
    } else {
        SetCameraEffect(m_session.login, m_session.channel);
    }
}

// Sends one value, taken from picture.color, and gives no notice on failure, so a caller that
// writes several can report once. deviceTook moves on only when the camera accepted.
bool StreamPicturePage::WriteSingle(int loginHandle, int channel, int type) {
    NET_DVR_VIDEOPARA_V40 param{};
    param.dwChannel = static_cast<DWORD>(channel);
    param.dwVideoParamType = static_cast<DWORD>(type);
    param.dwVideoParamValue = static_cast<DWORD>(Picture::SingleValue(type, m_session.picture.color));
    if (Kelo7310::CStreamCfgBusiness().SetSingleVideoEffect(loginHandle, channel, &param) != 0) {
        return false;
    }
    // The type doubles as an index into the six entries, hence the range check.
    if (type >= 0 && type < Picture::kItemCount) {
        m_session.picture.deviceTook[static_cast<size_t>(type)] = m_session.picture.color[static_cast<size_t>(type)];
    }
    return true;
}

// Sends all four colours in one request even if just one changed, so the other three entries of
// picture.color must hold real levels. Like WriteSingle, it leaves the notice to the caller.
bool StreamPicturePage::WriteColours(int loginHandle, int channel) {
    Kelo7310::_tagPictureColor colors{};
    colors.dwBrightness = static_cast<uint32_t>(m_session.picture.color[Picture::Brightness]);
    colors.dwContrast = static_cast<uint32_t>(m_session.picture.color[Picture::Contrast]);
    colors.dwSaturation = static_cast<uint32_t>(m_session.picture.color[Picture::Saturation]);
    colors.dwHue = static_cast<uint32_t>(m_session.picture.color[Picture::Hue]);
    if (Kelo7310::CStreamCfgBusiness().SetVideoPictureParameters(loginHandle, channel, &colors) != 0) {
        return false;
    }
    for (int item = 0; item < Picture::kColourCount; ++item) {
        m_session.picture.deviceTook[static_cast<size_t>(item)] = m_session.picture.color[static_cast<size_t>(item)];
    }
    return true;
}

// Adds the notice to WriteSingle. After a refusal deviceTook still has the old level, which is how
// the release handler knows not to log the move.
bool StreamPicturePage::SetSingleCameraEffect(int loginHandle, int channel, int type) {
    if (!WriteSingle(loginHandle, channel, type)) {
        Notice(Picture::SetFailedText());
        return false;
    }
    return true;
}

// Writes the colours and undoes them on refusal. With brightness released at 10 and then moved
// straight to 14, a refused write puts both picture.color and the slider back to 10.
bool StreamPicturePage::SetCameraEffect(int loginHandle, int channel) {
    if (WriteColours(loginHandle, channel)) {
        return true;
    }
    for (int item = 0; item < Picture::kColourCount; ++item) {
        m_session.picture.color[static_cast<size_t>(item)] = m_session.picture.lastReleased[static_cast<size_t>(item)];
    }
    // Unbound so that the rollback does not itself send another write, which could be refused in
    // turn.
    SetEffectChangeConnect(false);
    PutOnSliders(m_session.picture.color, Picture::kColourCount);
    SetEffectChangeConnect(true);
    Notice(Picture::SetFailedText());
    return false;
}

// Logs a finished change once, however many steps the drag had. From a last release at 10, letting
// go at 12 is logged if deviceTook is 12 and ignored if it is still 10.
void StreamPicturePage::OnSliderChangedReleased(int value) {
    int item = -1;
    for (int candidate = 0; candidate < Picture::kItemCount; ++candidate) {
        // The row is found through sender(), so this works only as a slot called by a slider's
        // signal; called directly, it finds no row and returns.
        if (sender() == m_w.rows[static_cast<size_t>(candidate)].slider) {
            item = candidate;
        }
    }
    if (item < 0 || value == m_session.picture.lastReleased[static_cast<size_t>(item)]) {
        return;
    }
    // A value the device did not take (preview stopped, write refused) is
    // no change of the camera.
    if (m_session.picture.deviceTook[static_cast<size_t>(item)] != value) {
        return;
    }
    m_session.picture.lastReleased[static_cast<size_t>(item)] = value;
    m_session.SaveStreamConfigOperLog(m_session.stream, Kelo7310::tagOperationLog::StreamPictureQuality,
                                      Picture::ReleaseLogText(item));
}

// Applies a chosen mode: rows first, then the values that go with the mode, and last the record to
// the camera. The order matters because the record sent at the end must already carry the mode and
// its defaults.
void StreamPicturePage::OnVideoEffectModeChange(int index) {
    if (m_session.GetUserID(m_session.stream) < 0) {
        return;
    }
    const int mode = m_w.m_pVideoEffectModeCmb->itemData(index).toInt();
    SetVideoEffectControlVisiable(mode);
    m_w.window->update();
    // The record carries the mode to the camera, while picture.mode tells the Default button whose
    // defaults to restore.
    m_session.picture.inputEffect.wEffectMode = static_cast<WORD>(mode);
    m_session.picture.mode = mode;
    if (Picture::IsSixValueDevice(*m_session.videoPicAbility)) {
        // A mode the camera gave no defaults for keeps the sliders and the
        // record as they were: zeros in their place would show and send
        // values it never had.
        if (const ModeDefaults* defaults = ModeDefaultsOf(m_session, mode)) {
            // Cached or just read, the record gets the device's own values:
            // the ranks on the sliders are coarser than what it gave.
            PutOnRecord(m_session.picture.inputEffect, *defaults);
            // The whole record is sent below, so the sliders must not send their values separately
            // as well.
            SetEffectChangeConnect(false);
            PutOnSliders(defaults->shown, Picture::kItemCount);
            SetEffectChangeConnect(true);
        } else {
            Notice(Picture::ModeDefaultsReadFailedText());
        }
    } else if (mode == Picture::kCustomMode) {
        // Other devices have no defaults to load for a mode; in custom mode the sliders show the
        // colours read afresh from the camera.
        ShowVideoEffect();
    }
    // The write replaces the whole record, so it is allowed only when its remaining fields came
    // from the camera.
    if (m_session.picture.inputEffectRead) {
        Kelo7310::CStreamCfgBusiness().SetVideoInputEffect(m_session.login, m_session.channel,
                                                           &m_session.picture.inputEffect);
    }
}

// Restores defaults in one of two ways: a six-value device gets those of the current mode, any
// other gets its four colours set to the middle level. Like a slider move, it needs a running
// preview.
void StreamPicturePage::OnBtnPictureDefault() {
    if (m_w.preview == nullptr || !m_w.preview->IsPreviewing()) {
        return;
    }
    if (Picture::IsSixValueDevice(*m_session.videoPicAbility)) {
        const ModeDefaults* found = ModeDefaultsOf(m_session, m_session.picture.mode);
        if (found == nullptr) {
            Notice(Picture::ModeDefaultsReadFailedText());
            return;
        }
        // Copied so that the restore does not depend on a pointer into the session state it is
        // about to change.
        const ModeDefaults defaults = *found;
        RestoreSixValueDefaults(defaults.device, defaults.shown);
        return;
    }
    for (int item = 0; item < Picture::kColourCount; ++item) {
        m_session.picture.color[static_cast<size_t>(item)] = Picture::kMiddleLevel;
    }
    // On a refusal SetCameraEffect has already rolled the levels and sliders back and shown the
    // notice, so nothing is left to do.
    if (SetCameraEffect(m_session.login, m_session.channel)) {
        // All four colours are known now, whether or not they could be read.
        SetColoursRead(true);
        PutOnSliders(m_session.picture.color, Picture::kColourCount);
    }
}

// Writes the defaults that need writing and then settles each item by its own outcome, so a camera
// may accept some and refuse others. device holds the camera's exact values for the record, shown
// the same defaults as slider levels.
void StreamPicturePage::RestoreSixValueDefaults(const std::array<unsigned int, Picture::kItemCount>& device,
                                                const Picture::Values& shown) {
    // Saved before anything is overwritten, because a refused item has to return to its old
    // position, level and known state.
    const Picture::Values before = SliderPositions();
    const Picture::Values colourBefore = m_session.picture.color;
    const Picture::Known knownBefore = m_session.picture.known;
    // A value not known before goes out even where its slider already
    // stood at its default: that place was none of the camera's.
    const Picture::Known writes = Picture::DefaultWrites(knownBefore, before, shown);
    // An item that needs no write counts as taken from the start, so only an attempted write can
    // end up refused.
    Picture::Known took{};
    for (size_t item = 0; item < took.size(); ++item) {
        took[item] = !writes[item];
    }
    // Must precede the writes, which send what picture.color holds.
    m_session.picture.color = shown;
    // Brightness answers for all four colours here: either each goes out on its own or they share
    // one request.
    const bool coloursAlone = Picture::IsSingleValueWrite(*m_session.videoPicAbility, Picture::Brightness);
    bool anyColour = false;
    for (int item = 0; item < Picture::kColourCount; ++item) {
        anyColour = anyColour || writes[static_cast<size_t>(item)];
    }
    // The shared request carries all four colours, so its success settles all of them, including
    // those that needed no write.
    if (!coloursAlone && anyColour && WriteColours(m_session.login, m_session.channel)) {
        for (int item = 0; item < Picture::kColourCount; ++item) {
            took[static_cast<size_t>(item)] = true;
        }
    }
    // Starts at 0 when the colours go singly and covers all six items; otherwise it starts at 4
    // and handles just sharpness and noise reduction.
    for (int item = coloursAlone ? 0 : Picture::kColourCount; item < Picture::kItemCount; ++item) {
        if (writes[static_cast<size_t>(item)] && WriteSingle(m_session.login, m_session.channel, item)) {
            took[static_cast<size_t>(item)] = true;
        }
    }

    // Changes the session's copy only. Keeping it in step matters because the next mode change
    // sends this record whole.
    PutOnRecord(m_session.picture.inputEffect, device, took);
    Picture::Values positions = shown;
    bool refused = false;
    // If sharpness stood at 5, has the default 9 and is refused, its slider and level go back to 5
    // while the accepted items keep their defaults.
    for (size_t item = 0; item < took.size(); ++item) {
        if (!took[item]) {
            refused = true;
            positions[item] = before[item];
            m_session.picture.color[item] = colourBefore[item];
        }
        // An accepted write makes a value known even if it could not be read before. A refused one
        // stays as it was, so a row that was locked remains locked.
        SetKnown(static_cast<int>(item), static_cast<int>(item) + 1, took[item] || knownBefore[item]);
    }
    // The camera has already been sent these values, so placing them must not send them again.
    SetEffectChangeConnect(false);
    PutOnSliders(positions, Picture::kItemCount);
    SetEffectChangeConnect(true);
    // One press, one notice: each refusal tells the same.
    if (refused) {
        Notice(Picture::SetFailedText());
    }
}

void StreamPicturePage::OnBtnCCDParamClick() {
    if (m_session.GetUserID(m_session.stream) < 0) {
        return;
    }
    SCCDParamOpening opening;
    opening.login = m_session.login;
    opening.channel = m_session.channel;
    opening.deviceName = m_session.deviceName;
    // The dialog gets a plain pointer, and the session keeps ownership; the capability must
    // therefore stay alive while the dialog uses it.
    opening.capability = m_session.cameraPara.get();
    opening.capabilityError = &m_session.cameraParaError;
    opening.advancedButton = m_w.m_pBtnCCDParam;
    // A true result leads to a fresh read, which also resets the baseline for moves and releases;
    // otherwise the sliders stay as they are.
    if (OpenCCDParamDialog(*m_w.window, opening)) {
        ShowVideoEffect();
    }
}
