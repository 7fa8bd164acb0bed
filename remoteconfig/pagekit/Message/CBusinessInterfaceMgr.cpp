#include "Message/CBusinessInterfaceMgr.h"

#include <QCoreApplication>
#include <QThread>

#include <new>

#include "Message/CErrorInfoMgr.h"
#include "CYKRemErrorCode.h"
#include "Public/CModalSeam.h"
#include "Public/Information/CInformationDlg.h"
#include "Public/Information/CSnapshotInfoWnd.h"

namespace YKConfig {

namespace {

const int kSdkNotSupported = 23;

}  // namespace

std::atomic<CBusinessInterfaceMgr*> CBusinessInterfaceMgr::m_pSelf{nullptr};

CBusinessInterfaceMgr* CBusinessInterfaceMgr::Instance() {
    if (CBusinessInterfaceMgr* self = m_pSelf.load(std::memory_order_acquire)) {
        return self;
    }
    CBusinessInterfaceMgr* made = new (std::nothrow) CBusinessInterfaceMgr();
    if (made == nullptr) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
        return nullptr;
    }
    // Should a worker get here first, the service still belongs to the GUI
    // thread: boxes must never open on a worker.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (made->thread() != app->thread()) {
            made->moveToThread(app->thread());
        }
    }
    CBusinessInterfaceMgr* expected = nullptr;
    if (!m_pSelf.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) {
        delete made;
        return expected;
    }
    return made;
}

CBusinessInterfaceMgr* CBusinessInterfaceMgr::Existing() { return m_pSelf.load(std::memory_order_acquire); }

CBusinessInterfaceMgr::CBusinessInterfaceMgr() : QObject(nullptr) {
    connect(this, &CBusinessInterfaceMgr::SignalShowInformation, this, &CBusinessInterfaceMgr::OnShowInformation);
    connect(this, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, this,
            &CBusinessInterfaceMgr::OnShowInformationAtScreenRightBottom);
    connect(this, &CBusinessInterfaceMgr::SignalHideInformation, this, &CBusinessInterfaceMgr::OnHideInformation);
    connect(this, &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom, this,
            &CBusinessInterfaceMgr::OnShowSnapshotAtScreenRightBottom);
}

void CBusinessInterfaceMgr::ShowInformation(const QString& text, QWidget* parent) {
    if (!text.isEmpty()) {
        emit SignalShowInformation(text, parent, QString());
    }
}

void CBusinessInterfaceMgr::ShowInformation(const QString& text, const QString& title, QWidget* parent) {
    if (!text.isEmpty()) {
        emit SignalShowInformation(text, parent, title);
    }
}

void CBusinessInterfaceMgr::ShowInformation(QWidget* parent, const QList<QString>& texts, const QString& title) {
    emit SignalShowInformation(QStringList(texts).join(QLatin1Char('\n')), parent, title);
}

void CBusinessInterfaceMgr::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool openLinks) {
    if (!text.isEmpty()) {
        emit SignalShowInformationAtScreenRightBottom(text, parent, openLinks);
    }
}

void CBusinessInterfaceMgr::ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent) {
    ShowInformationAtScreenRightBottom(text, parent, false);
}

void CBusinessInterfaceMgr::HideInformation() { emit SignalHideInformation(); }

void CBusinessInterfaceMgr::ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent) {
    if (!path.isEmpty()) {
        emit SignalShowSnapshotAtScreenRightBottom(path, parent);
    }
}

void CBusinessInterfaceMgr::ShowEventInformation(const QString&) {}

void CBusinessInterfaceMgr::ShowLastErrorInfo(unsigned, unsigned, QString, QString, QWidget*) {}

QString CBusinessInterfaceMgr::WithErrorText(QWidget* parent, const QString& prefix, const QString& errorText,
                                             bool show) {
    if (errorText.isEmpty()) {
        return QString();
    }
    const QString text = prefix + errorText;
    if (show) {
        emit SignalShowInformation(text, parent, tr("Error"));
    }
    return text;
}

QString CBusinessInterfaceMgr::ShowLastErrorInfo(QWidget* parent, QString prefix, bool show) {
    return WithErrorText(parent, prefix, CErrorInfoMgr::GetErrorInfo(), show);
}

QString CBusinessInterfaceMgr::ShowLastErrorInfoInConfig(QWidget* parent, QString name, bool get, bool show) {
    const QString prefix = (get ? tr("Get ") : tr("Save ")) + name + tr(" failed") + tr(".");
    return ShowLastErrorInfo(parent, prefix, show);
}

QString CBusinessInterfaceMgr::ShowLastErrorInfoInConfig(QWidget* parent, std::map<int, int> failed,
                                                         std::vector<int> channels, QString name, int,
                                                         int firstIpChannel) {
    if (failed.empty() || channels.empty()) {
        return QString();
    }
    if (channels.size() == 1) {
        return ShowLastErrorInfoInConfig(parent, name, false, false);
    }
    QStringList analog;
    QStringList ip;
    for (const auto& entry : failed) {
        if (entry.first < firstIpChannel) {
            analog << QString::number(entry.first);
        } else {
            // Counted in 64 bits: the first IP channel is the device's word.
            ip << QString::number(static_cast<long long>(entry.first) - firstIpChannel + 1);
        }
    }
    QString result;
    if (!analog.isEmpty()) {
        result = tr("Analog channnel") + analog.join(QLatin1Char(','));
    }
    if (!ip.isEmpty()) {
        if (!result.isEmpty()) {
            result += tr(" and ");
        }
        result += tr("IP channel") + ip.join(QLatin1Char(','));
    }
    return result + tr(" save ") + name + tr(" failed") + tr(".");
}

QString CBusinessInterfaceMgr::ShowLastErrorInfoSerial(QWidget* parent, int code, QString prefix, bool show) {
    return WithErrorText(parent, prefix, CErrorInfoMgr::GetErrorInfoByCode(9, code), show);
}

bool CBusinessInterfaceMgr::IsNotSupportForXRNetSDK() {
    const uint64_t pair = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
    return CYKRemErrorCode::KindOf(pair) == 1 && CYKRemErrorCode::CodeOf(pair) == kSdkNotSupported;
}

void CBusinessInterfaceMgr::OnShowInformation(QString strContent, QWidget* pParent, QString strTitle) {
    CModalSeam::ShowMessage(pParent, CModalSeam::Information, strTitle.isEmpty() ? tr("Information") : strTitle,
                            strContent, QMessageBox::Ok, QMessageBox::NoButton);
}

void CBusinessInterfaceMgr::OnShowInformationAtScreenRightBottom(QString text, QWidget* parent, bool openLinks) {
    CInformationDlg::ShowInformationAtScreenRightBottom(text, parent, openLinks);
}

void CBusinessInterfaceMgr::OnHideInformation() { CInformationDlg::HideInformation(); }

void CBusinessInterfaceMgr::OnShowSnapshotAtScreenRightBottom(QString path, QWidget* parent) {
    CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(path, parent);
}

}  // namespace YKConfig
