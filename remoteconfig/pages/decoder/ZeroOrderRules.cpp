#include "decoder/ZeroOrderRules.h"

#include <algorithm>

#include <QCoreApplication>

namespace YKConfig {

namespace ZeroOrderRules {

namespace {

// The texts belong to the dialog's translation context.
const char* const kZeroOrderContext = "YKConfig::CZeroOrder";

constexpr SLayout kZeroOrderLayouts[] = {{1, 1, 32}, {4, 2, 8}, {9, 3, 4}, {16, 4, 2}};
constexpr int kZeroOrderIPEntries = 64;

QString ZeroOrderNumbered(const char* prefix, int number) {
    return QCoreApplication::translate(kZeroOrderContext, prefix) + QString::asprintf("%02d", number);
}

}  // namespace

std::vector<SCamera> OfferedCameras(const NET_DVR_IPPARACFG_V40& ipPara, bool ipParaValid, int analogCount) {
    std::vector<SCamera> cameras;
    cameras.push_back({0, QStringLiteral("X")});
    const int analog = std::min(std::max(analogCount, 0), kMaxAnalogOffered);
    for (int n = 1; n <= analog; ++n) {
        if (!ipParaValid || ipPara.byAnalogChanEnable[n - 1] != 0) {
            cameras.push_back({n, ZeroOrderNumbered(QT_TRANSLATE_NOOP("YKConfig::CZeroOrder", "Camera "), n)});
        }
    }
    if (!ipParaValid) {
        return cameras;
    }
    for (int k = 1; k <= kZeroOrderIPEntries; ++k) {
        const NET_DVR_STREAM_MODE& entry = ipPara.struStreamMode[k - 1];
        if (entry.byGetStreamType == 0 && entry.uGetStream.struChanInfo.byIPID != 0) {
            cameras.push_back(
                {kIPCameraBase + k, ZeroOrderNumbered(QT_TRANSLATE_NOOP("YKConfig::CZeroOrder", "IP Camera "), k)});
        }
    }
    return cameras;
}

std::optional<SLayout> Layout(int windowIndex) {
    if (windowIndex < 0 || windowIndex > 3) {
        return std::nullopt;
    }
    return kZeroOrderLayouts[windowIndex];
}

int LastPage(int windowIndex) {
    const std::optional<SLayout> layout = Layout(windowIndex);
    return layout ? layout->pages - 1 : -1;
}

std::vector<int> PagePositions(int windowIndex, int page) {
    std::vector<int> positions;
    const std::optional<SLayout> layout = Layout(windowIndex);
    if (!layout || page < 0) {
        return positions;
    }
    const int first = page * layout->perPage;
    const int end = std::min(first + layout->perPage, kPositions);
    for (int position = first; position < end; ++position) {
        positions.push_back(position);
    }
    return positions;
}

SCell Cell(int windowIndex, int slot) {
    const std::optional<SLayout> layout = Layout(windowIndex);
    const int columns = layout ? layout->columns : 1;
    return {slot / columns, slot % columns};
}

void Choose(Order& order, int position, int item) {
    if (position < 0 || position >= kPositions) {
        return;
    }
    order[position] = item;
    if (item == 0) {
        return;
    }
    for (int other = 0; other < kPositions; ++other) {
        if (other != position && order[other] == item) {
            order[other] = 0;
        }
    }
}

Order ShownOrder(const NET_DVR_PREVIEWCFG_V30& preview, const std::vector<SCamera>& offered) {
    Order order{};
    for (int position = 0; position < kPositions; ++position) {
        const int stored = preview.bySwitchSeq[position];
        int item = 0;
        for (size_t i = 1; i < offered.size(); ++i) {
            if (offered[i].value == stored) {
                item = static_cast<int>(i);
                break;
            }
        }
        Choose(order, position, item);
    }
    return order;
}

Order DefaultOrder(const Order& current, const std::vector<SCamera>& offered) {
    Order order = current;
    const int cameras = static_cast<int>(offered.size()) - 1;
    for (int i = 0; i < cameras && i < kPositions; ++i) {
        Choose(order, i, i + 1);
    }
    return order;
}

void SaveOrder(NET_DVR_PREVIEWCFG_V30& preview, const Order& order, const std::vector<SCamera>& offered) {
    for (int position = 0; position < kPositions; ++position) {
        const int item = order[position];
        const int value = item > 0 && item < static_cast<int>(offered.size()) ? offered[item].value : 0;
        preview.bySwitchSeq[position] = value == 0 ? kNoCamera : static_cast<uint8_t>(value);
    }
}

}  // namespace ZeroOrderRules

}  // namespace YKConfig
