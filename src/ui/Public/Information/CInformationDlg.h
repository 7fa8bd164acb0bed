#ifndef KELO_UI_PUBLIC_INFORMATION_CINFORMATIONDLG_H
#define KELO_UI_PUBLIC_INFORMATION_CINFORMATIONDLG_H

#include "Public/GuiVariant.h"

#include <QFrame>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QUrl>

#include <memory>

class QLabel;
class QTextBrowser;

KELO_WIDGET_NS_BEGIN

namespace KeloUiForMac {
class Ui_CUiSnapshotInfoWnd;
}

class CWidgetTimer;

// The bottom-right notice: a text, or a file path shown as a link to its
// folder, that hides itself 3 seconds after it was shown unless the mouse
// rests on it. One window per process serves every text notice; hiding
// keeps it for the next one.
class CInformationDlg : public QFrame {
    Q_OBJECT

public:
    explicit CInformationDlg(QWidget* parent);
    ~CInformationDlg() override;

    // Shows `text` in the shared notice in the bottom-right corner of the
    // screen of `widget` (of the first screen without one); with `asLink`
    // the text is a file path whose folder the notice links.
    static void ShowInformationAtScreenRightBottom(const QString& text, QWidget* widget, bool asLink);
    static void HideInformation();
    // The shared notice; null before the first one or once it was deleted.
    static CInformationDlg* SharedNotice();

    void SetText(const QString& text);
    void SetTextLabelOpenExternalLinks(bool asLink);
    void SetPixLabelVisible(bool visible);
    void ReStartTime();

    // Where a notice of `size` goes: its bottom-right corner on the
    // bottom-right corner of the available `area`.
    static QPoint CornerPosition(const QRect& area, const QSize& size);
    // The folder of a path: what comes before its last "/"; empty when the
    // path has none.
    static QString FolderOf(const QString& path);
    // A link to `folder` showing `text`, both taken literally: the folder as
    // a file URL, the text escaped, so that "#", "%", "<" or "&" in a name
    // neither leads elsewhere nor breaks the notice.
    static QString LinkHtml(const QString& folder, const QString& text, const QString& style);

    QTextBrowser* TextView() const;
    QLabel* PictureLabel() const;

public slots:
    void OnClose();
    void OnAnchorClicked(const QUrl& url);

protected:
    // The kind's shared notice, made on first use and otherwise moved to
    // the window of the new `widget`, placed in the corner of its screen.
    template <class Notice>
    static Notice* PlaceShared(QPointer<Notice>& shared, QWidget* widget) {
        if (shared.isNull()) {
            shared = new Notice(NoticeParent(widget));
            shared->setAttribute(Qt::WA_DeleteOnClose);
        } else {
            shared->Reparent(widget);
        }
        shared->MoveToCorner(widget);
        return shared.data();
    }
    // The window a notice for `widget` belongs to, and its window flags.
    static QWidget* NoticeParent(QWidget* widget);
    static Qt::WindowFlags NoticeFlags();
    // A notice kept for reuse moves to the window of the new `widget`; the
    // library's stays with the widget it was made for.
    void Reparent(QWidget* widget);
    void MoveToCorner(QWidget* widget);
    // Shows the notice for a new period.
    void Present();

    // The notice's period.
    static constexpr int kShowPeriod = 3000;

    std::unique_ptr<KeloUiForMac::Ui_CUiSnapshotInfoWnd> m_ui;
    CWidgetTimer* m_timer = nullptr;
    bool m_linkMode = false;
};

KELO_WIDGET_NS_END

#endif
