#include <gtest/gtest.h>

#include "Message/CErrorInfoMgr.h"
#include "CYKRemErrorCode.h"

namespace {

using YKConfig::CErrorInfoMgr;

TEST(YKConfigErrorInfoMgrTest, TextsOfPairs) {
    const struct {
        int kind, code;
        const char* text;
    } cases[] = {
        {0, 0, ""},
        {1, 0, ""},
        {9, 0, ""},
        {1, 23, "Error code is XRNetSDK.dll[23].(Device doesn't support this function.)"},
        {0, 1, "Error code is Ostrelle.dll[1].(Failed to allocate memory, please restart the program.)"},
        {0, 7, "Error code is Ostrelle.dll[7]."},
        {4, 7, "Error code is SQLite[7]."},
        {1, 51, "Error code is XRNetSDK.dll[51]."},
        {1, 241, "Error code is XRNetSDK.dll[241]."},
        {1, 402, "Error code is XRNetSDK.dll[402]."},
        {1, -1, "Error code is XRNetSDK.dll[-1]."},
        {1, 401, "Error code is XRNetSDK.dll[401].(Not enough permissions.)"},
        {2, 3, "Error code is Quilfile.dll[3]."},
        {3, 3, "Error code is SMS[3]."},
        {5, 3, "Error code is Movra.dll[3]."},
        {6, 3, "Error code is ZUL.dll[3]."},
        {7, 3, "Error code is Dastrel.dll[3]."},
        {8, 3, "Error code is Stovane[3]."},
        {9, 5, "Error code is [5]."},
        {-1, 5, "Error code is [5]."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, CErrorInfoMgr::GetErrorInfoByCode(c.kind, c.code).toStdString()) << c.kind << "," << c.code;
    }
}

TEST(YKConfigErrorInfoMgrTest, SdkMessageTable) {
    int withMessage = 0;
    for (int code = -100; code <= 2000; ++code) {
        if (!CErrorInfoMgr::GetXRNetSDKErrorInfo(code).isEmpty()) {
            ++withMessage;
        }
    }
    EXPECT_EQ(125, withMessage);
    EXPECT_EQ(CErrorInfoMgr::GetXRNetSDKErrorInfo(2), CErrorInfoMgr::GetXRNetSDKErrorInfo(13));
    EXPECT_EQ(CErrorInfoMgr::GetXRNetSDKErrorInfo(236), CErrorInfoMgr::GetXRNetSDKErrorInfo(238));
    EXPECT_EQ("No enough space.", CErrorInfoMgr::GetXRNetSDKErrorInfo(236).toStdString());
    EXPECT_EQ("Alias is duplicate (for TvDDNS).", CErrorInfoMgr::GetXRNetSDKErrorInfo(150).toStdString());
    EXPECT_EQ("At least 3 idle physical disks are required.", CErrorInfoMgr::GetXRNetSDKErrorInfo(242).toStdString());
    for (int code : {0, 51, 65, 67, 68, 84, 86, 88, 89, 91, 149, 151, 199, 241, 243, 400}) {
        EXPECT_TRUE(CErrorInfoMgr::GetXRNetSDKErrorInfo(code).isEmpty()) << code;
    }
    for (int code : {0, 4, 11, 13}) {
        EXPECT_TRUE(CErrorInfoMgr::GetOstrelleErrorInfo(code).isEmpty()) << code;
    }
    EXPECT_TRUE(CErrorInfoMgr::GetQuilfileErrorInfo(1).isEmpty());
    EXPECT_TRUE(CErrorInfoMgr::GetSMSErrorInfo(1).isEmpty());
    EXPECT_TRUE(CErrorInfoMgr::GetStovane(1).isEmpty());
    EXPECT_TRUE(CErrorInfoMgr::GetKelo7310ErrorInfo(1).isEmpty());
}

TEST(YKConfigErrorInfoMgrTest, LastErrorTextIsThatOfTheCallingThread) {
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, 7);
    EXPECT_EQ("Error code is XRNetSDK.dll[7].(Failed to connect to the device.)",
              CErrorInfoMgr::GetErrorInfo().toStdString());
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 0);
    EXPECT_EQ("", CErrorInfoMgr::GetErrorInfo().toStdString());
}

}  // namespace
