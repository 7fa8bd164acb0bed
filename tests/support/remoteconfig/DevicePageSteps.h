#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_DEVICEPAGESTEPS_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_DEVICEPAGESTEPS_H

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {

// What the page tests of the configuration window do to a simulated device
// and to a page, as an operator and an observer would.

// The device's block of a configuration read command, as it holds it now.
inline std::vector<uint8_t> DeviceBlock(uint32_t command, const char* device = "recorder") {
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, -1, &block));
    return block;
}

// The offsets at which two blocks differ.
inline std::set<size_t> Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::set<size_t> changed;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            changed.insert(i);
        }
    }
    return changed;
}

// How many times the log holds a call of `function`, and how many set calls
// of this configuration command.
inline size_t CallsOf(const char* function) {
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == function ? 1 : 0;
    }
    return count;
}
inline size_t SetCalls(uint32_t command) {
    size_t count = 0;
    const std::string wanted = "command=" + std::to_string(command) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == "NET_DVR_SetDVRConfig" && call.detail.find(wanted) != std::string::npos ? 1 : 0;
    }
    return count;
}

// The form's widget of that object name.
template <class W = QLineEdit>
W* Field(QWidget* page, const char* name) {
    W* w = page->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, w) << name;
    return w;
}

inline void Press(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::processEvents();
}

}  // namespace ykremwindow

#endif
