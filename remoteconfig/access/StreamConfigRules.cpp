#include "StreamConfigRules.h"

#include <cstddef>
#include <cstring>

namespace YKConfig {

namespace {

// The table's offsets are the records' own: a field that moves in the SDK
// headers stops the build here.
#define YK_PICTURE_FIELD_AT(index, field)                                                              \
    static_assert(kPictureDisplayFields[index].offsetV40 == offsetof(NET_DVR_PICCFG_V40, field) &&     \
                      kPictureDisplayFields[index].offsetV30 == offsetof(NET_DVR_PICCFG_V30, field) && \
                      kPictureDisplayFields[index].width == sizeof(NET_DVR_PICCFG_V40::field) &&       \
                      kPictureDisplayFields[index].width == sizeof(NET_DVR_PICCFG_V30::field),         \
                  #field " is where the display table says")
YK_PICTURE_FIELD_AT(0, dwShowChanName);
YK_PICTURE_FIELD_AT(1, wShowNameTopLeftX);
YK_PICTURE_FIELD_AT(2, wShowNameTopLeftY);
YK_PICTURE_FIELD_AT(3, dwEnableHide);
YK_PICTURE_FIELD_AT(4, dwShowOsd);
YK_PICTURE_FIELD_AT(5, wOSDTopLeftX);
YK_PICTURE_FIELD_AT(6, wOSDTopLeftY);
YK_PICTURE_FIELD_AT(7, byOSDType);
YK_PICTURE_FIELD_AT(8, byDispWeek);
YK_PICTURE_FIELD_AT(9, byOSDAttrib);
YK_PICTURE_FIELD_AT(10, byHourOSDType);
YK_PICTURE_FIELD_AT(11, byFontSize);
#undef YK_PICTURE_FIELD_AT
static_assert(sizeof(kPictureDisplayFields) / sizeof(kPictureDisplayFields[0]) == 12, "twelve display fields");

// Bytes of the compression record whose change needs a reboot, in the
// order they are compared: main stream encoding, sub stream encoding, main
// stream type, sub stream type.
constexpr size_t kCompressionRebootBytes[] = {20, 104, 4, 88};
static_assert(offsetof(NET_DVR_COMPRESSIONCFG_V30, struNormHighRecordPara) + 16 == 20, "main stream encoding");
static_assert(offsetof(NET_DVR_COMPRESSIONCFG_V30, struNetPara) + 16 == 104, "sub stream encoding");
static_assert(offsetof(NET_DVR_COMPRESSIONCFG_V30, struNormHighRecordPara) == 4, "main stream type");
static_assert(offsetof(NET_DVR_COMPRESSIONCFG_V30, struNetPara) == 88, "sub stream type");

}  // namespace

int NeedsReboot(const NET_DVR_COMPRESSION_AUDIO& working, const NET_DVR_COMPRESSION_AUDIO& device) {
    return working.byAudioEncType != device.byAudioEncType ? 1 : 0;
}

int NeedsReboot(const NET_DVR_COMPRESSIONCFG_V30& working, const NET_DVR_COMPRESSIONCFG_V30& device) {
    const auto* left = reinterpret_cast<const uint8_t*>(&working);
    const auto* right = reinterpret_cast<const uint8_t*>(&device);
    for (size_t offset : kCompressionRebootBytes) {
        if (left[offset] != right[offset]) {
            return 1;
        }
    }
    return 0;
}

int NeedsReboot(const NET_DVR_PREVIEW_DISPLAYCFG& working, const NET_DVR_PREVIEW_DISPLAYCFG& device) {
    return working.byDisplayMode != device.byDisplayMode ? 1 : 0;
}

void TransferPictureDisplay(const void* source, void* target, EPictureLayout layout) {
    const auto* from = static_cast<const uint8_t*>(source);
    auto* to = static_cast<uint8_t*>(target);
    for (const SPictureDisplayField& field : kPictureDisplayFields) {
        const uint32_t offset = layout == EPictureLayout::V40 ? field.offsetV40 : field.offsetV30;
        std::memcpy(to + offset, from + offset, field.width);
    }
}

}  // namespace YKConfig
