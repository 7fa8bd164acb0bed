#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_ROWPAGERECEIVER_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_ROWPAGERECEIVER_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Public/DeviceLog/CRowPageHandshake.h"
#include "Public/Table/CTreeViewItem.h"
#include "sim/AdvanceClock.h"

namespace kelotest {

// One page of rows as the view saw it.
struct SRowPage {
    std::vector<QStringList> rows;  // each row's display texts
    int delivered = 0;
    int total = 0;
};

// Acts as the view of one of the library's paged searches (the log and
// record searches): the test connects the thread's page signal to Take by a
// queued connection, as a view on the GUI thread takes it. Unless the test
// holds its answer, the rows are kept and the thread asked for the next
// page; a held page stays the thread's.
class CRowPageReceiver : public QObject {
public:
    CRowPageReceiver(int columns, std::function<void()> startNow, bool answers)
        : m_columns(columns), m_startNow(std::move(startNow)), m_answers(answers) {}

    void Take(const QList<YKConfig::CTreeViewItem*>& items, int delivered, int total) {
        SRowPage page{{}, delivered, total};
        for (YKConfig::CTreeViewItem* item : items) {
            QStringList texts;
            for (int column = 0; column < m_columns; ++column) {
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
            owned.emplace_back(item);
        }
        held.clear();
        m_startNow();
    }

    std::vector<QStringList> Rows() const {
        std::vector<QStringList> all;
        for (const SRowPage& page : pages) {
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
    // Each page's (delivered, total).
    std::vector<std::pair<int, int>> Counts() const {
        std::vector<std::pair<int, int>> counts;
        for (const SRowPage& page : pages) {
            counts.emplace_back(page.delivered, page.total);
        }
        return counts;
    }

    std::vector<SRowPage> pages;
    QList<YKConfig::CTreeViewItem*> held;  // the last page, while not answered
    std::vector<std::unique_ptr<YKConfig::CTreeViewItem>> owned;

private:
    int m_columns;
    std::function<void()> m_startNow;
    bool m_answers;
};

// Advances the clock a poll pause of the search's handshake at a time until
// `reached`.
inline bool DriveRowPages(const std::function<bool()>& reached) {
    return AdvanceClockUntil(reached, static_cast<int64_t>(YKConfig::CRowPageHandshake::kPollPauseMs));
}

}  // namespace kelotest

#endif
