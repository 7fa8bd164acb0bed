#ifndef YK_CONFIG_FRAME_CYKSTYLE_H
#define YK_CONFIG_FRAME_CYKSTYLE_H

#include <QProxyStyle>

class QFontMetrics;

namespace YKConfig {

// The widget style of the library's dialogs, so the library looks the same in
// whatever host application it runs. It draws over the toolkit's "macintosh"
// style where the platform has one, else over the portable Fusion style.
class CYKStyle : public QProxyStyle {
    Q_OBJECT

public:
    CYKStyle();

    // One-line texts that do not fit are cut on the right with an ellipsis;
    // wrapped or multi-line texts are drawn whole.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

    // The text drawItemText draws for these arguments.
    static QString ItemText(const QFontMetrics& metrics, const QRect& rect, int flags, const QString& text);
};

// A new style object for one dialog, which the caller owns; null when none
// can be made, and the dialog then keeps the application's style.
QStyle* GetYKWinStytle();

}  // namespace YKConfig

#endif
