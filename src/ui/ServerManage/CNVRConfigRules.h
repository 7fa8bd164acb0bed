#ifndef KELO_UI_CNVRCONFIGRULES_H
#define KELO_UI_CNVRCONFIGRULES_H

#include <QString>

#include "ServerManage/NetAdvanceInfo.h"
#include "XRNetSDK.h"

// What the storage server configuration window's pages do with their
// records, free of widgets: record to fields, the checks, the collect steps
// and the reboot rule. The window only moves texts between these and its
// controls.
class CNVRConfigRules {
public:
    CNVRConfigRules() = delete;

    // ---- device information ----
    // The V40 record built from the older 132-byte one; `record` keeps its
    // bytes 164 to 171.
    static void FromOldDeviceRecord(NET_DVR_DEVICECFG_V40& record, const NET_DVR_DEVICECFG& old);
    static NET_DVR_DEVICECFG ToOldDeviceRecord(const NET_DVR_DEVICECFG_V40& record);
    static QString PanelVersionText(DWORD version);
    static QString HardwareVersionText(DWORD version);
    // The name field as the General page shows it.
    static QString DeviceNameText(const NET_DVR_DEVICECFG_V40& record);
    // The trimmed name in the device codec, at most the field's 32 bytes.
    static void StoreDeviceName(NET_DVR_DEVICECFG_V40& record, const QString& text);
    // Whether the server's code page holds every character of the name.
    static bool IsDeviceNameStorable(const QString& text);
    static bool IsDeviceNumberValid(const QString& text);

    // ---- network ----
    struct NetworkFields {
        QString ip;
        QString port;
        QString mask;
        QString gateway;
        QString mac;
        bool obtainAuto = false;
        DWORD nicType = 0;
    };
    enum NetworkField { FieldNone, FieldIP, FieldPort, FieldMask, FieldGateway };
    struct NetworkCheck {
        NetworkField field = FieldNone;
        // Untranslated; context CNVRConfig.
        const char* message = nullptr;
    };

    static NetworkFields ShowNetwork(const NET_DVR_NETCFG_V30& record);
    static QString MacText(const BYTE (&mac)[6]);
    // The first failing check in field order, FieldNone when all pass.
    static NetworkCheck CheckNetwork(const NetworkFields& fields);
    // `nicType` is stored only when the list had a current item, since a
    // code the list does not know must go back as it was read.
    static void CollectNetwork(NET_DVR_NETCFG_V30& record, const NetworkFields& fields, bool hasNicItem,
                               const NetAdvanceInfo& advance);
    static NetAdvanceInfo AdvanceFromNetwork(const NET_DVR_NETCFG_V30& record);
    static bool NetworkNeedsReboot(WORD deviceType, const NET_DVR_NETCFG_V30& before, const NET_DVR_NETCFG_V30& after);

    // ---- exceptions ----
    static constexpr DWORD kAudioBit = 0x2;
    static constexpr DWORD kUploadBit = 0x4;
    static bool ExceptionAudio(const NET_DVR_EXCEPTION_V30& record, int index);
    static bool ExceptionUpload(const NET_DVR_EXCEPTION_V30& record, int index);
    // Only the two bits change; the device's other bits stay as read.
    static void StoreException(NET_DVR_EXCEPTION_V30& record, int index, bool audio, bool upload);

    // ---- disks ----
    // Untranslated texts (context CNVRConfig); empty for unknown values.
    static const char* DiskStatusText(DWORD status);
    static const char* DiskTypeText(BYTE type);
    // The rows a disk count shows: none for 0 (the table keeps its rows), at
    // most the 33 entries the record has.
    static int DiskRows(const NET_DVR_HDCFG& record);

    // ---- users ----
    // False only when the login's account is in the table and lacks the
    // remote parameter right; an unread (zero) table passes.
    static bool HasRemoteParameterRight(const NET_DVR_USER_V30& users, const char* loginName);

    // ---- channels ----
    static bool IsDigitalChannelInUse(const NET_DVR_IPPARACFG_V40& record, int index);
};

#endif
