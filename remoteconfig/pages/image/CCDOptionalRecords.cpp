/*
 * Gives the camera's optional records one common path for binding, reading and sending, although
 * each has its own slot and structure type. With maps a record to its slot and its working copy in
 * the shared page state, and the other methods hand it a small generic function to run on that
 * pair. Bind comes first, then Load fills the working copy, the page edits it, and Save sends it
 * back through the same slot.
 */
#include "image/CCDOptionalRecords.h"

namespace YKConfig {

// The callable must accept every slot and structure type, hence the auto parameters of the
// callers. A value outside the enumeration matches no case and the callable does not run, so
// callers set their result beforehand.
template <class Use>
void CCDOptionalRecords::With(ERecord record, Use&& use) {
    switch (record) {
        case kLowLight:
            use(m_state.m_lowLightSlot, m_state.m_struLowLight);
            break;
        case kFocus:
            use(m_state.m_focusModeSlot, m_state.m_struFocusMode);
            break;
        case kInfrared:
            use(m_state.m_infraredSlot, m_state.m_struInfrared);
            break;
        case kAeMode:
            use(m_state.m_aeModeSlot, m_state.m_struAeMode);
            break;
        case kParkAction:
            use(m_state.m_parkActionSlot, m_state.m_struParkAction);
            break;
        case kMotionTrack:
            use(m_state.m_motionTrackSlot, m_state.m_struMotionTrack);
            break;
    }
}

void CCDOptionalRecords::Bind(CDevConfigUnify* hub) {
    // A new record has to be added to this list as well as to the switches, or its slot stays
    // unbound.
    for (const ERecord record : {kLowLight, kFocus, kInfrared, kAeMode, kParkAction, kMotionTrack}) {
        With(record, [hub](auto& slot, auto&) { slot.Bind(hub); });
    }
}

bool CCDOptionalRecords::Announced(ERecord record) const {
    const CameraParaChannelEntry& ability = m_state.m_channelAbility;
    switch (record) {
        case kLowLight:
            return ability.LowLightLimit.m_bCapable;
        case kFocus:
            return ability.FocusMode.m_bCapable;
        case kInfrared:
            return ability.IrDomeCfg.m_bCapable;
        case kAeMode:
            return ability.AutoExposureMode.m_bCapable;
        case kParkAction:
            // Park action needs two flags: the PTZ document itself and its park action part.
            return m_state.m_ptzAbility.m_bCapable && m_state.m_ptzAbility.parkAction.m_bCapable;
        case kMotionTrack:
            return false;
    }
    return false;
}

bool CCDOptionalRecords::WasRead(ERecord record) {
    bool read = false;
    With(record, [&read](auto& slot, auto&) { read = slot.WasRead(); });
    return read;
}

QString CCDOptionalRecords::Name(ERecord record) {
    switch (record) {
        case kLowLight:
            return tr("low light parameters");
        case kFocus:
            return tr("focus mode");
        case kInfrared:
            return tr("infrared parameters");
        case kAeMode:
            return tr("exposure mode");
        case kParkAction:
            return tr("park action");
        case kMotionTrack:
            return tr("motion track");
    }
    return tr("camera parameters");
}

bool CCDOptionalRecords::Load(ERecord record, bool announced) {
    // Starting from true makes a record that is not announced count as success, with no message.
    bool read = true;
    With(record, [announced, &read](auto& slot, auto& working) {
        // An earlier visit's read must not vouch for this one.
        slot.Clear();
        if (!announced) {
            return;
        }
        read = slot.Read().ok();
        // After a failed read the working copy keeps its former content, but the slot was cleared,
        // so WasRead tells the two cases apart.
        if (read) {
            working = slot.Get();
        }
    });
    if (!read) {
        m_state.context.ShowLastErrorOf(m_state.page, Name(record), true);
    }
    return read;
}

// The working copy is handed to the slot unconditionally, and the slot decides whether anything
// goes out. Just the Failed state is reported; a send that was not needed passes silently.
void CCDOptionalRecords::Save(ERecord record) {
    bool failed = false;
    With(record, [&failed](auto& slot, auto& working) {
        // Unread, the slot sends nothing: its bytes are not the camera's.
        slot.Put(working);
        failed = slot.Send().state == ESlotSend::Failed;
    });
    if (failed) {
        m_state.context.ShowLastErrorOf(m_state.page, Name(record), false);
    }
}

}  // namespace YKConfig
