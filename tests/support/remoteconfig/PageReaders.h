#ifndef KELO_TESTS_REMOTECONFIG_PAGEREADERS_H
#define KELO_TESTS_REMOTECONFIG_PAGEREADERS_H

#include <chrono>
#include <functional>
#include <type_traits>
#include <vector>

#include <QCoreApplication>
#include <QList>
#include <QWidget>

#include "ConfigWithDevThread.h"
#include "ServeEvents.h"
#include "event/CChannelConfig.h"
#include "operation/CTriggerOperation.h"
#include "sim/AdvanceClock.h"
#include "zonepages/CSubsystemConfig.h"
#include "zonepages/CTriggerConfig.h"

namespace ykremwindow {

using PageReader = std::function<YKConfig::ConfigWithDevThread*()>;

// The readers that the alarm panel's pages shown in `shown` (the page or a
// host of it) run in the background, in the order they run: the subsystem
// page's scan, then the rows of the zones its pick shows; the trigger
// pages' rows; the channel host's group reads.
inline std::vector<PageReader> BackgroundReadersOf(QWidget* shown) {
    std::vector<PageReader> readers;
    if (shown == nullptr) {
        return readers;
    }
    const auto all = [shown](auto* same) {
        using Page = std::remove_pointer_t<decltype(same)>;
        QList<Page*> pages = shown->findChildren<Page*>();
        if (auto* itself = dynamic_cast<Page*>(shown)) {
            pages.prepend(itself);
        }
        return pages;
    };
    for (YKConfig::CSubsystemConfig* page : all(static_cast<YKConfig::CSubsystemConfig*>(nullptr))) {
        readers.emplace_back([page] { return page->ScanReader(); });
        readers.emplace_back([page] { return page->ZoneReader(); });
    }
    for (YKConfig::CTriggerConfig* page : all(static_cast<YKConfig::CTriggerConfig*>(nullptr))) {
        readers.emplace_back([page] { return page->TriggerReader(); });
    }
    for (YKConfig::CTriggerOperation* page : all(static_cast<YKConfig::CTriggerOperation*>(nullptr))) {
        readers.emplace_back([page] { return page->TriggerReader(); });
    }
    // A recorder that lists its IP channels group by group has the event
    // pages' channel host read the groups in the background.
    for (YKConfig::CChannelConfig* host : all(static_cast<YKConfig::CChannelConfig*>(nullptr))) {
        readers.emplace_back([host] { return host->ChannelReader(); });
    }
    return readers;
}

// Serves the GUI thread's events until every background reader of the
// pages in `shown` has ended and what it queued went through. The end of
// one may start the next, and the subsystem scan's end lists, on the GUI
// thread, the zones its pick shows, waiting on the clock between them: so a
// look finds them all ended twice, with the events served between, before
// the wait ends. This belongs inside a clock call (the clock moves for the
// readers' exchanges and for those waits while the GUI thread is blocked
// here, from deadline to deadline); outside one, an end delivered later
// would wait on a clock nobody moves. False when the hang guard ran out.
inline bool ServeUntilReadersEnded(QWidget* shown) {
    const std::vector<PageReader> readers = BackgroundReadersOf(shown);
    const auto ended = [&readers] {
        for (const PageReader& reader : readers) {
            YKConfig::ConfigWithDevThread* thread = reader();
            if (thread != nullptr && thread->isRunning()) {
                return false;
            }
        }
        return true;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int quiet = 0; quiet < 2;) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        if (!ended()) {
            quiet = 0;
            kelotest::ServeEventsUntilNextLook();
            continue;
        }
        QCoreApplication::processEvents();
        quiet = ended() ? quiet + 1 : 0;
    }
    return true;
}

// Makes the call (a visit, a press) inside one clock call together with the
// wait for the readers it started on the pages that `shown` finds after it,
// so that none of them ends on the GUI thread once the clock stands again.
// False when a reader hangs.
inline bool CallReadingAll(const std::function<void()>& call, const std::function<QWidget*()>& shown) {
    bool ended = true;
    kelotest::AdvanceClockDuringCall([&] {
        call();
        ended = ServeUntilReadersEnded(shown());
    });
    return ended;
}

}  // namespace ykremwindow

#endif
