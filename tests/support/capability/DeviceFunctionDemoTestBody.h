/*
 * Logs in to simulated devices one after another, asks each for a capability document through its
 * getter and compares the answer with the fixture parsed directly by the same document class. Both
 * sides become text through the same Describe overloads, so a mismatch points to the fetch and not
 * to the wording. The expected texts are built with the table, before the loop makes its logins. A
 * failed request turns into a text of its own, which then fails the comparison.
 */
#ifndef KELO_TESTS_CAPABILITY_DEVICEFUNCTIONDEMOTESTBODY_H
#define KELO_TESTS_CAPABILITY_DEVICEFUNCTIONDEMOTESTBODY_H

// The device-function documents the demo installation's devices answer,
// fetched through their requests, in the build of the includer (capbuild):
// each reads as its fixture states.

#include "CapabilityBuild.h"
#include "ChannelAbilityTestBody.h"
#include "StorageAbilityTestBody.h"
#include "request/CCapabilityApp.h"

#include "sim/SimTestFixture.h"
#include "simctl/SimControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace devicefunctiondemo {

using App = capbuild::CCapabilityApp;

// The expected side, made without login or request. The using-declarations put both overload sets
// in scope and the type Document picks one; the documents live in capbuild, so argument-dependent
// lookup alone would not find Describe in channeldoc or storagedoc.
template <typename Document>
std::string FixtureAs(const char* fixture) {
    using channeldoc::Describe;
    using storagedoc::Describe;
    return Describe(Document(docdescribe::SimFixture(fixture)));
}

// Document must be named by the caller because no parameter mentions it, while Get is deduced from
// the lambda. Get returns whether the fetch worked.
template <typename Document, typename Get>
std::string Fetched(Get get, LONG login, unsigned int* error) {
    using channeldoc::Describe;
    using storagedoc::Describe;
    Document document;
    // The row hands over a pointer but the getter takes a reference, so error must not be null.
    if (!get(document, *error, login)) {
        // Standing in for a description, this puts the error number into the message of the failed
        // comparison: error 7 reads as "failed, error 7".
        return "failed, error " + std::to_string(*error);
    }
    return Describe(document);
}

TEST(CapabilityDemoDocuments, EachGetterReadsTheFixtureOfItsDevice) {
    // Only success is checked and the id is dropped; the loop makes its own login for each row,
    // the recorder's rows included.
    ASSERT_GE(simtest::LoginDemoRecorder(), 0);
    struct SRow {
        const char* what;
        const char* address;
        // Each lambda has its own type and the document types differ, so std::function and a plain
        // text result let the rows share one table.
        std::function<std::string(LONG, unsigned int*)> fetched;
        std::string expected;
    };
    const std::vector<SRow> rows = {
        {"recorder: PTZ of channel 33", "192.0.2.10",
         [](LONG id, unsigned int* e) {
             // Channel 33 here and channel 1 of the gate camera below are both expected to read as
             // ptz.xml; the rows differ in the device and channel asked.
             return Fetched<capbuild::PTZAbility>([](capbuild::PTZAbility& d, unsigned int& error,
                                                     LONG login) { return App::GetPTZAbility(d, error, login, 33); },
                                                  id, e);
         },
         FixtureAs<capbuild::PTZAbility>("ptz.xml")},
        {"gate camera: PTZ", "192.0.2.22",
         [](LONG id, unsigned int* e) {
             return Fetched<capbuild::PTZAbility>([](capbuild::PTZAbility& d, unsigned int& error,
                                                     LONG login) { return App::GetPTZAbility(d, error, login, 1); },
                                                  id, e);
         },
         FixtureAs<capbuild::PTZAbility>("ptz.xml")},
        {"lobby camera: ROI", "192.0.2.21",
         [](LONG id, unsigned int* e) {
             return Fetched<capbuild::ROIAbility>([](capbuild::ROIAbility& d, unsigned int& error,
                                                     LONG login) { return App::GetROIAbility(d, error, login, 1, ""); },
                                                  id, e);
         },
         FixtureAs<capbuild::ROIAbility>("roi-fixed.xml")},
        {"recorder: picture capture", "192.0.2.10",
         [](LONG id, unsigned int* e) {
             return Fetched<capbuild::JpegCaptureAbility>(
                 [](capbuild::JpegCaptureAbility& d, unsigned int& error, LONG login) {
                     return App::GetJpegCaptureAbility(d, error, login, 33, "");
                 },
                 id, e);
         },
         FixtureAs<capbuild::JpegCaptureAbility>("jpegcapture.xml")},
        {"fisheye camera: fisheye", "192.0.2.24",
         [](LONG id, unsigned int* e) {
             return Fetched<capbuild::FishEyeAbility>(
                 [](capbuild::FishEyeAbility& d, unsigned int& error, LONG login) {
                     return App::GetFishEyeAbility(d, error, login, 1, "");
                 },
                 id, e);
         },
         FixtureAs<capbuild::FishEyeAbility>("fisheye.xml")},
        {"recorder: GB/T 28181 access", "192.0.2.10",
         [](LONG id, unsigned int* e) {
             return Fetched<capbuild::GBTAccessAbility>(
                 [](capbuild::GBTAccessAbility& d, unsigned int& error, LONG login) {
                     return App::GetGBTAccessAbility(d, error, login, 1);
                 },
                 id, e);
         },
         FixtureAs<capbuild::GBTAccessAbility>("gbt.xml")},
        {"recorder: IP-camera access", "192.0.2.10",
         [](LONG id, unsigned int* e) {
             return Fetched<capbuild::GetAccessDeviceChannelAbility>(
                 [](capbuild::GetAccessDeviceChannelAbility& d, unsigned int& error, LONG login) {
                     // The doubled Get is the getter prefix before a type whose own name starts
                     // with Get.
                     return App::GetGetAccessDeviceChannelAbility(d, error, login, 0);
                 },
                 id, e);
         },
         FixtureAs<capbuild::GetAccessDeviceChannelAbility>("access-channel.xml")},
        {"recorder: video-source activation", "192.0.2.10",
         [](LONG id, unsigned int* e) {
             return Fetched<capbuild::VideoSourceActivationAbility>(
                 [](capbuild::VideoSourceActivationAbility& d, unsigned int& error, LONG login) {
                     return App::GetVideoSourceActivationAbility(d, error, login, 33);
                 },
                 id, e);
         },
         FixtureAs<capbuild::VideoSourceActivationAbility>("video-source.xml")},
        {"recorder: IP channel 33", "192.0.2.10",
         [](LONG id, unsigned int* e) {
             return Fetched<capbuild::DynChannelAbility>(
                 [](capbuild::DynChannelAbility& d, unsigned int& error, LONG login) {
                     return App::GetDynChannelAbility(d, error, login, 33);
                 },
                 id, e);
         },
         FixtureAs<capbuild::DynChannelAbility>("dynchan.xml")},
        {"recorder: record", "192.0.2.10",
         [](LONG id, unsigned int* e) {
             // Here and in the RAID row the getter takes no channel, only the login.
             return Fetched<capbuild::RecordAbility>([](capbuild::RecordAbility& d, unsigned int& error,
                                                        LONG login) { return App::GetRecordAbility(d, error, login); },
                                                     id, e);
         },
         FixtureAs<capbuild::RecordAbility>("record.xml")},
        {"storage server: RAID", "192.0.2.50",
         [](LONG id, unsigned int* e) {
             return Fetched<capbuild::RAID>([](capbuild::RAID& d, unsigned int& error,
                                               LONG login) { return App::GetDeviceRAIDParam(d, error, login); },
                                            id, e);
         },
         FixtureAs<capbuild::RAID>("raid.xml")},
    };
    for (const SRow& row : rows) {
        NET_DVR_DEVICEINFO_V30 info{};
        const LONG login = NET_DVR_Login_V30(row.address, 8000, "admin", "Demo12345", &info);
        // A failed login ends the test at once, while a mismatch below only marks its row and lets
        // the next one run.
        ASSERT_GE(login, 0) << row.what;
        unsigned int error = 0;
        const std::string fetched = row.fetched(login, &error);
        EXPECT_EQ(fetched, row.expected) << row.what;
        // Equality alone would also hold if both sides read as not capable; the leading C rules
        // that out.
        EXPECT_EQ(fetched.substr(0, 1), "C") << row.what << ": the fixture is capable";
        NET_DVR_Logout_V30(login);
    }
    simctl::Reset();
}

}  // namespace devicefunctiondemo

#endif
