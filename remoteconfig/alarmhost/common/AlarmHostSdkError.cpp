/*
 * Turns a page's failed SDK call into message text, returned whether or not it is also shown.
 */
#include "common/AlarmHostSdkError.h"

#include "CPageContext.h"

namespace YKConfig {

QString ShowSdkLastError(const CPageContext& context, QWidget* page, const QString& prefix, bool show) {
    context.TakeSdkError();
    const QString text = context.LastErrorText(page, prefix);
    if (show) {
        context.ShowLastError(page, prefix);
    }
    return text;
}

}  // namespace YKConfig
