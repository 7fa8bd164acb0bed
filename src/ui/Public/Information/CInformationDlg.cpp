#include "Public/Information/CInformationDlg.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QTextCursor>

#include "Public/Base/CTimerFactory.h"
#include "Public/GuiUtility.h"

// What the form's generated header includes, before the form opens in the
// widget namespace (as the dialog frame does).
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QVariant>
#include <QWidget>

KELO_WIDGET_NS_BEGIN

#include "ui_CUiSnapshotInfoWnd.h"

namespace {

QPointer<CInformationDlg> s_notice;

}  // namespace

CInformationDlg::CInformationDlg(QWidget* parent)
    : QFrame(parent, NoticeFlags()), m_ui(std::make_unique<KeloUiForMac::Ui_CUiSnapshotInfoWnd>()) {
    m_ui->setupUi(this);
    m_ui->m_pLabelPic->hide();
    setFixedSize(200, 150);
    m_timer = CTimerFactory::Create(this);
    m_timer->SetSingleShot(true);
    connect(m_timer, &CWidgetTimer::SignalTimeout, this, &CInformationDlg::OnClose);
    if constexpr (!kKeloLibraryBuild) {
        connect(m_ui->m_pLabelPath, &QTextBrowser::anchorClicked, this, &CInformationDlg::OnAnchorClicked);
    }
}

CInformationDlg::~CInformationDlg() = default;

QTextBrowser* CInformationDlg::TextView() const { return m_ui->m_pLabelPath; }

QLabel* CInformationDlg::PictureLabel() const { return m_ui->m_pLabelPic; }

QWidget* CInformationDlg::NoticeParent(QWidget* widget) {
    return kKeloLibraryBuild ? widget : KELO_GUI_NS::GetIndependentWindow(widget);
}

Qt::WindowFlags CInformationDlg::NoticeFlags() {
    return (kKeloLibraryBuild ? Qt::Tool : Qt::ToolTip) | Qt::FramelessWindowHint;
}

void CInformationDlg::Reparent(QWidget* widget) {
    if constexpr (!kKeloLibraryBuild) {
        setParent(NoticeParent(widget), NoticeFlags());
    }
}

QPoint CInformationDlg::CornerPosition(const QRect& area, const QSize& size) {
    return QPoint(area.x() + area.width() - size.width(), area.y() + area.height() - size.height());
}

void CInformationDlg::MoveToCorner(QWidget* widget) {
    QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
    if (screen == nullptr) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        screen = screens.isEmpty() ? nullptr : screens.first();
    }
    if (screen != nullptr) {
        move(CornerPosition(screen->availableGeometry(), size()));
    }
}

void CInformationDlg::Present() {
    show();
    ReStartTime();
}

void CInformationDlg::ShowInformationAtScreenRightBottom(const QString& text, QWidget* widget, bool asLink) {
    CInformationDlg* notice = PlaceShared(s_notice, widget);
    notice->SetTextLabelOpenExternalLinks(asLink);
    notice->SetText(text);
    notice->Present();
}

void CInformationDlg::HideInformation() {
    if (!s_notice.isNull()) {
        s_notice->hide();
    }
}

CInformationDlg* CInformationDlg::SharedNotice() { return s_notice.data(); }

QString CInformationDlg::FolderOf(const QString& path) {
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

QString CInformationDlg::LinkHtml(const QString& folder, const QString& text, const QString& style) {
    const QString href = QString::fromLatin1(QUrl::fromLocalFile(folder).toEncoded());
    return QStringLiteral("<a href=\"%1\" style='%2'>%3</a>").arg(href.toHtmlEscaped(), style, text.toHtmlEscaped());
}

void CInformationDlg::SetText(const QString& text) {
    QTextBrowser* view = m_ui->m_pLabelPath;
    view->setMaximumHeight(QWIDGETSIZE_MAX);
    if (m_linkMode) {
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->setHtml(LinkHtml(FolderOf(text), text,
                               QStringLiteral("background-color:transparent;border:none;color: rgb(255, 255, 255);")));
    } else {
        view->setTextCursor(QTextCursor());
        // A message is shown as it reads, names with "<" or "&" included.
        view->setPlainText(text);
    }
}

void CInformationDlg::SetTextLabelOpenExternalLinks(bool asLink) {
    m_linkMode = asLink;
    if constexpr (kKeloLibraryBuild) {
        m_ui->m_pLabelPath->setOpenLinks(true);
        m_ui->m_pLabelPath->setOpenExternalLinks(asLink);
    }
}

void CInformationDlg::SetPixLabelVisible(bool visible) { m_ui->m_pLabelPic->setVisible(visible); }

void CInformationDlg::ReStartTime() { m_timer->Start(kShowPeriod); }

void CInformationDlg::OnClose() {
    if (frameGeometry().contains(QCursor::pos())) {
        m_timer->Start(kShowPeriod);
        return;
    }
    // Hidden rather than closed: the same window serves the next notice.
    hide();
}

void CInformationDlg::OnAnchorClicked(const QUrl& url) {
    // The link names the folder exactly; its local path is opened as it is.
    QDesktopServices::openUrl(QUrl::fromLocalFile(url.toLocalFile()));
}

KELO_WIDGET_NS_END
