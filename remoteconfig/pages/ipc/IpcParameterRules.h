#ifndef YK_CONFIG_PAGES_IPC_IPCPARAMETERRULES_H
#define YK_CONFIG_PAGES_IPC_IPCPARAMETERRULES_H

#include <map>
#include <string>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The IP channel dialog without widgets: what its lists offer, what its
// form shows of a channel's group records, its checks, the device maps, the
// PoE add-mode choice, the duplicate check and the saves of a modify and of
// a type-203 recorder. Records are the window's copies; nothing here reads
// the device. Device ids are looked up through the shared record rules, so
// an id that names no device entry held gives an empty form, never an index
// past a record.
class IpcParameterRules {
public:
    IpcParameterRules() = delete;

    static constexpr int kPagedDeviceType = 203;
    static constexpr int kLoginAddress = 0;
    static constexpr int kLoginDomain = 1;
    static constexpr int kTransportAuto = 4;
    static constexpr int kPoePlugAndPlay = 0;
    static constexpr int kPoeManual = 1;
    static constexpr int kAddressChars = 15;
    static constexpr int kDomainChars = 64;
    static constexpr int kPasswordBytes = 16;
    static constexpr int kMaxDeviceChannel = 64;

    using Groups = std::map<int, NET_DVR_IPPARACFG_V40>;

    struct SItem {
        QString text;
        int data = 0;
    };
    static std::vector<SItem> LoginModes();
    // "UDP", "TCP", "auto": what a recorder without transport values keeps
    // (hidden).
    static std::vector<SItem> DefaultTransports();
    // The transports the capability lists, in the fixed order of their
    // values; empty when it lists none.
    static std::vector<SItem> OfferedTransports(const std::vector<int>& capability);
    // One item per protocol the list holds; its count is bounded by the 50
    // entries of the record.
    static std::vector<SItem> Protocols(const NET_DVR_IPC_PROTO_LIST& list);
    // "poe0" and "eth0" of a channel's NIC options, in their order.
    static std::vector<SItem> NicTypes(const std::vector<std::string>& options);
    // The first item with the data, -1 when none has it.
    static int IndexOfData(const std::vector<SItem>& items, int data);
    // "IP Camera " and the ordinal of the full index, in the dialog's context.
    static QString ChannelName(int fullIndex);

    // ---- the form of a channel ----
    struct SForm {
        bool hasDevice = false;  // the channel names a device entry held
        int loginMode = kLoginAddress;
        QString address;
        QString port;
        QString userName;
        QString password;
        QString channelNo;
        int protocol = -1;   // the entry's protocol type; -1 no device
        int transport = -1;  // the channel's transport byte; -1 type 203
        // Where the device entry is: its group and slot, -1 none.
        int deviceGroup = -1;
        int deviceSlot = -1;
    };
    // A type-203 recorder: `record` is group `groupNo`; the device entry must
    // be one of that group.
    static SForm PagedForm(const NET_DVR_IPPARACFG_V40& record, int groupNo, int position);
    // Every other type: the device entry is looked up in the group map,
    // which this never adds to.
    static SForm GroupForm(const Groups& groups, int groupNo, int position);
    // The stored address the login mode shows, as plain 8-bit text: IPv4
    // (or IPv6 when the entry holds only that) for 0, the domain for 1.
    static QString StoredAddress(const NET_DVR_IPDEVINFO& entry, int loginMode);

    // ---- checks ----
    enum class EField { None, Address, Port, UserName, Password, ChannelNo };
    struct SCheckInput {
        bool addressShown = true;
        int loginMode = kLoginAddress;
        QString address;  // each trimmed by the caller
        QString port;
        QString userName;
        QString password;
        bool channelShown = true;
        QString channelNo;
        // Whether the save stores the address and user name in the device
        // code page (the paged recorder), which may not hold every text.
        bool deviceCodePage = false;
    };
    struct SCheck {
        EField field = EField::None;
        QString message;
    };
    static SCheck Check(const SCheckInput& input);
    // The text read as unsigned 16-bit decimal; 0 when it is not one.
    static int NumberValue(const QString& text);

    // ---- PoE add mode ----
    // Stores the chosen add mode; true when it differs from the record's.
    static bool StorePoeMode(int chosen, NET_DVR_POE_CHANNEL_ADD_MODE& mode);
    // Plug-and-play leaves the camera's login to the recorder.
    static bool LoginFieldsEnabled(int nicData) { return nicData != kPoePlugAndPlay; }

    // ---- device maps ----
    struct SDeviceMaps {
        // device entry index -> channel numbers on that device / full indexes
        std::map<int, std::vector<int>> channelNos;
        std::map<int, std::vector<int>> channels;
    };
    // Over groups 0 .. group 0's count - 1 that the map holds.
    static int GroupCountOf(const Groups& groups);
    static SDeviceMaps DeviceMaps(const Groups& groups);
    static bool ChannelExist(const SDeviceMaps& maps, int device, int channelNo);

    // ---- saves ----
    struct SSave {
        int loginMode = kLoginAddress;
        QString address;
        int port = 0;
        QString userName;
        QString password;
        int channelNo = 0;
        int protocol = 0;   // of the current protocol item, 0 none
        int transport = 0;  // of the current transport item, 0 none
    };
    enum class ESaveResult { Saved, Duplicate, NoFreeEntry, NoGroup };
    // A modify on every type but 203: the duplicate check against every
    // other entry, then the channel's entry (or the first blank one of its
    // group when its device lies elsewhere) written; nothing changes unless
    // Saved.
    static ESaveResult SaveModify(Groups& groups, int groupNo, int position, int editedGroup, int editedSlot,
                                  const SSave& form);
    static bool IsDuplicate(const Groups& groups, int editedGroup, int editedSlot, const SSave& form);
    // Type 203: `record` is the channel's group read afresh. A modify writes
    // the channel's own entry (a blank one of the group when it names
    // none), an add binds the position to the first entry not enabled.
    static ESaveResult SavePaged(NET_DVR_IPPARACFG_V40& record, int groupNo, int position, bool add, const SSave& form);
    // The positions of a type-203 group that its add lists.
    static std::vector<int> PagedFreePositions(const NET_DVR_IPPARACFG_V40& record);
    // A device entry's login from the form, enabled: one address kind (an
    // IPv6 address of login mode 0 in the IPv6 field), the port, user name,
    // password and protocol; texts in the device code page or plain 8-bit.
    static void WriteLogin(NET_DVR_IPDEVINFO& entry, const SSave& form, bool deviceCodec);
    // An IPv6 address of login mode 0 goes to the IPv6 field.
    static bool IsIpv6Address(int loginMode, const QString& address);
    static QString SaveResultText(ESaveResult result);
};

}  // namespace YKConfig

#endif
