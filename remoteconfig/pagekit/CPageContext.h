#ifndef YK_CONFIG_PAGEKIT_CPAGECONTEXT_H
#define YK_CONFIG_PAGEKIT_CPAGECONTEXT_H

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

#include "BasicCapability.h"
#include "IPageServices.h"
#include "NetAppAbility.h"

class QWidget;

namespace YKConfig {

class CDevConfigUnify;
class LogSearchConfig;
class RemoteBackUpOperator;

// How a page speaks to the operator. The library's own goes through the
// message service; a test may record instead.
class IPageReporter {
public:
    virtual ~IPageReporter() = default;
    virtual void Inform(QWidget* page, const QString& text) = 0;
    // The library's last error of the calling thread, after the prefix.
    virtual void ShowLastError(QWidget* page, const QString& prefix) = 0;
    // "Get <name> failed." (or "Save <name> failed.") with the last error.
    virtual void ShowLastErrorOf(QWidget* page, const QString& name, bool get) = 0;
};

// What a page is handed when it is made: the hub, the window's capability
// documents (the hub holds what the window parsed), the channel, a way to
// speak and a way to close the window after the device was rebooted. A page
// needs nothing of its window beyond this, so it includes no window header
// and calls no process-wide service.
class CPageContext {
public:
    CPageContext() = default;
    explicit CPageContext(CDevConfigUnify* hub, int channel = -1) : m_hub(hub), m_channel(channel) {}

    CDevConfigUnify* Hub() const { return m_hub; }
    void SetHub(CDevConfigUnify* hub) { m_hub = hub; }
    int Channel() const { return m_channel; }
    void SetChannel(int channel) { m_channel = channel; }

    // The window's capability documents; a context without a hub has none.
    const BasicCapability* Basic() const;
    const NetAppAbility* NetApp() const;

    void Inform(QWidget* page, const QString& text) const;
    void ShowLastError(QWidget* page, const QString& prefix = QString()) const;
    void ShowLastErrorOf(QWidget* page, const QString& name, bool get) const;
    // The text ShowLastErrorOf shows, left unshown: for a page that tells
    // several failures of one save in one box.
    QString LastErrorTextOf(QWidget* page, const QString& name, bool get) const;
    // A failed read (`get`) or save told by its setting's name alone: for
    // one that made no device call, whose thread's error pair is another
    // call's and so is named nowhere.
    void InformFailureOf(QWidget* page, const QString& name, bool get) const;
    // The last error when the library has a text for it; false, and nothing
    // shown, when it has none, so the page can say something of its own.
    bool ShowKnownLastError(QWidget* page) const;
    // Makes the pair the library's last error of the calling thread, so the
    // next report names it: a failure of the page's own (no memory, a
    // transfer that broke) rather than of a hub call.
    void SetLastError(int kind, int code) const;
    // The SDK's own error of its last failed call becomes the library's.
    void TakeSdkError() const;
    // The library's last error of the calling thread as the error store
    // packs it (CYKRemErrorCode::KindOf, CodeOf).
    uint64_t LastError() const;
    // Whether the last error is the SDK's "not supported".
    bool LastErrorIsNotSupported() const;
    // The prefix followed by the last error's text, left unshown; empty
    // when the calling thread has no error.
    QString LastErrorText(QWidget* page, const QString& prefix) const;
    // Which of several channels failed to save one setting, left unshown,
    // for a page that gathers such texts and shows them together.
    QString ChannelFailuresText(QWidget* page, const std::map<int, int>& failed, const std::vector<int>& channels,
                                const QString& name, int firstIpChannel) const;
    // The library's tool tip at a field, the field's tab made current.
    void TipAt(QWidget* page, QWidget* field, const QString& text, bool focus = true) const;
    // Null puts back the library's message service.
    void SetReporter(std::shared_ptr<IPageReporter> reporter) { m_reporter = std::move(reporter); }

    // The library's services (previews, matrix session, settings); the
    // ones set on this context, else the library's own.
    IPageServices& Services() const;
    void SetServices(std::shared_ptr<IPageServices> services) { m_services = std::move(services); }
    // The library's own, installed as it loads.
    static void InstallLibraryServices(IPageServices* services);
    // The hub's record search and backup object and its log search object,
    // handed these services' search calls; null without a hub.
    RemoteBackUpOperator* RemoteBackup() const;
    LogSearchConfig* LogSearch() const;

    // The window closes itself with the reason; a context of a window that
    // gave none leaves it to the window dispatch.
    void SetCloseWindow(std::function<void(int reason)> close) { m_close = std::move(close); }
    bool CanCloseWindow() const { return static_cast<bool>(m_close); }
    void CloseWindow(int reason) const;

    // Asks whether to reboot (the standard question for an empty one) and,
    // on a yes, reboots and closes the window as rebooted; a failed reboot
    // is named and the window stays.
    void AskReboot(QWidget* page, const QString& question) const;

    // Inform under a title of the page's own ("Error" for a save that went
    // only part of the way); a recording reporter takes the text alone.
    void Inform(QWidget* page, const QString& text, const QString& title) const;
    // Several texts of one load or save in one box under the title, for a
    // page that gathers its failures; none shows nothing.
    void InformAll(QWidget* parent, const QList<QString>& texts, const QString& title) const;
    // A short note at the screen's corner that needs no answer.
    void Notify(QWidget* page, const QString& text) const;

private:
    CDevConfigUnify* m_hub = nullptr;
    int m_channel = -1;
    std::shared_ptr<IPageReporter> m_reporter;
    std::shared_ptr<IPageServices> m_services;
    std::function<void(int)> m_close;
};

}  // namespace YKConfig

#endif
