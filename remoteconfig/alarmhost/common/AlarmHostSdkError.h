#ifndef YK_CONFIG_ALARMHOST_COMMON_ALARMHOSTSDKERROR_H
#define YK_CONFIG_ALARMHOST_COMMON_ALARMHOSTSDKERROR_H

#include <QString>

class QWidget;

namespace YKConfig {

class CPageContext;

// After a failed SDK call of a page: the SDK's last error becomes the
// library's (kind 1), so the message names the panel's reason rather than
// an older error of the library; then the message with `prefix`, shown over
// `page` when `show`. Returns the text, for pages that gather several
// failures into one box.
QString ShowSdkLastError(const CPageContext& context, QWidget* page, const QString& prefix, bool show);

}  // namespace YKConfig

#endif
