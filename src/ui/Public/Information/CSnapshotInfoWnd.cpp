#include "Public/Information/CSnapshotInfoWnd.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QTextBrowser>

#include "Public/Dialog/SnapShotDialog.h"

KELO_WIDGET_NS_BEGIN

namespace {

QPointer<CSnapshotInfoWnd> s_snapshotNotice;

}  // namespace

CSnapshotInfoWnd::CSnapshotInfoWnd(QWidget* parent) : CInformationDlg(parent) {
    SetPixLabelVisible(true);
    m_linkMode = true;
    if constexpr (kKeloLibraryBuild) {
        TextView()->setOpenLinks(true);
        TextView()->setOpenExternalLinks(true);
    }
}

void CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(const QString& path, QWidget* widget) {
    CSnapshotInfoWnd* notice = PlaceShared(s_snapshotNotice, widget);
    notice->SetFilePath(path);
    notice->Present();
}

CSnapshotInfoWnd* CSnapshotInfoWnd::SharedNotice() { return s_snapshotNotice.data(); }

void CSnapshotInfoWnd::SetFilePath(const QString& path) {
    m_path = path;
    QTextBrowser* view = TextView();
    const int room = view->contentsRect().width() - 8;
    const QString shown = QFontMetrics(font()).elidedText(path, Qt::ElideRight, room);
    view->setHtml(LinkHtml(FolderOf(path), shown, QStringLiteral("color: rgb(255, 255, 255);")));
    const QString picture = QFile::exists(path) ? path : QString::fromLatin1(kMissingPicture);
    PictureLabel()->setPixmap(QPixmap(picture));
}

void CSnapshotInfoWnd::mouseDoubleClickEvent(QMouseEvent* event) {
    auto* preview = new SnapShotDialog(parentWidget());
    preview->SetSnapFile(m_path);
    preview->show();
    hide();
    CInformationDlg::mouseDoubleClickEvent(event);
}

KELO_WIDGET_NS_END
