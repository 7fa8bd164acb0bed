#include "BusinessRelated/CErrorNoticeReceiver.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/DataProcess/CSecretKeyGuard.h"
#include "Public/CError.h"
#include "Public/CErrorImplMgr.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"

#include <QObject>

CErrorNoticeReceiver::CErrorNoticeReceiver() {
    Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->AddErrorImpl(this);
}

CErrorNoticeReceiver::~CErrorNoticeReceiver() {
    Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->DelErrorImpl(this);
}

QString CErrorNoticeReceiver::NoticeText(const Kelo7310::CError& error) {
    // The core's texts come in the client's 8-bit code page.
    const QString message = qKelo7310::ConvertToUnicode(error.GetMessage().c_str(), false);
    if (error.GetFirstLevelCode() == Kelo7310::CSecretKeyGuard::kTableFailureCode &&
        error.GetSecondLevelCode() == Kelo7310::CSecretKeyGuard::kKeyRefusedCode) {
        // A password the key at hand may not store: nothing was written, and
        // the text says how to make the key usable.
        return message;
    }
    if (error.GetFirstLevelCode() != Kelo7310::CSecretKeyGuard::kNoticeCode) {
        return QString();
    }
    // The lead-in is the client's own, so it is translated.
    return QObject::tr("Some stored passwords cannot be used:") + ' ' + message;
}

bool CErrorNoticeReceiver::Receive(const Kelo7310::CError* error) {
    if (error == nullptr) {
        return false;
    }
    const QString text = NoticeText(*error);
    if (text.isEmpty()) {
        return false;
    }
    bool keep = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        keep = !m_windowStands;
        if (keep) {
            m_kept.append(text);
        }
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        if (keep) {
            service->ShowEventInformation(text);
        } else {
            service->ShowInfoAtRightBottomANDAddEvent(text, nullptr);
        }
    }
    return true;
}

void CErrorNoticeReceiver::ShowKeptNotices(QWidget* window) {
    QStringList kept;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_windowStands = true;
        kept.swap(m_kept);
    }
    for (const QString& text : kept) {
        CWarningDlg::ShowMessageInfo(qKelo7310::GetWindowTitle(), text, window);
    }
}
