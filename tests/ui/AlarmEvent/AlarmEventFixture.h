#ifndef KELO_TESTS_UI_ALARMEVENT_ALARMEVENTFIXTURE_H
#define KELO_TESTS_UI_ALARMEVENT_ALARMEVENTFIXTURE_H

#include <QCoreApplication>
#include <QStringList>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ui/FrameCoreFixture.h"
#include "Alarm/Core/AlarmRecords.h"
#include "Alarm/Core/CAlarmCenter.h"
#include "BusinessRelated/CSoundFilePlayer.h"

namespace kelotest {

// The core of the frame's tests with the alarm centre emptied around each
// test and every sound the program asks for recorded instead of played.
class AlarmEventFixture : public FrameCoreFixture {
protected:
    void SetUp() override {
        FrameCoreFixture::SetUp();
        Center()->ClearAlarms();
        m_sound = std::make_unique<CSoundFilePlayer::ScopedPlayer>([this](const QString& path) { m_played << path; });
    }
    void TearDown() override {
        m_sound.reset();
        Center()->ClearAlarms();
        QCoreApplication::processEvents();
        FrameCoreFixture::TearDown();
    }

    static Kelo7310::CAlarmCenter* Center() { return Kelo7310::CSingleton<Kelo7310::CAlarmCenter>::Instance(); }

    // A pooled record of any type, stamped with the held clock. Types of the
    // device records ignore the channel.
    static std::shared_ptr<Kelo7310::CAlarmInfo> MakeAlarm(
        int type, unsigned device, unsigned channel, const std::string& detail,
        Kelo7310::CAlarmInfo::Source source = Kelo7310::CAlarmInfo::Device);

    // An operation record with the camera's keys, as the preview writes it.
    struct CameraLogRow {
        unsigned group;
        unsigned camera;
        int type;
        std::string content;
        bool operator==(const CameraLogRow& o) const {
            return group == o.group && camera == o.camera && type == o.type && content == o.content;
        }
    };
    friend std::ostream& operator<<(std::ostream& out, const CameraLogRow& row) {
        return out << "{" << row.group << ", " << row.camera << ", " << row.type << ", \"" << row.content << "\"}";
    }
    // The operation records so far, device key none and the user checked.
    static std::vector<CameraLogRow> CameraLogRows();

    // Sounds asked for since the last call.
    QStringList Played() {
        QStringList played;
        played.swap(m_played);
        return played;
    }

    QStringList m_played;
    std::unique_ptr<CSoundFilePlayer::ScopedPlayer> m_sound;
};

}  // namespace kelotest

#endif
