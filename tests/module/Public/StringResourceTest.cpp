#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Public/StringResource.h"

TEST(StringResource, FieldSizesAndDefaults) {
    const Kelo7310::StringResource fresh;
    EXPECT_EQ(sizeof(fresh.szNotSameTable), 129u);
    EXPECT_EQ(sizeof(fresh.szNoTable), 129u);
    EXPECT_EQ(sizeof(fresh.szCamera), 63u);
    EXPECT_EQ(sizeof(fresh.szHD), 63u);
    EXPECT_EQ(sizeof(fresh.szSensorAlarm), 257u);
    EXPECT_EQ(sizeof(fresh.szResolutionMismatchAlarm), 257u);
    EXPECT_EQ(sizeof(fresh.szDeviceAlarmSetupFailed), 500u);
    EXPECT_EQ(sizeof(fresh.szDecoderAlarmSetupFailed), 500u);
    EXPECT_EQ(sizeof(fresh.szFrontPanelException), 257u);

    EXPECT_STREQ(fresh.szNotSameTable, "Not the same table: ");
    EXPECT_STREQ(fresh.szNoTable, "no table: ");
    EXPECT_STREQ(fresh.szCamera, "Camera");
    EXPECT_STREQ(fresh.szIPCamera, "IPCamera");
    EXPECT_STREQ(fresh.szZeroCamera, "ZeroCamera");
    EXPECT_STREQ(fresh.szSensorAlarm, "Sensor alarm");
    EXPECT_STREQ(fresh.szVCATraversePlaneAlarm, "");
    EXPECT_STREQ(fresh.szAudioMutationAlarm, "");
    EXPECT_STREQ(fresh.szResolutionMismatchAlarm, "Input/Recording resolution mismatch alarm");
    EXPECT_STREQ(fresh.szNVRAlarmSetupFailed, "Failed to setup alarm, NVR name: %s, error code: %d.");
    EXPECT_TRUE(fresh.strAppPath.empty());
    EXPECT_STREQ(fresh.szOpticalException, "Optical Excption");
    EXPECT_STREQ(fresh.szFrontPanelException, "Front Panel Excption");

    // The global instance starts out with the same defaults.
    EXPECT_STREQ(Kelo7310::g_struStrResource.szIPCamera, "IPCamera");
    EXPECT_STREQ(Kelo7310::g_struStrResource.szDeviceAlarmSetupFailed,
                 "Failed to setup alarm, device name: %s, error code: %d.");
}

// A translation longer than its field is cut to the field size minus one and
// stays terminated; the bytes after the field are untouched.
TEST(StringResource, AssignCutsToTheField) {
    Kelo7310::StringResource resource;
    const std::string longText(200, 'k');
    Kelo7310::StringResource::Assign(resource.szCamera, longText);
    EXPECT_EQ(std::strlen(resource.szCamera), sizeof(resource.szCamera) - 1);
    EXPECT_EQ(resource.szIPCamera[0], 'I');

    Kelo7310::StringResource::Assign(resource.szCamera, "Kamera");
    EXPECT_STREQ(resource.szCamera, "Kamera");
    Kelo7310::StringResource::Assign(resource.szCamera, static_cast<const char*>(nullptr));
    EXPECT_STREQ(resource.szCamera, "");
}
