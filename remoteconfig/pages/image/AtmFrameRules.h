#ifndef YK_CONFIG_PAGES_IMAGE_ATMFRAMERULES_H
#define YK_CONFIG_PAGES_IMAGE_ATMFRAMERULES_H

#include <vector>

#include <QCoreApplication>
#include <QRect>
#include <QRegExp>
#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The custom ATM protocol's parts of the frame format (config id 29) without
// widgets: what the packet, trigger and transaction dialogs show of them,
// what they refuse and what they store. Every text goes both ways through
// the device's code page, so that opening and saving a dialog never rewrites
// a stored code into other bytes.
class AtmFrameRules {
public:
    // The hex rule of identifiers, filter texts, tokens, terminations and
    // action codes.
    enum EHex { kHexOk = 0, kHexOdd = 1, kHexInvalid = 2 };
    static int CheckHex(const QString& text);
    // The message of a failed hex check, in the dialog's context.
    static QString HexMessage(int result, const char* context);

    // A field's text as the device holds it, and the trimmed text stored
    // into it, cut at a whole character of the device's code page.
    template <size_t N>
    static QString FieldText(const BYTE (&field)[N]) {
        return FieldBytesText(field, N);
    }
    template <size_t N>
    static void StoreText(BYTE (&field)[N], const QString& text) {
        StoreFieldBytes(field, N, text);
    }

    // ---- packet identification and filter ----
    struct SPacketForm {
        QString startText;
        bool startHex = false;
        QString stopText;
        bool stopHex = false;
        bool filterOn = false;
        QString filterText;
        bool filterHex = false;
        QString positionText;
    };
    enum class EPacketField { None, Start, Stop, Filter, Position };
    struct SPacketRefusal {
        EPacketField field = EPacketField::None;
        QString message;
    };
    static SPacketForm PacketForm(const NET_DVR_ATM_PACKET_IDENTIFY& identify, const NET_DVR_ATM_PACKET_FILTER& filter);
    // The first refusal in the dialog's order: start, stop, then (filter on)
    // the position before the filter text.
    static SPacketRefusal CheckPacket(const SPacketForm& form);
    // With the filter off only its switch is written: its mode, text and
    // position stay as they came.
    static void StorePacket(const SPacketForm& form, NET_DVR_ATM_PACKET_IDENTIFY& identify,
                            NET_DVR_ATM_PACKET_FILTER& filter);

    // ---- trigger channels ----
    struct STriggerRow {
        QString text;
        int channel = 0;  // 1 to 64: its flag is byte channel - 1
        bool checked = false;
    };
    // The analog channels, then the IP channels bound to a device. A channel
    // without a flag (outside 1 to 64, as a first digital channel of 0 or a
    // device's analog count above 64 give) has no row, so no flag outside the
    // record is ever read or written.
    static std::vector<STriggerRow> TriggerRows(const NET_DVR_ATM_TRIGGER_CHAN& trigger,
                                                const NET_DVR_IPPARACFG_V40& ip, int analogCount, int startChannel);
    struct SDelayForm {
        bool enabled = false;
        QString text;
    };
    static SDelayForm DelayForm(const NET_DVR_ATM_TRIGGER_CHAN& trigger);
    // True when the delay must be typed first.
    static bool DelayMissing(const SDelayForm& form) { return form.enabled && form.text.isEmpty(); }
    // The rows' flags and the delay; a delay switched off keeps its seconds.
    static void StoreTrigger(const std::vector<STriggerRow>& rows, const SDelayForm& delay,
                             NET_DVR_ATM_TRIGGER_CHAN& trigger);

    // ---- transaction fields ----
    enum EMainType { kCardNo = 0, kTradeAction = 1, kAmount = 2, kSerialNo = 3 };
    enum ELocation { kTokenOffset = 0, kFixedOffset = 1 };
    enum ELength { kVariable = 0, kFixed = 1, kAuto = 2 };
    enum ETab { kNoTab = -1, kLocationTab = 0, kLengthTab = 1, kOthersTab = 2 };

    // The entries of the form, as shown or typed (numbers as unsigned
    // decimal texts).
    struct SFieldForm {
        int location = kTokenOffset;
        QString fixedOffset;
        QString token;
        bool tokenHex = false;
        QString multiplier;
        QString extraLength;
        int length = kVariable;
        QString fixedLength;
        QString minLength;
        QString maxLength;
        QString termination;
        bool terminationHex = false;
        QString lengthValue;
        QString lengthPosition;
        QString prefix;
        QString actionCode;
        bool actionHex = false;
    };
    // A package shown leaves the action entries empty; an entry shown leaves
    // the length entries empty (the dialog keeps what they showed).
    static SFieldForm PackageForm(const NET_DVR_ATM_PACKAGE_OTHERS& package);
    static SFieldForm ActionForm(const NET_DVR_ATM_PACKAGE_ACTION& action);
    // Only the chosen location and length modes are written; the fields of
    // the others keep their values.
    static void StorePackage(const SFieldForm& form, NET_DVR_ATM_PACKAGE_OTHERS& package);
    static void StoreAction(const SFieldForm& form, NET_DVR_ATM_PACKAGE_ACTION& action);

    // What the checks see of the form.
    struct SEntryState {
        bool enabled = false;
        QString text;
    };
    struct SCheckSnapshot {
        SEntryState fixedOffset, multiplier, extraLength, fixedLength, minLength, maxLength, lengthValue,
            lengthPosition;
        int locationId = -1;  // the location group's checked id
        bool tokenHex = false;
        QString token;
        int lengthId = -1;
        bool terminationHex = false;
        QString termination;
        int mainType = kCardNo;
        bool actionHex = false;
        QString actionCode;
    };
    enum class EEntry {
        None,
        FixedOffset,
        Multiplier,
        ExtraLength,
        FixedLength,
        MinLength,
        MaxLength,
        LengthValue,
        LengthPosition,
        Token,
        Termination,
        ActionCode
    };
    struct SCheckResult {
        EEntry entry = EEntry::None;
        int tab = kNoTab;
        QString message;
    };
    // The first failure, in the dialog's order; disabled entries are never
    // checked.
    static SCheckResult CheckWindowInfo(const SCheckSnapshot& form);

    // ---- picture positions ----
    // The null rectangle: no text rectangle on the preview.
    static QRect NullRect() { return QRect(QPoint(0, 0), QPoint(-1, -1)); }
    // The 200 x 96 rectangle at the card number's position, halved.
    static QRect CardRect(const NET_DVR_ATM_PACKAGE_OTHERS& card);
    // The rectangle a dialog opens with: the card's, when its position is on.
    static QRect InitialRect(const NET_DVR_ATM_PACKAGE_OTHERS& card);
    // Every item's position from the rectangle's top-left corner, a line of
    // 32 device units apart; the null rectangle switches them all off and
    // keeps their coordinates.
    static void StorePositions(const QRect& rect, NET_DVR_ATM_PACKAGE_OTHERS& card,
                               NET_DVR_ATM_PACKAGE_ACTION (&actions)[NET_DVR_ATM_TRADE_ACTIONS],
                               NET_DVR_ATM_PACKAGE_OTHERS& amount, NET_DVR_ATM_PACKAGE_OTHERS& serial);
    // The first trigger channel (flag exactly 1), else channel 1.
    static int PreviewChannel(const NET_DVR_ATM_TRIGGER_CHAN& trigger);

    // The display prefix takes letters, digits and a fixed set of
    // punctuation, "-" and "=" among them.
    static QRegExp PrefixPattern();
    static constexpr int kPrefixMaxLength = 10;
    static constexpr int kRectWidth = 200;
    static constexpr int kRectHeight = 96;

private:
    static QString FieldBytesText(const BYTE* field, size_t width);
    static void StoreFieldBytes(BYTE* field, size_t width, const QString& text);
};

}  // namespace YKConfig

#endif
