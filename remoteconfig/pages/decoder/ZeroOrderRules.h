#ifndef YK_CONFIG_PAGES_DECODER_ZEROORDERRULES_H
#define YK_CONFIG_PAGES_DECODER_ZEROORDERRULES_H

#include <array>
#include <optional>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The zero channel's camera order over the records the order dialog is
// handed: which cameras a position may show (IP channel parameters and the
// analog count), how the 32 positions are paged by the window count, and
// the 32 order bytes of the preview parameters. Every position offers the
// same list; a camera stands in one position at most. No widgets.
namespace ZeroOrderRules {

constexpr int kPositions = 32;
// Order byte of an empty position.
constexpr uint8_t kNoCamera = 0xFF;
// Values from 33 on are IP cameras, so analog cameras beyond 32 cannot be
// told apart from them and are not offered.
constexpr int kMaxAnalogOffered = 32;
constexpr int kIPCameraBase = 32;

struct SCamera {
    int value;     // what the order byte holds; 0 for the empty item
    QString text;  // as the dialog shows it
};

// "X" first, then the analog cameras ascending, then the IP cameras
// ascending. Without a good read of the IP channel parameters every analog
// camera is offered and no IP camera.
std::vector<SCamera> OfferedCameras(const NET_DVR_IPPARACFG_V40& ipPara, bool ipParaValid, int analogCount);

// The window-count table; nullopt for an index outside 0 to 3.
struct SLayout {
    int perPage;
    int columns;
    int pages;
};
std::optional<SLayout> Layout(int windowIndex);
int LastPage(int windowIndex);  // -1 without a layout

// Positions (0-based) that page `page` shows, in place order; empty when
// the index has no layout or the page lies past the last.
std::vector<int> PagePositions(int windowIndex, int page);
struct SCell {
    int row;
    int column;
};
// Grid cell of the `slot`-th position of a page.
SCell Cell(int windowIndex, int slot);

// Item index per position; every position is shown as one of the offered
// items.
using Order = std::array<int, kPositions>;

// Position `position` takes item `item`; any other position that showed
// that item becomes empty. Choosing the empty item clears nothing else.
void Choose(Order& order, int position, int item);

// The stored order as shown: a value no offered camera carries is empty,
// and a camera stored at several positions stays at the last of them.
Order ShownOrder(const NET_DVR_PREVIEWCFG_V30& preview, const std::vector<SCamera>& offered);

// Default: positions 1 to k hold the first k offered cameras (k at most 32)
// and every other position is empty; with no camera offered, the order
// stays as it is.
Order DefaultOrder(const Order& current, const std::vector<SCamera>& offered);

// The 32 order bytes at offset 8 from the shown items; an empty position
// or an item index past the list is stored as 0xFF. Nothing else changes.
void SaveOrder(NET_DVR_PREVIEWCFG_V30& preview, const Order& order, const std::vector<SCamera>& offered);

}  // namespace ZeroOrderRules

}  // namespace YKConfig

#endif
