#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_OSDFRAMERETURNS_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_OSDFRAMERETURNS_H

#include <ostream>
#include <string>
#include <vector>

#include <QPoint>
#include <QString>

#include "Public/Overlay/CTextFrame.h"
#include "preview/CStreamPreviewWnd.h"
#include "remoteconfig/EventPageFixture.h"

namespace ykremwindow {

// The operator's way back to the Display page from each page of the
// recorder and camera windows beside it, and the text frames that page must
// then show: for the tests of the preview's frames offscreen and on a
// desktop alike.
namespace osdreturns {

constexpr int kEventGroup = 2;
constexpr int kImageGroup = 16;
constexpr int kDisplayItem = 4;
constexpr int kNameSlot = 8;
constexpr int kDateSlot = 9;
// Every page is left and come back from this often, in turn.
constexpr int kRounds = 2;

struct SPageLeft {
    const char* page;
    int sub;
    int group;
};

// The first three keep the preview playing in a host of their own in the
// same channel window; Alarm and Setting are the window's other pages, for
// which the channel window hides and stops it.
inline const std::vector<SPageLeft>& PagesLeft() {
    static const std::vector<SPageLeft> pages = {
        {"Tampering", 1, kEventGroup}, {"Video Loss", 2, kEventGroup}, {"Motion", 0, kEventGroup},
        {"Alarm", 3, kEventGroup},     {"Setting", 2, kImageGroup},
    };
    return pages;
}

// A frame the page shows; a null text is the date's, which runs with the
// clock.
struct SFrame {
    int slot;
    const char* text;
};

struct SDevice {
    const char* what;
    const char* address;
    const char* id;
    // The channel whose name and date the test ticks; -1 for none, which
    // leaves the device's own settings.
    int tickedChannel;
    // In the order of their slots.
    std::vector<SFrame> frames;
};

// The recorder shows its first channel's name (the lobby camera's) and the
// date; the lobby camera, as it comes, the date, its one text overlay and
// its name.
inline const std::vector<SDevice>& Devices() {
    static const std::vector<SDevice> devices = {
        {"recorder", "192.0.2.10", "recorder", 33, {{kNameSlot, "Lobby"}, {kDateSlot, nullptr}}},
        {"camera", "192.0.2.21", "cam-lobby", -1, {{0, "Entrance"}, {kNameSlot, "Lobby"}, {kDateSlot, nullptr}}},
    };
    return devices;
}

inline void PrintTo(const SDevice& device, std::ostream* out) { *out << device.what; }

// Ticks the name and date of every channel the recorder's page may open
// on, so that its page leaves frames on the preview.
inline void TickNameAndDate(const SDevice& device) {
    if (device.tickedChannel < 0) {
        return;
    }
    for (int channel = device.tickedChannel; channel < device.tickedChannel + 8; ++channel) {
        auto picture = eventpage::DevicePicture(device.id, channel);
        picture->dwShowChanName = 1;
        picture->dwShowOsd = 1;
        eventpage::WriteDevicePicture(device.id, channel, *picture);
    }
}

// The date the record holds now, as the frame must show it.
inline QString SlotText(const YKConfig::CStreamPreviewWnd& preview, const SFrame& frame) {
    if (frame.text != nullptr) {
        return QString::fromUtf8(frame.text);
    }
    return QString::fromLatin1(preview.Shapes().OsdSlot(frame.slot).text);
}

// A frame as a test compares it: its slot, text, state and place (from the
// preview's top left).
inline std::string Described(int slot, const QString& text, const char* state, QPoint at) {
    return "slot " + std::to_string(slot) + " \"" + text.toStdString() + "\" " + state + " at " +
           std::to_string(at.x()) + "," + std::to_string(at.y());
}

}  // namespace osdreturns
}  // namespace ykremwindow

#endif
