#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_LOGSEARCHTHREADSTEPS_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_LOGSEARCHTHREADSTEPS_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Public/Table/CTreeViewItem.h"
#include "simctl/SimControl.h"

namespace kelotest {

// What the tests of the library's two log search threads (the device log
// page's and the matrix log page's) share: a stand-in for the page the
// thread hands its rows to, and the SDK calls the simulated world saw.

// One page as the log page saw it.
struct SLogSearchPage {
    std::vector<QStringList> rows;  // each row's display texts
    int delivered = 0;
    int total = 0;
};

template <class Thread, class = void>
struct HasLogErrorSignal : std::false_type {};
template <class Thread>
struct HasLogErrorSignal<Thread, std::void_t<decltype(&Thread::SetLogInfoErrorToView)>> : std::true_type {};

// Acts as the log page: takes each page by a queued connection and, unless
// the test holds its answer, keeps the rows and asks for the next page. A
// held page stays the thread's. A thread that reports errors has them noted.
template <class Thread>
class CLogSearchReceiver : public QObject {
public:
    static constexpr int kColumns = 9;

    CLogSearchReceiver(Thread& thread, bool answers) : m_thread(thread), m_answers(answers) {
        connect(&thread, &Thread::SetLogInfoToView, this, &CLogSearchReceiver::Take, Qt::QueuedConnection);
        connect(
            &thread, &Thread::SetLogInfoNullToView, this, [this] { ++nulls; }, Qt::QueuedConnection);
        if constexpr (HasLogErrorSignal<Thread>::value) {
            connect(
                &thread, &Thread::SetLogInfoErrorToView, this, [this](int error) { errors.push_back(error); },
                Qt::QueuedConnection);
        }
    }

    void Take(const QList<YKConfig::CTreeViewItem*>& items, int delivered, int total) {
        SLogSearchPage page{{}, delivered, total};
        for (YKConfig::CTreeViewItem* item : items) {
            QStringList texts;
            for (int column = 0; column < kColumns; ++column) {
                texts << item->data(column, Qt::DisplayRole).toString();
            }
            page.rows.push_back(texts);
        }
        pages.push_back(page);
        held = items;
        if (m_answers) {
            Answer();
        }
    }
    // Takes the held page and wakes the thread.
    void Answer() {
        for (YKConfig::CTreeViewItem* item : held) {
            m_owned.emplace_back(item);
        }
        held.clear();
        m_thread.StartNow();
    }

    std::vector<QStringList> Rows() const {
        std::vector<QStringList> all;
        for (const SLogSearchPage& page : pages) {
            all.insert(all.end(), page.rows.begin(), page.rows.end());
        }
        return all;
    }
    std::vector<QString> Column(int column) const {
        std::vector<QString> texts;
        for (const QStringList& row : Rows()) {
            texts.push_back(row.value(column));
        }
        return texts;
    }

    std::vector<SLogSearchPage> pages;
    int nulls = 0;
    std::vector<int> errors;
    QList<YKConfig::CTreeViewItem*> held;  // the last page, while not answered

private:
    Thread& m_thread;
    bool m_answers;
    std::vector<std::unique_ptr<YKConfig::CTreeViewItem>> m_owned;
};

// How often the simulated world saw `function` since its call log was
// cleared.
inline size_t SimCallsOf(const std::string& function) {
    size_t calls = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        calls += call.function == function ? 1 : 0;
    }
    return calls;
}

}  // namespace kelotest

#endif
