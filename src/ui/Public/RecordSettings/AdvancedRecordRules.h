#ifndef KELO_UI_PUBLIC_RECORDSETTINGS_ADVANCEDRECORDRULES_H
#define KELO_UI_PUBLIC_RECORDSETTINGS_ADVANCEDRECORDRULES_H

#include "Public/GuiVariant.h"

#include "xrnetsdk/NetSdkChannelSettings.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

#include <QString>

#include <vector>

KELO_WIDGET_NS_BEGIN

// What the advanced record dialog shows and writes back, without widgets:
// the list items, which controls a device type may change, the values read
// from the channel's record and CABAC records and what Save puts there.
// Every byte the dialog does not edit passes through untouched.
class CAdvancedRecordRules {
public:
    struct Item {
        const char* text;  // translated in the dialog's context
        int code;
    };

    // The pre-record list, with or without its "No Limit" entry.
    static std::vector<Item> PreRecordItems(bool withNoLimit);
    static std::vector<Item> PostRecordItems();
    static std::vector<Item> NoYesItems();

    static constexpr unsigned int kMaxDuration = 60;

    struct Controls {
        bool preRecordEnabled = true;
        bool postRecordEnabled = true;
        bool durationEnabled = true;
        bool redundantEnabled = true;
        bool audioEnabled = true;
        bool redundantRowShown = true;
        bool audioRowShown = true;
        bool cabacRowShown = false;  // never offered
    };

    // qr4712Type: the program's own type list answered for deviceType; the
    // library's rules do not use it.
    static Controls ControlsFor(int deviceType, bool showRedundant, bool qr4712Type);

    // The codes the controls show; -1 where no item carries the stored code.
    struct Shown {
        int preRecord = -1;
        int postRecord = -1;
        unsigned int duration = 0;
        int redundant = -1;
        int audio = -1;
        int cabac = -1;
    };

    // Lowers a stored duration above the limit in the record itself, as the
    // dialog shows it.
    static Shown Show(NET_DVR_RECORD_V30& record, const NET_DVR_STREAM_CABAC& cabac, bool withNoLimit);

    // The code an item list shows for a stored value, -1 for none.
    static int Selected(const std::vector<Item>& items, long long stored);

    // The duration field's text: an unsigned 16-bit decimal, 0 when empty
    // or not a number.
    static unsigned int DurationFromText(const QString& text);

    // What Save writes: list codes of -1 (no selection) are stored as 0.
    struct Saved {
        int preRecord = -1;
        int postRecord = -1;
        unsigned int duration = 0;
        int redundant = -1;
        int audio = -1;
        int cabac = -1;
    };
    static void Save(const Saved& values, NET_DVR_RECORD_V30& record, NET_DVR_STREAM_CABAC& cabac);

    // The CABAC switch, the one byte of its record the dialog edits.
    static unsigned char CabacFlag(const NET_DVR_STREAM_CABAC& cabac) { return cabac.byRes[0]; }
};

KELO_WIDGET_NS_END

#endif
