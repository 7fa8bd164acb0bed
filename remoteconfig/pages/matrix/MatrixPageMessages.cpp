#include "matrix/MatrixPageMessages.h"

#include <QCoreApplication>

#include "CYKRemErrorCode.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "XRNetSDK.h"

namespace YKConfig {

namespace MatrixPageMessages {

namespace {

QString MatrixMessageText(const char* text) {
    return QCoreApplication::translate("YKConfig::MatrixPageMessages", text);
}

}  // namespace

void Inform(QWidget* page, const QString& text) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformation(text, page);
    }
}

void RecordReadError(int loginId) {
    if (loginId < 0) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::CalledOrderError);
        return;
    }
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, static_cast<int>(NET_DVR_GetLastError()));
}

void ShowReadFailure(QWidget* page, const QString& what) {
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (service == nullptr) {
        return;
    }
    const QString withError = service->ShowLastErrorInfoInConfig(page, what, true, false);
    const QString text =
        withError.isEmpty()
            ? MatrixMessageText(QT_TRANSLATE_NOOP("YKConfig::MatrixPageMessages", "Get %1 failed.")).arg(what)
            : withError;
    service->ShowInformation(text, MatrixMessageText(QT_TRANSLATE_NOOP("YKConfig::MatrixPageMessages", "Error")), page);
}

void ShowApplyFailed(QWidget* page) {
    Inform(page, MatrixMessageText(QT_TRANSLATE_NOOP("YKConfig::MatrixPageMessages", "Apply failed!")));
}

}  // namespace MatrixPageMessages

}  // namespace YKConfig
