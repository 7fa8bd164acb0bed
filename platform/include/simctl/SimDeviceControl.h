/*
 * Control of single configuration commands and of voice talk in the
 * simulated world (see SimControl.h). simctl::Reset() clears all of it.
 */
#ifndef SIMCTL_SIMDEVICECONTROL_H
#define SIMCTL_SIMDEVICECONTROL_H

#include <cstdint>
#include <string>
#include <vector>

#include "simctl/SimControl.h"

namespace simctl {

/* ---- configuration commands ---- */

// The channel argument of FailCommand that matches every channel.
constexpr int32_t kAnyChannel = INT32_MIN;

// The next `times` configuration calls (NET_DVR_GetDVRConfig or
// NET_DVR_SetDVRConfig) of the device with this command number and channel
// (or any channel) fail with `error`. Other calls of the device answer.
SIMCTL_API void FailCommand(const std::string& device, uint32_t command, int32_t channel, uint32_t error,
                            int times = 1);
// Reads failed by FailCommand fill the caller's buffer with this byte, as a
// real device library may leave rubbish behind; simctl::Reset() turns it off.
constexpr uint8_t kFailedReadMarker = 0xA5;
SIMCTL_API void LeaveMarkerOnFailedRead(bool leave);
// Every read (NET_DVR_GetDVRConfig) of the device with this command and
// channel (or any channel) answers with only the first `bytes` bytes of the
// record, as a device that sends part of one, and says so in its count of
// returned bytes; the rest of the caller's buffer stays as it was. A
// negative count answers whole again; simctl::Reset() forgets them all.
SIMCTL_API void AnswerReadsShort(const std::string& device, uint32_t command, int32_t channel, int bytes);
// Every configuration call of the device (an empty id: of every device)
// with this command waits this long on the program's clock before the
// device is asked; with the clock stepped by hand the call returns once the
// test steps past it. 0 removes the delay.
SIMCTL_API void SetCommandDelay(const std::string& device, uint32_t command, int milliseconds);
// How many calls are waiting out such a delay now.
SIMCTL_API int DelayedCommandsWaiting();
// Every IPv6 address list (remote configuration 3236) of the device answers
// "not ready" (1001) `notReady` more times before its first record (-1: for
// ever) and, with `fail`, ends with 1003 instead of 1002.
SIMCTL_API void SetIpv6ListAnswer(const std::string& device, int notReady, bool fail = false);

/* ---- long operations reported through a session's callback ---- */

// One message of such a session (remote configuration 2041 external module
// search, 2042 external module registration, ...): `afterMs` of the
// program's clock after the one before (the first after the start), the
// callback type (0 status, 1 progress) and its bytes, any length.
struct LongSessionStep {
    int64_t afterMs = 0;
    uint32_t type = 0;
    std::vector<uint8_t> data;
};
inline LongSessionStep LongSessionWord(int64_t afterMs, uint32_t type, uint32_t value) {
    LongSessionStep step;
    step.afterMs = afterMs;
    step.type = type;
    for (int i = 0; i < 4; ++i) {
        step.data.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    return step;
}
// A progress in percent (type 1, 4 bytes) and a status (type 0, 4 bytes:
// 1000 done, any other value failed).
inline LongSessionStep LongSessionProgress(int64_t afterMs, uint32_t percent) {
    return LongSessionWord(afterMs, 1, percent);
}
inline LongSessionStep LongSessionStatus(int64_t afterMs, uint32_t status) {
    return LongSessionWord(afterMs, 0, status);
}
// The write of the camera behind a channel (NET_DVR_SetAccessCameraInfo)
// is scripted under this command: each step's type is the status its
// callback gets. Until set: 3 after half a second, then 1 (2 for a channel
// below 1) half a second later. NET_DVR_CloseLongCfgHandle ends it.
inline constexpr uint32_t kAccessCameraSession = 6201;
// The messages of every session of the command the device (an empty id:
// every device without a script of its own) starts from now on; a script
// without a status leaves its sessions quiet after the last step. Until
// set: 25, 50, 75 and 100 percent a second apart, then 1000. Only alarm
// panels take 2041 and 2042; other devices refuse them with 23.
SIMCTL_API void SetLongSessionScript(const std::string& device, uint32_t command,
                                     const std::vector<LongSessionStep>& steps);
// Such sessions started and not yet stopped.
SIMCTL_API int OpenLongSessions();

/* ---- lists an alarm panel hands out record by record ---- */

// The zones of a subsystem (2034: a 68-byte condition with the subsystem at
// byte 4, 255 for every zone in a subsystem), every trigger (2035), the
// variables of a point's channel (2057: an 80-byte condition, the channel
// type at byte 4) and the readings of a history search (2060: a 108-byte
// condition), fetched with NET_DVR_GetNextRemoteConfig. Conditions lead
// with their size (else 17); other devices than alarm panels refuse with
// 23. Until scripted, a session hands out its records and then answers
// 1002. A script, such as "1001,item,item,1003", gives the answers of
// every session of the command the device (an empty id: every device
// without a script of its own) starts from now on: "item" hands out the
// next record (a blank one, its size word alone, once they ran out), -1
// fails the fetch with a network error (11) and any other number is the
// status as it stands. Once used up, the last status stands; a script that
// ends on an item answers 1002 from then on. An empty text takes the script
// away; false, and nothing changed, for a text that is no script.
// FailNextCall("NET_DVR_StartRemoteConfig", error, 1, command) refuses a
// start; FailNextCall("NET_DVR_StopRemoteConfig", error) a stop, which
// leaves the session open.
SIMCTL_API bool SetRemoteConfigScript(const std::string& device, uint32_t command, const std::string& steps);
// Such sessions started and not yet stopped.
SIMCTL_API int OpenRemoteConfigSessions();
// The IP camera list import (6172, recorders only) answers from the file its
// request names: a file the device cannot open fails the start with 35;
// otherwise 1001, then 1003 for a broken file, 1005 or 1004 for another
// device type or language, or a 1002 record per 64 rejected rows and, once
// the accepted rows are bound, 1000. Those states come `ms` apart (0: all at
// once) for imports the device (an empty id: every device) starts from now
// on; until set, 500 ms. A script set for 6172 replaces the states (the
// file is still opened); one without a final state holds the session.
SIMCTL_API void SetIpcImportStepMs(const std::string& device, int64_t ms);
// The IP cameras' firmware upgrade (6174, recorders only; a 4868-byte
// request of 64 channel blocks and the firmware's path) needs the login's
// remote right 5 (else 13) and a file at the path (else 35). It answers 1001
// every second for 3 s, then, per requested channel: 1 for a bound camera
// that answers, 0 for a channel with no bound camera, 2 for a camera cut
// off, 3 for one whose scenario lists 6174 among its unsupported commands,
// or the code set here for the camera's device id. All 1: 1000; else 1002
// with the record. A recorder cut off by then: 1003. A script set for 6174
// replaces the states (one without a final state holds the session).
SIMCTL_API void SetIpcUpgradeCode(const std::string& camera, uint16_t code);
// Live audio level sessions whose login is still there.
SIMCTL_API int OpenAudioLevelSessions();

/* ---- remote controls ---- */

// The block of the last remote control (NET_DVR_RemoteControl) with this
// command that the device took; false when it took none (a command without
// a block reads back empty).
SIMCTL_API bool LastRemoteControl(const std::string& device, uint32_t command, std::vector<uint8_t>* block);

/* ---- capability answers ---- */

// FailAbility's count for a script that never runs out.
constexpr int kEveryTime = -1;

// The device answers NET_DVR_GetDeviceAbility (and NET_DVR_GetSTDAbility)
// of this type with `text`; with `requestRoot`, only requests whose root
// element has that name; with a `channel`, only requests whose channelNO
// names it (such an answer outranks one for every channel). Outranks the
// scenario's "abilities".
SIMCTL_API void SetAbilityAnswer(const std::string& device, uint32_t type, const std::string& text,
                                 const std::string& requestRoot = std::string(), int32_t channel = kAnyChannel);
// The same requests fail with `error` every time.
SIMCTL_API void SetAbilityError(const std::string& device, uint32_t type, uint32_t error,
                                const std::string& requestRoot = std::string());
// An error script: the next `times` requests of that type (kEveryTime:
// all) whose answer buffer is smaller than `belowBytes` (0: any size) fail
// with `error`. "43 below 49,152 bytes" is (43, kEveryTime, 49152);
// "1001 twice" is (1001, 2). Scripts given earlier are tried first.
SIMCTL_API void FailAbility(const std::string& device, uint32_t type, uint32_t error, int times = 1,
                            uint32_t belowBytes = 0);

// The device answers requests of this type with a binary record of `size`
// zero bytes (its size in the first word) and `bytes` at `offset`; calls
// for the same type add to the record. Type 608, the decoder's record of
// 1184 bytes, says at byte 1064 whether an automatic reboot time can be set.
SIMCTL_API void SetAbilityBytes(const std::string& device, uint32_t type, uint32_t size, uint32_t offset,
                                const std::vector<uint8_t>& bytes);

// A window of an encoder card's display channel (type 625's cards): whether
// it is on, the code channel it shows and its audio, as status 6405 reports.
SIMCTL_API void SetDisplayWindow(const std::string& device, int32_t display, int32_t window, bool on,
                                 uint32_t codeChannel, bool audio);
// The same with the status's output state and audio bytes as given, so that
// a window can be reported in a state or with an audio index that is
// neither off (0) nor on (1).
SIMCTL_API void SetDisplayWindowBytes(const std::string& device, int32_t display, int32_t window, uint8_t output,
                                      uint32_t codeChannel, uint8_t audio);

/* ---- pictures stored on a device ---- */

struct DevicePicture {
    std::string name;    // the file name on the device (at most 64 bytes)
    int64_t time = 0;    // seconds since 1970
    std::string cardNo;  // empty: none
    std::vector<uint8_t> data;
    // What took it: a search for one type finds only pictures of that type
    // (255 any). Seeded pictures are continuous 6, motion 1 or alarm 2,
    // after the recording they open.
    uint8_t type = 0;
};
// The pictures a channel of the device keeps, in the order a search lists
// them; replaces what it had. False for an unknown device.
SIMCTL_API bool SetChannelPictures(const std::string& device, int32_t channel,
                                   const std::vector<DevicePicture>& pictures);
// Picture searches of the channel opened from now on answer "still
// searching" this many times (0 none; 1, the default) before their first
// answer.
SIMCTL_API bool SetPictureSearchFinding(const std::string& device, int32_t channel, int answers);

// The capability byte the device reports at its next login (bit 0: smart
// search in a drawn area); false for an unknown device.
SIMCTL_API bool SetDeviceSupport(const std::string& device, uint8_t support);

/* ---- voice talk and broadcast ---- */

// The device's voice talk fails: the exception callback receives
// EXCEPTION_AUDIOEXCHANGE for the talking login. False when the device
// does not talk.
SIMCTL_API bool FailVoice(const std::string& device);
// Whether the device talks now; the broadcast's running flag and members.
SIMCTL_API bool IsTalking(const std::string& device);
SIMCTL_API bool IsBroadcasting();
SIMCTL_API int BroadcastMemberCount();

/* ---- network flow tests ---- */

// What the flow tests of one card of the device report from now on (card 0,
// 1 or NET_DVR_FLOW_TEST_BONDING); by default they report what the device's
// open live streams send.
SIMCTL_API void SetNetworkFlow(const std::string& device, uint32_t card, uint32_t sendKbps, uint32_t receiveKbps);
// How many flow tests run now, over all devices.
SIMCTL_API int RunningFlowTests();

/* ---- the computer ---- */

// The computer's own addresses that NET_DVR_GetLocalIP answers with, in
// order (the SDK passes at most 16 of them, each cut to 15 bytes); by
// default the one address 192.0.2.100 on the demo network.
SIMCTL_API void SetLocalAddresses(const std::vector<std::string>& addresses);

}  // namespace simctl

#endif  // SIMCTL_SIMDEVICECONTROL_H
