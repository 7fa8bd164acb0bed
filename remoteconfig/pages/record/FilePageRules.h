#ifndef YK_CONFIG_PAGES_RECORD_FILEPAGERULES_H
#define YK_CONFIG_PAGES_RECORD_FILEPAGERULES_H

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>

#include "BasicCapability.h"
#include "XRNetSDK.h"

class QAbstractItemModel;

namespace YKConfig {

// What the record file and picture searches of a device share, whether a
// search page of their own or the device window's files page shows them,
// without widgets: the channels offered from the device parameters and the
// IP channel parameters, the two search conditions, which lock and backup
// controls the device's capability leaves, and the backup blocks gathered
// from the ticked rows. Where the files page differs, it passes its own
// value in.
class FilePageRules {
public:
    static constexpr int kIpSlotsPerGroup = 64;
    // A recorder whose files carry no lock the client may filter by.
    static constexpr int kNoLockFilterType = 2301;

    static constexpr int kRecordFilesPerBlock = NET_DVR_BACKUP_MAX_FILES;
    static constexpr int kPicturesPerBlock = NET_DVR_BACKUP_MAX_PICTURES;

    // ---- the result tables ----
    // Number, name, size, start, stop and lock status of a record file.
    static std::vector<int> RecordColumnWidths() { return {60, 170, 50, 130, 130, 50}; }
    // Number, name, time and size of a picture.
    static std::vector<int> PictureColumnWidths() { return {60, 260, 140, 80}; }

    // ---- channels ----
    struct SChannelItem {
        QString text;
        // The channel's number minus 1, as the combo carries it.
        unsigned data = 0;
    };
    static int AnalogChannelCount(const NET_DVR_DEVICECFG_V40& device);
    static int DeviceType(const NET_DVR_DEVICECFG_V40& device);
    static int FirstIpChannel(const NET_DVR_IPPARACFG_V40& ipChannels);
    // Slot 0-63 of a group holds an IP device.
    static bool IpSlotInUse(const NET_DVR_IPPARACFG_V40& group, int slot);
    // `analogPrefix` followed by the camera's number as two digits, data i,
    // for every analog channel.
    static std::vector<SChannelItem> AnalogItems(int analogCount, const QString& analogPrefix);
    // The slots in use of the groups of 64 IP channels in order; slot j of
    // group g is camera 64 g + j + 1 and channel `firstIpChannel` + 64 g + j,
    // so a slot left free still counts; a slot whose channel no int holds is
    // not listed. The search pages read one group, the whole device's
    // setting.
    static std::vector<SChannelItem> IpItems(int firstIpChannel,
                                             const std::vector<const NET_DVR_IPPARACFG_V40*>& groups,
                                             const QString& ipPrefix);
    // The channel a search asks for: the current item's data + 1, so an
    // empty combo searches channel 1.
    static int SearchedChannel(const QVariant& currentData);

    // ---- the record search ----
    enum ELockAttribute {
        AttributeAll = 0,
        AttributeUnlocked = 1,
        AttributeLocked = 2,
    };
    struct SItem {
        const char* text;  // translated by the page that shows it
        int data;
    };
    static std::vector<SItem> AttributeItems();
    // The device's lock filter for an attribute item's data: 255 any, 0
    // unlocked, 1 locked.
    static DWORD LockFilter(int attribute);
    // A zeroed condition with the channel, every file type, the lock filter
    // and the span as the edits show it.
    static NET_DVR_FILECOND_V40 RecordCondition(int channel, int attribute, const QDateTime& start,
                                                const QDateTime& stop);

    // ---- the picture search ----
    enum class EPictureTypes {
        SearchPage,  // the search page's fourteen
        FilesPage,   // the device window's, with playback capture and VCA
    };
    static std::vector<SItem> PictureTypes(EPictureTypes list);
    // A zeroed condition with the channel, the type as its low 8 bits (so
    // "All" asks for 255) and the span; the size and the card stay 0, the
    // search builds its own request from these four.
    static NET_DVR_FIND_PICTURE_PARAM PictureCondition(int channel, int type, const QDateTime& start,
                                                       const QDateTime& stop);

    // Equal times are a span of their own; only a stop before the start is
    // refused.
    static bool SpanRefused(const QDateTime& start, const QDateTime& stop) { return stop < start; }

    // ---- controls the device decides ----
    struct SLockControls {
        bool attributeShown = true;
        bool statusColumnShown = true;
    };
    // By the software capability's lock support when the document and its
    // software part were parsed; offered when the client cannot tell. The
    // type without a lock filter loses the attribute whatever it says.
    static SLockControls LockControls(const BasicCapability& basic, int deviceType);
    // By the software capability's backup support when it was parsed;
    // otherwise the button keeps `shownNow`.
    static bool BackupShown(const BasicCapability& basic, bool shownNow);

    // ---- backup ----
    // A ticked result row: its number counted from 1 and what its record
    // column holds.
    struct SChosenRow {
        int number = 0;
        QVariant record;
    };
    // The rows whose column 0 is checked, in order, with the value of
    // `recordColumn` under the user role.
    static std::vector<SChosenRow> ChosenRows(const QAbstractItemModel& model, int recordColumn);

    // The blocks handed to the backup dialog, freed with this object; one
    // (first row, last row) pair per block; the total in bytes for record
    // files, in whole KiB per picture for pictures.
    template <class Block>
    struct SBlocks {
        std::vector<std::unique_ptr<Block>> owned;
        std::vector<Block*> blocks;
        std::vector<std::pair<int, int>> rows;
        unsigned long long total = 0;
    };
    using SRecordBlocks = SBlocks<NET_DVR_BACKUP_NAME_PARAM>;
    using SPictureBlocks = SBlocks<NET_DVR_BACKUP_PICTURE_PARAM>;
    // A zeroed block, or null when memory ran out; that ends the gathering
    // with the blocks filled so far.
    template <class Block>
    using BlockSource = std::function<std::unique_ptr<Block>()>;
    static SRecordBlocks RecordBlocks(const std::vector<SChosenRow>& chosen,
                                      const BlockSource<NET_DVR_BACKUP_NAME_PARAM>& source = {});
    static SPictureBlocks PictureBlocks(const std::vector<SChosenRow>& chosen,
                                        const BlockSource<NET_DVR_BACKUP_PICTURE_PARAM>& source = {});
    // One file entry of a record block from a found record.
    static void FillFileEntry(NET_DVR_FINDDATA_V30& entry, const NET_DVR_FINDDATA_V40& record);

    // Where a dialog of `dialog`'s size goes to sit centred on `page` (both
    // in the page's parent's coordinates), halves rounded down.
    static QPoint CentredOn(const QRect& page, const QRect& dialog);
};

}  // namespace YKConfig

#endif
