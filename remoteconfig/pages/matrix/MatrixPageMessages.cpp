#include "matrix/MatrixPageMessages.h"

#include <QCoreApplication>

#include "CMatrix.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"

namespace YKConfig {

namespace MatrixPageMessages {

namespace {

QString MatrixMessageText(const char* text) {
    return QCoreApplication::translate("YKConfig::MatrixPageMessages", text);
}

}  // namespace

CMatrix& MatrixOf(const CPageContext& context) {
    if (CMatrix* matrix = context.Services().Matrix()) {
        return *matrix;
    }
    static CMatrix none;
    return none;
}

void Inform(const CPageContext& context, QWidget* page, const QString& text) { context.Inform(page, text); }

void RecordReadError(const CPageContext& context, int loginId) {
    if (loginId < 0) {
        context.SetLastError(0, CYKRemErrorCode::CalledOrderError);
        return;
    }
    context.TakeSdkError();
}

void ShowReadFailure(const CPageContext& context, QWidget* page, const QString& what) {
    // An error the library has no text for still names what was not read.
    if (!context.LastErrorTextOf(page, what, true).isEmpty()) {
        context.ShowLastErrorOf(page, what, true);
        return;
    }
    context.Inform(page,
                   MatrixMessageText(QT_TRANSLATE_NOOP("YKConfig::MatrixPageMessages", "Get %1 failed.")).arg(what),
                   MatrixMessageText(QT_TRANSLATE_NOOP("YKConfig::MatrixPageMessages", "Error")));
}

void ShowApplyFailed(const CPageContext& context, QWidget* page) {
    Inform(context, page, MatrixMessageText(QT_TRANSLATE_NOOP("YKConfig::MatrixPageMessages", "Apply failed!")));
}

}  // namespace MatrixPageMessages

}  // namespace YKConfig
