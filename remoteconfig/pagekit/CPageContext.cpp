#include "CPageContext.h"

#include <atomic>

#include <QCoreApplication>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "CYKRemErrorCode.h"
#include "LogSearchConfig.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "RemoteBackUpOperator.h"
#include "XRNetSDK.h"
#include "YKConfigPageHelper.h"

namespace YKConfig {

namespace {

std::atomic<IPageServices*> g_libraryServices{nullptr};

}  // namespace

const BasicCapability* CPageContext::Basic() const { return m_hub != nullptr ? &m_hub->GetBasicAbility() : nullptr; }

const NetAppAbility* CPageContext::NetApp() const { return m_hub != nullptr ? &m_hub->GetNetAppAbility() : nullptr; }

void CPageContext::Inform(QWidget* page, const QString& text) const {
    if (m_reporter) {
        m_reporter->Inform(page, text);
    } else if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformation(text, page);
    }
}

void CPageContext::ShowLastError(QWidget* page, const QString& prefix) const {
    if (m_reporter) {
        m_reporter->ShowLastError(page, prefix);
    } else if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(page, prefix, true);
    }
}

void CPageContext::ShowLastErrorOf(QWidget* page, const QString& name, bool get) const {
    if (m_reporter) {
        m_reporter->ShowLastErrorOf(page, name, get);
    } else if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfoInConfig(page, name, get, true);
    }
}

QString CPageContext::LastErrorTextOf(QWidget* page, const QString& name, bool get) const {
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    return service != nullptr ? service->ShowLastErrorInfoInConfig(page, name, get, false) : QString();
}

void CPageContext::InformFailureOf(QWidget* page, const QString& name, bool get) const {
    Inform(page, FailureTextOf(name, get), CBusinessInterfaceMgr::tr("Error"));
}

bool CPageContext::ShowKnownLastError(QWidget* page) const {
    if (m_reporter) {
        m_reporter->ShowLastError(page, QString());
        return true;
    }
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    return service != nullptr && !service->ShowLastErrorInfo(page, QString(), true).isEmpty();
}

void CPageContext::SetLastError(int kind, int code) const {
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(kind, code);
}

void CPageContext::TakeSdkError() const { SetLastError(1, static_cast<int>(NET_DVR_GetLastError())); }

uint64_t CPageContext::LastError() const { return CYKRemErrorCode::GetInstance()->GetYKRemInterLastError(); }

bool CPageContext::LastErrorIsNotSupported() const {
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    return service != nullptr && service->IsNotSupportForXRNetSDK();
}

QString CPageContext::LastErrorText(QWidget* page, const QString& prefix) const {
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    return service != nullptr ? service->ShowLastErrorInfo(page, prefix, false) : QString();
}

QString CPageContext::ChannelFailuresText(QWidget* page, const std::map<int, int>& failed,
                                          const std::vector<int>& channels, const QString& name,
                                          int firstIpChannel) const {
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    return service != nullptr ? service->ShowLastErrorInfoInConfig(page, failed, channels, name, 0, firstIpChannel)
                              : QString();
}

IPageServices& CPageContext::Services() const {
    if (m_services) {
        return *m_services;
    }
    if (IPageServices* installed = g_libraryServices.load()) {
        return *installed;
    }
    // The interface's own answers: nothing to show, nothing set.
    static IPageServices none;
    return none;
}

void CPageContext::InstallLibraryServices(IPageServices* services) { g_libraryServices.store(services); }

RemoteBackUpOperator* CPageContext::RemoteBackup() const {
    RemoteBackUpOperator* backup = m_hub != nullptr ? m_hub->GetDiskListConfigPtr() : nullptr;
    if (backup != nullptr) {
        backup->SetSdkCalls(&Services().SearchSdk());
    }
    return backup;
}

LogSearchConfig* CPageContext::LogSearch() const {
    LogSearchConfig* search = m_hub != nullptr ? m_hub->GetLogSearchConfigPtr() : nullptr;
    if (search != nullptr) {
        search->SetSdkCalls(&Services().SearchSdk());
    }
    return search;
}

void CPageContext::TipAt(QWidget* page, QWidget* field, const QString& text, bool focus) const {
    RefuseField(page, field, text, focus);
}

void CPageContext::CloseWindow(int reason) const {
    if (m_close) {
        m_close(reason);
    }
}

void CPageContext::AskReboot(QWidget* page, const QString& question) const {
    if (!m_close) {
        RebootDeviceInConfig(page, m_hub, question);
        return;
    }
    if (page == nullptr || m_hub == nullptr) {
        return;
    }
    // The texts are those of the reboot question every page asks, in the
    // contexts the library has always translated them in.
    const QString asked =
        question.isEmpty() ? QCoreApplication::translate(
                                 "YKConfig::CDeviceConfig",
                                 "Save successful. The parameters will take effect after rebooting device, reboot now?")
                           : question;
    const QString title = QCoreApplication::translate("YKConfig::CBusinessInterfaceMgr", "Information");
    if (CWarnInfoDlg::CheckMessageInfo(title, asked, page) != 1) {
        return;
    }
    if (m_hub->RebootDevice() != 0) {
        Inform(page, QCoreApplication::translate("YKConfig::CDeviceConfig", "Reboot successful."));
        CloseWindow(1);
        return;
    }
    Inform(page, QCoreApplication::translate("YKConfig::CDeviceConfig", "Reboot failed!"));
}

void CPageContext::Inform(QWidget* page, const QString& text, const QString& title) const {
    if (m_reporter) {
        m_reporter->Inform(page, text);
    } else if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformation(text, title, page);
    }
}

void CPageContext::InformAll(QWidget* parent, const QList<QString>& texts, const QString& title) const {
    if (texts.isEmpty()) {
        return;
    }
    if (m_reporter) {
        m_reporter->Inform(parent, QStringList(texts).join(QLatin1Char('\n')));
    } else if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformation(parent, texts, title);
    }
}

void CPageContext::Notify(QWidget* page, const QString& text) const {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, page, false);
    }
}

}  // namespace YKConfig
