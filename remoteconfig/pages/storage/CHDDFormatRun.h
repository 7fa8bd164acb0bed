#ifndef YK_CONFIG_PAGES_STORAGE_CHDDFORMATRUN_H
#define YK_CONFIG_PAGES_STORAGE_CHDDFORMATRUN_H

#include <cstdint>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

namespace YKConfig {

// One run of disk formats without widgets or device: the disks in table
// order, the one being formatted, what each progress answer means and the
// failure report at the end. Times are the project's clock in ms.
class CHDDFormatRun {
public:
    // A device that stops answering its progress queries for this long
    // fails the disk; the run goes on with the next.
    static constexpr int64_t kGiveUpMs = 30000;
    static constexpr int kPollMs = 1000;

    struct SDisk {
        int disk = 0;   // 0-based
        int shown = 0;  // as the table's "HDD No." shows it
    };
    enum class EStep { Progress, Finished, Failed, Silent };
    struct SAnswer {
        EStep step = EStep::Silent;
        int percent = 0;  // for the progress bar; -1 leaves it
        bool closeHandle = false;
    };

    // The ticked rows' "HDD No." texts in table order; a text that is no
    // positive number is passed over.
    void Begin(const QStringList& shownNumbers);
    bool Empty() const { return m_disks.empty(); }
    bool AtEnd() const { return m_position >= m_disks.size(); }
    const SDisk& Current() const { return m_disks[m_position]; }
    void Next() { ++m_position; }
    const std::vector<SDisk>& Disks() const { return m_disks; }
    std::vector<int> DiskNumbers() const;

    // The current disk's format was started (or refused) at `now`.
    void Started(int64_t now) { m_lastAnswer = now; }
    void StartFailed(const QString& error);
    // One progress query: `answered` false when the query itself failed,
    // `error` then being the library's text for it.
    SAnswer Poll(bool answered, int state, int percent, int64_t now, const QString& error);

    bool Failed() const { return !m_failures.empty(); }
    // One line per failed disk, blank line between, none after the last.
    QString FailureReport() const;

private:
    void Fail(const QString& reason);

    std::vector<SDisk> m_disks;
    size_t m_position = 0;
    std::vector<std::pair<QString, QString>> m_failures;
    int64_t m_lastAnswer = 0;
};

}  // namespace YKConfig

#endif
