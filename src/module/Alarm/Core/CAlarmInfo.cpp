/*
 * Turns an alarm type into the two things that depend on it: the string table buffer holding its
 * display name, and the record class whose pool a record must go back to. ContentOf and SetContent
 * share one lookup, so a name is read from the very buffer it was written to, while Destruct has a
 * switch of its own. Both switches cover the same types, and a new type needs a case in each. The
 * clock for new records is read here too.
 */
#include "Alarm/Core/CAlarmInfo.h"

#include "Alarm/Core/AlarmRecords.h"
#include "Public/StringResource.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

using ContentField = char (*)[257];

// Returns a pointer to the whole 257-byte array, not to its first character, so that the size
// stays part of the type. Nothing here locks the table.
ContentField ContentFieldOf(AlarmType::Type type) {
    StringResource& texts = g_struStrResource;
    switch (type) {
        case AlarmType::Semaphore:
            return &texts.szSensorAlarm;
        case AlarmType::HDDFull:
            return &texts.szHDDFullAlarm;
        case AlarmType::SignalLoss:
            return &texts.szVideoLostAlarm;
        case AlarmType::MotionDetection:
            return &texts.szMotionDetectionAlarm;
        case AlarmType::HDDNotFormatted:
            return &texts.szHDDUnformattedAlarm;
        case AlarmType::HDDReadAndWriteFailed:
            return &texts.szHDDReadWriteErrorAlarm;
        case AlarmType::MaskAlarm:
            return &texts.szVideoTamperingAlarm;
        case AlarmType::VideoStandardNotMatch:
            return &texts.szVideoStandardMismatchAlarm;
        case AlarmType::IllegalAccess:
            return &texts.szIllegalAccessAlarm;
        case AlarmType::VidoSignalExcepted:
            return &texts.szVideoSignalException;
        case AlarmType::RecordExcepted:
            return &texts.szRecordErrorAlarm;
        case AlarmType::RaidExcepted:
            return &texts.szArrayException;
        case AlarmType::ResolutionNotMatch:
            return &texts.szResolutionMismatchAlarm;
        case AlarmType::VcaTraversePlane:
            return &texts.szVCATraversePlaneAlarm;
        case AlarmType::VcaIntrusion:
            return &texts.szVCAIntrusionAlarm;
        case AlarmType::UploadFaceSnap:
            return &texts.szFaceDetectionAlarm;
        case AlarmType::Defocus:
            return &texts.szDefocusAlarm;
        case AlarmType::SceneChange:
            return &texts.szSceneChangeAlarm;
        case AlarmType::AudioException:
            return &texts.szAudioExceptionAlarm;
        case AlarmType::AudioMutation:
            return &texts.szAudioMutationAlarm;
    }
    // Reached by a number without a case, such as 11. Since the switch has no default label, a
    // compiler that checks enum switches can point out a type left out.
    return nullptr;
}

// The Destruct of the record's own class, which runs that class's destructor
// on that class's pool.
template <class T>
bool DestructAs(CAlarmInfo* alarm) {
    // The cast is not checked at run time: it is right only if T is the class that reports the
    // type the caller switched on. A wrong T would run another class's destructor and give the
    // block to another class's pool.
    return T::Destruct(static_cast<T*>(alarm));
}

}  // namespace

// The part below a second is dropped, so a clock value of 5999 gives 5.
long CAlarmInfo::Now() { return static_cast<long>(ZUL_GetWallTime() / 1000); }

// The pointer leads into the table itself, so a later SetContent changes the text a holder sees.
const char* CAlarmInfo::ContentOf(AlarmType::Type type) {
    ContentField field = ContentFieldOf(type);
    return field ? *field : "";
}

void CAlarmInfo::SetContent(AlarmType::Type type, const char* text) {
    if (ContentField field = ContentFieldOf(type)) {
        StringResource::Assign(*field, text);
    }
}

// Serves callers that hold only the base pointer, such as the receiver of a Duplicate(). The type
// is read first because the record is gone once a case has run.
bool CAlarmInfo::Destruct(CAlarmInfo* alarm) {
    if (alarm == nullptr) {
        return false;
    }
    switch (alarm->GetAlarmType()) {
        case AlarmType::Semaphore:
            return DestructAs<CSemaphoreAlarmInfo>(alarm);
        case AlarmType::HDDFull:
            return DestructAs<CHDDFullAlarmInfo>(alarm);
        case AlarmType::SignalLoss:
            return DestructAs<CSignalLossAlarmInfo>(alarm);
        case AlarmType::MotionDetection:
            return DestructAs<CMotionDetectionAlarmInfo>(alarm);
        case AlarmType::HDDNotFormatted:
            return DestructAs<CHDDNotFormattedAlarmInfo>(alarm);
        case AlarmType::HDDReadAndWriteFailed:
            return DestructAs<CHDDReadAndWriteFailedAlarmInfo>(alarm);
        case AlarmType::MaskAlarm:
            return DestructAs<CMaskAlarmAlarmInfo>(alarm);
        case AlarmType::VideoStandardNotMatch:
            return DestructAs<CVideoStandardNotMatchAlarmInfo>(alarm);
        case AlarmType::IllegalAccess:
            return DestructAs<CIllegalAccessAlarmInfo>(alarm);
        case AlarmType::VidoSignalExcepted:
            return DestructAs<CVidoSignalExceptedAlarmInfo>(alarm);
        case AlarmType::RecordExcepted:
            return DestructAs<CRecordExceptedAlarmInfo>(alarm);
        case AlarmType::RaidExcepted:
            return DestructAs<CRaidExceptedAlarmInfo>(alarm);
        case AlarmType::ResolutionNotMatch:
            return DestructAs<CResolutionNotMatchAlarmInfo>(alarm);
        case AlarmType::VcaTraversePlane:
            return DestructAs<CVcaTraversePlaneAlarmInfo>(alarm);
        case AlarmType::VcaIntrusion:
            return DestructAs<CVcaIntrusionAlarmInfo>(alarm);
        case AlarmType::UploadFaceSnap:
            return DestructAs<CUploadFaceSnapAlarmInfo>(alarm);
        case AlarmType::Defocus:
            return DestructAs<CDefocusAlarmInfo>(alarm);
        case AlarmType::SceneChange:
            return DestructAs<CSceneChangeAlarmInfo>(alarm);
        case AlarmType::AudioException:
            return DestructAs<CAudioExceptionAlarmInfo>(alarm);
        case AlarmType::AudioMutation:
            return DestructAs<CAudioMutationAlarmInfo>(alarm);
    }
    return false;
}

}  // namespace Kelo7310
