#include "AbilityFileGetter.h"

#include "XmlFileReader.h"
#include "Zul.h"

#include <cstring>
#include <new>
#include <string>

namespace YKConfig {

bool AbilityFileGetter::Initialize(int userID) {
    if (m_initialized) {
        return true;
    }
    if (userID < 0) {
        return false;
    }
    m_userID = userID;
    static const struct {
        Kind kind;
        AbilityType type;
    } kOrder[] = {{BASIC, DEVICE_SOFTHARDWARE},
                  {CAMERA, IPC_FRONT_PARAMETER},
                  {NETWORK, DEVICE_NETWORK},
                  {SERIAL, SERIAL_ABILITY},
                  {NETAPP, NETAPP_ABILITY},
                  {ALARMHOST, ALARMHOST_ABILITY},
                  {RECORD, RECORD_ABILITY},
                  {EVENT, EVENT_ABILITY},
                  {NPLUSONE, NPLUSONE_ABILITY},
                  {IPACCESS, IPACCESS_FILE_ABILITY},
                  {HARDDISK, HARDDISK_ABILITY},
                  {USER, USER_ABILITY},
                  {CVR, CVR_ABILITY},
                  {RAIDKIND, RAID_ABILITY},
                  {REMOTECTRL, REMOTE_CONTROL_ABILITY},
                  {DECODER, DECODER_ABILITY}};
    bool all = true;
    for (const auto& entry : kOrder) {
        all = ReadKind(entry.kind, entry.type) && all;
    }
    m_initialized = all;
    return all;
}

bool AbilityFileGetter::ReadKind(Kind kind, AbilityType type) {
    if (m_serial.empty()) {
        return false;
    }
    XmlFileReader reader(m_serial);
    std::string text;
    if (!reader.ReadXmlFile(type, text)) {
        return false;
    }
    if (IsFixed(kind)) {
        char* buffer = Fixed(kind);
        if (buffer == nullptr || text.empty() || text.size() >= kFixedBufferSize) {
            return false;
        }
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        return true;
    }
    try {
        SetText(kind, std::move(text));
    } catch (const std::bad_alloc&) {
        ZUL_OutputDebug("Ability not enough memory!");
        DropText(kind);
        return false;
    }
    return true;
}

}  // namespace YKConfig
