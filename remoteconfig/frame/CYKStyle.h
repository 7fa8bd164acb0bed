#ifndef YK_CONFIG_FRAME_CYKSTYLE_H
#define YK_CONFIG_FRAME_CYKSTYLE_H

#include <QProxyStyle>

namespace YKConfig {

// The widget style of the library's dialogs, over the toolkit's portable
// style, so the library looks the same in whatever host application it runs.
class CYKStyle : public QProxyStyle {
    Q_OBJECT

public:
    CYKStyle();
};

// A new style object for one dialog, which the caller owns; null when none
// can be made, and the dialog then keeps the application's style.
QStyle* GetYKWinStytle();

}  // namespace YKConfig

#endif
