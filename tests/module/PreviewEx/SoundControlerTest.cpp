#include <gtest/gtest.h>

#include <memory>

#include "module/StateRecorder.h"
#include "sim/MediaTestStreams.h"
#include "Movra.h"
#include "Playback/Private/PlayStream/CPlayStream.h"
#include "PreviewEx/CSoundControler.h"
#include "Public/CSingleton.h"
#include "simctl/SimControl.h"

namespace kelo_sound_controler_test {

using Kelo7310::CErrorMgr;
using Kelo7310::CPlayStream;
using Kelo7310::CSingleton;
using Kelo7310::CSoundControler;
using kelotest::CStateRecorder;

// An observer that never holds the sound.
class CBystander : public Kelo7310::CObserver {
public:
    void Update() override {}
};

class SoundControlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        simctl::ClearFaults();
        simctl::ClearCallLog();
        m_volume = Sound()->GetVolume();
    }
    void TearDown() override {
        Sound()->SetVolume(m_volume, nullptr);
        simctl::ClearFaults();
    }

    static CSoundControler* Sound() { return CSingleton<CSoundControler>::Instance(); }

    // A decoder playing a live stream, without a window.
    static std::unique_ptr<CPlayStream> PlayingDecoder() {
        const auto stream = kelotest::MakeMediaTestStream("SN-SOUND", 1, 160, 90, 25, 1, 1700000000000LL);
        auto decoder = std::make_unique<CPlayStream>();
        EXPECT_TRUE(decoder->Play(stream.header.data(), 40, 0, true, true));
        return decoder;
    }

private:
    unsigned short m_volume = 0;
};

TEST_F(SoundControlerTest, ASecondHolderSilencesTheFirstWhoIsToldBeforeTheNewOneTakesIt) {
    auto first = PlayingDecoder();
    auto second = PlayingDecoder();
    CStateRecorder<CSoundControler> controller(Sound());
    CStateRecorder<CPlayStream> firstTold(first.get());
    CStateRecorder<CPlayStream> secondTold(second.get());

    ASSERT_TRUE(first->OpenSound());
    EXPECT_EQ(controller.States(), (std::vector<int>{2}));
    EXPECT_EQ(firstTold.States(), (std::vector<int>{3}));
    EXPECT_TRUE(first->OpenSound()) << "holding already";
    EXPECT_EQ(controller.States().size(), 1u);

    controller.Clear();
    firstTold.Clear();
    ASSERT_TRUE(second->OpenSound());
    EXPECT_EQ(controller.States(), (std::vector<int>{3, 2}));
    EXPECT_EQ(firstTold.States(), (std::vector<int>{4}));
    EXPECT_EQ(secondTold.States(), (std::vector<int>{3}));
    EXPECT_FALSE(first->IsSoundOpened());
    EXPECT_TRUE(second->IsSoundOpened());
    EXPECT_FALSE(Sound()->IsSoundOpened(first.get()));
    EXPECT_TRUE(Sound()->IsSoundOpened(second.get()));
    EXPECT_EQ(Movra4_GetSoundPort(), second->getPort());

    // The former holder no longer hears the controller; giving the sound back
    // through it does nothing.
    EXPECT_FALSE(first->CloseSound());
    EXPECT_EQ(first->GetLastErrorCode(), 0u) << "not holding is no error";

    // Stopping the holder gives the sound back.
    controller.Clear();
    ASSERT_TRUE(second->Stop());
    EXPECT_EQ(controller.States(), (std::vector<int>{3}));
    EXPECT_FALSE(second->IsSoundOpened());
    EXPECT_EQ(Movra4_GetSoundPort(), -1);
}

TEST_F(SoundControlerTest, ARefusedPortLeavesNobodyWithTheSound) {
    auto first = PlayingDecoder();
    auto second = PlayingDecoder();
    ASSERT_TRUE(first->OpenSound());
    CStateRecorder<CSoundControler> controller(Sound());
    CStateRecorder<CPlayStream> firstTold(first.get());

    simctl::FailNextCall("Movra4_PlaySound", 99);
    EXPECT_FALSE(second->OpenSound());
    EXPECT_EQ(second->GetLastErrorCode(),
              CErrorMgr::CreateErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_PLAYER, 99));
    EXPECT_EQ(Sound()->GetLastError().GetLastErrorSubModule(), CErrorMgr::EMS_PLAYER);
    EXPECT_EQ(Sound()->GetLastError().GetLastErrorNumber(), 99u);
    EXPECT_EQ(controller.States(), (std::vector<int>{3})) << "only the former holder's loss";
    EXPECT_EQ(firstTold.States(), (std::vector<int>{4}));
    EXPECT_FALSE(Sound()->IsSoundOpened(first.get()));
    EXPECT_FALSE(Sound()->IsSoundOpened(second.get()));
    EXPECT_FALSE(second->IsSoundOpened());
    EXPECT_EQ(Movra4_GetSoundPort(), -1);

    // Bad arguments are refused with the client's (0, 0) and change nothing.
    CBystander nobody;
    EXPECT_FALSE(Sound()->OpenSound(-1, &nobody));
    EXPECT_EQ(Sound()->GetLastError().GetLastErrorSubModule(), CErrorMgr::EMS_CLIENT);
    EXPECT_FALSE(Sound()->OpenSound(first->getPort(), nullptr));
    EXPECT_EQ(controller.States().size(), 1u);
}

TEST_F(SoundControlerTest, OnlyTheHolderClosesAndOnlyAChangedVolumeIsPublished) {
    auto holder = PlayingDecoder();
    ASSERT_TRUE(holder->OpenSound());
    CStateRecorder<CSoundControler> controller(Sound());
    CBystander other;

    simctl::ClearCallLog();
    EXPECT_TRUE(Sound()->CloseSound(&other));
    EXPECT_TRUE(controller.States().empty());
    EXPECT_TRUE(simctl::CallLog().empty()) << "no library call for a non-holder";
    EXPECT_TRUE(Sound()->IsSoundOpened(holder.get()));

    const unsigned short volume = Sound()->GetVolume();
    Sound()->SetVolume(volume, &other);
    EXPECT_TRUE(controller.States().empty()) << "same volume";
    EXPECT_EQ(simctl::CountCalls("Movra4_SetVolume"), 0u);

    // A new volume is published to everyone but the one who set it, and
    // reaches the holder's port.
    CStateRecorder<CPlayStream> holderTold(holder.get());
    ASSERT_TRUE(holder->SetVolume(static_cast<unsigned short>(volume ^ 0x1234)));
    EXPECT_EQ(controller.States(), (std::vector<int>{1}));
    EXPECT_EQ(holderTold.States(), (std::vector<int>{5}));
    EXPECT_EQ(Movra4_GetVolume(holder->getPort()), volume ^ 0x1234);
    EXPECT_TRUE(Sound()->IsSoundOpened(holder.get())) << "still holding, and registered again";

    ASSERT_TRUE(holder->CloseSound());
    EXPECT_FALSE(holder->IsSoundOpened());
    EXPECT_FALSE(holder->SetVolume(1)) << "no longer holding";
}

TEST_F(SoundControlerTest, TheVolumeReachesEachNewHolder) {
    Sound()->SetVolume(0x0456, nullptr);
    auto first = PlayingDecoder();
    auto second = PlayingDecoder();
    ASSERT_TRUE(first->OpenSound());
    EXPECT_EQ(Movra4_GetVolume(first->getPort()), 0x0456);
    EXPECT_EQ(first->GetVolume(), 0x0456);
    Sound()->SetVolume(0x0789, nullptr);
    ASSERT_TRUE(second->OpenSound());
    EXPECT_EQ(Movra4_GetVolume(second->getPort()), 0x0789);
    ASSERT_TRUE(second->CloseSound());
}

}  // namespace kelo_sound_controler_test
