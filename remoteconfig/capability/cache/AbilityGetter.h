#ifndef YK_CONFIG_CAPABILITY_ABILITYGETTER_H
#define YK_CONFIG_CAPABILITY_ABILITYGETTER_H

#include "Public/GuiVariant.h"

#include <cstddef>
#include <memory>
#include <string>

static_assert(kKeloLibraryBuild, "the ability getters are the library's own");

namespace YKConfig {

// The sixteen capability texts that a configuration window is built from,
// from the device (AbilitySDKGetter) or from the device's cache folder
// (AbilityFileGetter). Every accessor gives a zero-terminated text, empty
// when the kind was not read; it stays valid until the getter goes or the
// kind is read again. One ability thread uses a getter from start to end.
class AbilityGetter {
public:
    // Kinds kept in a fixed buffer, allocated up front: the device may fill
    // this many bytes, and one more byte keeps the text terminated.
    static constexpr std::size_t kFixedBufferSize = 524288;

    enum Kind {
        CAMERA,
        BASIC,
        NETWORK,
        SERIAL,
        NETAPP,
        ALARMHOST,
        RECORD,
        EVENT,
        NPLUSONE,
        IPACCESS,
        HARDDISK,
        USER,
        CVR,
        RAIDKIND,
        REMOTECTRL,
        DECODER,
        KIND_COUNT
    };

    AbilityGetter();
    virtual ~AbilityGetter();
    AbilityGetter(const AbilityGetter&) = delete;
    AbilityGetter& operator=(const AbilityGetter&) = delete;

    // Reads every kind (each is tried, whatever the others gave); true only
    // when all succeeded, and from then on it returns true at once. A
    // negative user id reads nothing.
    virtual bool Initialize(int userID) = 0;

    virtual const char* GetCameraAbility();
    virtual const char* GetBasicAbility();
    virtual const char* GetNetworkAbility();
    virtual const char* GetSerialAbility();
    virtual const char* GetNetAppAbility();
    virtual const char* GetAlarmHostAbility();
    virtual const char* GetRecordAbility();
    virtual const char* GetEventAbility();
    virtual const char* GetNPlusOneAbility();
    virtual const char* GetIPAccessFileAbility();
    virtual const char* GetHardDiskAbility();
    virtual const char* GetUserAbility();
    virtual const char* GetCVRAbility();
    virtual const char* GetRaidAbility();
    virtual const char* GetRemoteCtrlAbility();
    virtual const char* GetDecoderAbility();

    virtual void SetDevSerial(std::string serial);
    // 11, 23 and 1000: the device does not offer the capability.
    virtual bool IsNotSupportErrorCode(int sdkError);

protected:
    static bool IsFixed(Kind kind) { return kind == CAMERA || kind == BASIC || kind == NETWORK; }
    // The fixed buffer of a kind; null when it could not be allocated.
    char* Fixed(Kind kind) { return m_fixed[kind].get(); }
    bool FixedMissing() const;
    // Keeps the text (also an empty one) as the kind's.
    void SetText(Kind kind, std::string text);
    void DropText(Kind kind) { m_texts[kind].reset(); }
    const char* Text(Kind kind);

    std::string m_serial;
    int m_userID = -1;
    bool m_initialized = false;

private:
    std::unique_ptr<char[]> m_fixed[3];
    std::unique_ptr<std::string> m_texts[KIND_COUNT];
};

}  // namespace YKConfig

#endif
