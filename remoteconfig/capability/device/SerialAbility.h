#ifndef YK_CONFIG_CAPABILITY_SERIALABILITY_H
#define YK_CONFIG_CAPABILITY_SERIALABILITY_H

// The serial port capability of a device (root SerialAbility): its RS-232
// and RS-485 ports with the line settings each accepts, the decoder address
// range of an RS-485 bus and the transparent channels over a port. The hub
// keeps one per window; the RS-232, transparent channel and decoder pages
// read it.

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <string>
#include <type_traits>
#include <vector>

namespace KELO_CORE_NS {

inline constexpr char kRootRS232[] = "RS232";
inline constexpr char kRootRS485[] = "RS485";
inline constexpr char kRootRS232Entry[] = "RS232Entry";
inline constexpr char kRootRS485Entry[] = "RS485Entry";

// The transparent channels over a port (root TransParentChan); the count is
// kept signed as the device states it.
class TransparentChan : public CBaseCapability {
public:
    explicit TransparentChan(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    int transParentChanNum = 0;
    OptElement workMode;
};

namespace SerialDetail {
struct NoDecoderAddress {};
// An RS-485 bus addresses the decoders on it.
struct WithDecoderAddress {
    MinMaxElement decoderAddress;
};
// The port count, under the name of its kind.
template <const char* Root>
struct PortCount;
template <>
struct PortCount<kRootRS232> {
    unsigned int rs232Num = 0;
    unsigned int& Count() { return rs232Num; }
};
template <>
struct PortCount<kRootRS485> {
    unsigned int rs485Num = 0;
    unsigned int& Count() { return rs485Num; }
};
}  // namespace SerialDetail

// The line settings one port accepts.
template <const char* Root, bool kDecoderBus>
class SerialPortEntry
    : public CBaseCapability,
      public std::conditional_t<kDecoderBus, SerialDetail::WithDecoderAddress, SerialDetail::NoDecoderAddress> {
public:
    explicit SerialPortEntry(const std::string& xml = std::string()) { Parse(xml); }
    SerialPortEntry(const SerialPortEntry&) = default;
    SerialPortEntry& operator=(const SerialPortEntry&) = default;
    void Parse(const std::string& xml);

    OptElement baudRate;
    OptElement dataBit;
    OptElement stopBit;
    OptElement parity;
    OptElement flowcontrol;
    OptElement workMode;
    TransparentChan transParentChan;
};
using RS232Entry = SerialPortEntry<kRootRS232Entry, false>;
using RS485Entry = SerialPortEntry<kRootRS485Entry, true>;

// The ports of one kind: the count, then at most that many entries.
template <const char* Root, const char* CountName, const char* EntryName, typename Entry>
class SerialPorts : public CBaseCapability, public SerialDetail::PortCount<Root> {
public:
    explicit SerialPorts(const std::string& xml = std::string()) { Parse(xml); }
    void Parse(const std::string& xml);

    std::vector<Entry> entries;
};

inline constexpr char kRS232Num[] = "RS232Num";
inline constexpr char kRS485Num[] = "RS485Num";
using RS232 = SerialPorts<kRootRS232, kRS232Num, kRootRS232Entry, RS232Entry>;
using RS485 = SerialPorts<kRootRS485, kRS485Num, kRootRS485Entry, RS485Entry>;

// The document. Parse only adds (the entry lists grow); the hub and the
// request empty it before they parse the device's answer.
class SerialAbility : public CBaseCapability {
public:
    explicit SerialAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    RS232 rs232;
    RS485 rs485;
};

}  // namespace KELO_CORE_NS

#endif
