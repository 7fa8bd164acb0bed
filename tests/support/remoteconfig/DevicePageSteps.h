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

#include "sim/DeviceBlockSteps.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {

// What the page tests of the configuration window do to a simulated device
// and to a page, as an operator and an observer would.

// The block steps are simctl's alone, shared with the program's tests.
using kelotest::DeviceBlock;
using kelotest::Differences;
using kelotest::SetCalls;

// How many times the log holds a call of `function`.
inline size_t CallsOf(const char* function) {
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == function ? 1 : 0;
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
