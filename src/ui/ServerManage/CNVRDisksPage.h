#ifndef KELO_UI_CNVRDISKSPAGE_H
#define KELO_UI_CNVRDISKSPAGE_H

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "XRNetSDK.h"

class CNVRConfigNotices;
class CNVRConfigSession;
class CWidgetTimer;
class QWidget;

namespace KeloUiForMac {
class Ui_NVRWndConfig;
}

// The disks page: the server's disks, read at the first visit, and the
// format run over the disks the operator checked: one disk at a time, its
// progress polled on the project's clock, the failures told together at the
// end with the question to reboot. While a run lasts the window takes no
// input; the page says so by BusyChanged.
class CNVRDisksPage : public QObject {
    Q_OBJECT

public:
    static constexpr int kFormatPollMs = 1000;
    // Failing progress answers for this long count the disk as failed, so a
    // server lost mid-format cannot keep the window disabled for ever.
    static constexpr int kFormatGiveUpMs = 30000;

    CNVRDisksPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session, const CNVRConfigNotices& notices,
                  QWidget* window);
    // A disk whose format is still polled keeps its handle on the server
    // side; it goes back.
    ~CNVRDisksPage() override;

    bool IsFormatting() const { return m_running; }

    void Visit();
    void Read();
    void Show();
    void Format();
    // Starts the format of the run's next disk, or ends the run.
    void FormatNext();
    void Poll();
    void RereadAfterFormat(std::vector<int>& disks);

signals:
    void BusyChanged(bool busy);

private:
    static QString FailureText(int disk);
    void EndRun();
    void FinishDisk();
    void CloseHandle();

    KeloUiForMac::Ui_NVRWndConfig& m_ui;
    CNVRConfigSession& m_session;
    const CNVRConfigNotices& m_notices;
    QWidget* m_window;

    std::vector<int> m_disks;
    size_t m_cursor = 0;
    QStringList m_failures;
    LONG m_handle = -1;
    CWidgetTimer* m_timer = nullptr;
    bool m_running = false;
    // Clock tick of the disk's start or its last progress answer.
    uint64_t m_lastAnswer = 0;
};

#endif
