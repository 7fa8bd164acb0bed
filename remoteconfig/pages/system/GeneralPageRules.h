#ifndef YK_CONFIG_PAGES_SYSTEM_GENERALPAGERULES_H
#define YK_CONFIG_PAGES_SYSTEM_GENERALPAGERULES_H

#include <cstdint>
#include <functional>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The general page without widgets: the device parameters (config id 8),
// output scaling (9), synchronous IPC (58) and record packing (85) as form
// values and back, the checks Apply makes, and which settings it writes in
// which order.
class GeneralPageRules {
public:
    // The page's values as its widgets hold them. A box code is the user
    // data of the selected item, -1 when no item is selected.
    struct SForm {
        QString name;
        QString number;
        int recordReplace = -1;
        int mainScale = -1;
        int spotScale = -1;
        bool synchronousIpc = false;
        QString clipMinutes;
    };

    // What the device offers of the optional settings, and which of the
    // four settings the page could read from the hub.
    struct SRecords {
        bool scaleOffered = false;
        bool synchronousOffered = false;
        bool packOffered = false;
        bool deviceRead = false;
        bool scaleRead = false;
        bool synchronousRead = false;
        bool packRead = false;
    };

    // The box code of a stored word: 0 or 1, -1 (no item) for any other.
    static int BoxCode(uint32_t word);

    // Name (to its first zero, never beyond 32 bytes, device code page),
    // number in decimal and the record replace code.
    static void ShowDevice(const NET_DVR_DEVICECFG_V40& device, SForm& form);
    static void ShowScale(const NET_DVR_SCALECFG& scale, SForm& form);
    static bool SynchronousOn(const NET_DVR_SYNCHRONOUS_IPC& record);
    // The clip length in minutes, empty for 0.
    static QString ClipText(const NET_DVR_RECORD_PACK& record);

    // The trimmed device number when it is 1 to 255.
    static bool DeviceNumber(const QString& text, int* number);
    // Whether the device code page holds every character of the trimmed
    // name: one it lacks would be stored as "?".
    static bool NameStorable(const QString& name);
    // An empty clip length (stored as 0) or 1 to 300 minutes.
    static bool ClipLengthAccepted(const QString& text);

    // The form into the device parameters: the trimmed name (as many whole
    // characters as fit in 32 bytes, no terminator when full), the number,
    // and the record replace code; a box without selection keeps the
    // stored word. Every other byte stays.
    static void StoreDevice(const SForm& form, NET_DVR_DEVICECFG_V40& device);
    // Both outputs; a box without selection keeps its stored word.
    static void StoreScale(const SForm& form, NET_DVR_SCALECFG& scale);
    static void StoreSynchronous(bool on, NET_DVR_SYNCHRONOUS_IPC& record);
    // A record made anew: size 40, the minutes (0 when empty), the rest zero.
    static NET_DVR_RECORD_PACK PackRecord(const QString& clipMinutes);

    // The settings Apply may write, in the order it writes them (8, 9, 58,
    // 85): each when the device offers it and the page read it. A setting
    // whose read failed is never written.
    static std::vector<int> Writable(const SRecords& records);
    // Of those, the ones whose working copy differs from the device's.
    static std::vector<int> WriteOrder(const SRecords& records, const std::function<bool(int)>& changed);

    static constexpr int kDeviceId = 8;
    static constexpr int kScaleId = 9;
    static constexpr int kSynchronousId = 58;
    static constexpr int kPackId = 85;
    static constexpr int kMinDeviceNumber = 1;
    static constexpr int kMaxDeviceNumber = 255;
    static constexpr int kMinClipMinutes = 1;
    static constexpr int kMaxClipMinutes = 300;
};

}  // namespace YKConfig

#endif
