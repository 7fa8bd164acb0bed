/*
 * Network device SDK: the compression parameters of one channel (commands
 * 1040 read / 1041 write, the channel number as channel argument).
 */
#ifndef XRNETSDK_NETSDKCOMPRESSION_H
#define XRNETSDK_NETSDKCOMPRESSION_H

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

/* One stream's encoding (28 bytes). */
typedef struct tagNET_DVR_COMPRESSION_INFO_V30 {
    BYTE byStreamType;      /* 0 video only, 1 video and audio; event block: bit 7 = enabled */
    BYTE byResolution;      /* resolution code of the capability documents */
    BYTE byBitrateType;     /* 0 variable, 1 constant */
    BYTE byPicQuality;      /* 0 best .. 5 */
    DWORD dwVideoBitrate;   /* bitrate code, or bit 31 set and kbps << 10 */
    DWORD dwVideoFrameRate; /* frame rate code */
    WORD wIntervalFrameI;   /* I-frame interval in frames */
    BYTE byIntervalBPFrame; /* 0 BBP, 1 BP, 2 P */
    BYTE byRes1;
    BYTE byVideoEncType;       /* 0xFF: not reported */
    BYTE byAudioEncType;       /* 0xFF: not reported */
    BYTE byVideoEncComplexity; /* 0 low, 1 middle, 2 high */
    BYTE byEnableSvc;          /* 0 off, otherwise on */
    BYTE byRes2;
    BYTE byAudioBitRate; /* MP2L2 rate code: 0 default, 1 8 kbps .. 6 192 kbps */
    BYTE byRes3[2];
    BYTE bySmartCodec; /* 1 on, 0 off */
    BYTE byRes[3];
} NET_DVR_COMPRESSION_INFO_V30, *LPNET_DVR_COMPRESSION_INFO_V30;

typedef struct tagNET_DVR_COMPRESSIONCFG_V30 {
    DWORD dwSize;
    NET_DVR_COMPRESSION_INFO_V30 struNormHighRecordPara; /* main stream, normal recording */
    NET_DVR_COMPRESSION_INFO_V30 struRes;
    NET_DVR_COMPRESSION_INFO_V30 struEventRecordPara; /* main stream, event recording */
    NET_DVR_COMPRESSION_INFO_V30 struNetPara;         /* sub stream */
} NET_DVR_COMPRESSIONCFG_V30, *LPNET_DVR_COMPRESSIONCFG_V30;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_COMPRESSION_INFO_V30) == 28, "compression block is 28 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSION_INFO_V30, dwVideoBitrate) == 4, "bitrate at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSION_INFO_V30, dwVideoFrameRate) == 8, "frame rate at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSION_INFO_V30, wIntervalFrameI) == 12, "I-frame at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSION_INFO_V30, byIntervalBPFrame) == 14, "frame type at 14");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSION_INFO_V30, byVideoEncType) == 16, "video encoding at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSION_INFO_V30, byAudioEncType) == 17, "audio encoding at 17");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSION_INFO_V30, byVideoEncComplexity) == 18, "complexity at 18");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSION_INFO_V30, byEnableSvc) == 19, "SVC at 19");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSION_INFO_V30, byAudioBitRate) == 21, "audio rate at 21");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSION_INFO_V30, bySmartCodec) == 24, "smart codec at 24");
NET_DVR_LAYOUT(sizeof(NET_DVR_COMPRESSIONCFG_V30) == 116, "NET_DVR_COMPRESSIONCFG_V30 is 116 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSIONCFG_V30, struNormHighRecordPara) == 4, "main at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSIONCFG_V30, struEventRecordPara) == 60, "event at 60");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSIONCFG_V30, struNetPara) == 88, "sub stream at 88");

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKCOMPRESSION_H */
