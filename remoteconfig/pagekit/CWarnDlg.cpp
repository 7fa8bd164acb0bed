#include "CWarnDlg.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>

#include "Public/CModalSeam.h"
#include "YKConfigUtility.h"

namespace YKConfig {

namespace {

const int kMinWidth = 300;
const int kMaxWidth = 1024;
const int kLineMaxWidth = 700;
const int kMargin = 12;
const int kHeight = 100;
const int kPixelsPerChar = 15;

const char kEmptyParagraph[] =
    "<p align=\"center\" style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
    "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"></p></body></html>";

}  // namespace

// The form of the message box: one read-only text area.
class Ui_CWarnDlgClass {
public:
    void setupUi(QWidget* form) {
        if (form->objectName().isEmpty()) {
            form->setObjectName(QStringLiteral("CWarnDlgClass"));
        }
        form->resize(298, 151);
        m_pBrowserTxt = new QTextBrowser(form);
        m_pBrowserTxt->setObjectName(QStringLiteral("m_pBrowserTxt"));
        m_pBrowserTxt->setGeometry(QRect(50, 30, 141, 61));
        m_pBrowserTxt->setTextInteractionFlags(Qt::NoTextInteraction);
        m_pBrowserTxt->setOpenLinks(false);
    }

    QTextBrowser* m_pBrowserTxt = nullptr;
};

CWarnDlg::CWarnDlg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_CWarnDlgClass>()),
      m_iMinWidth(kMinWidth),
      m_iMaxWidth(kMaxWidth),
      m_iMargin(kMargin) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetBottomNoStyle();
    SetBottomFixLocation(true);
    setStyleSheet(QStringLiteral("QFrame#CWarnDlg{background-color: transparent;}"));
    m_ui->m_pBrowserTxt->setStyleSheet(QStringLiteral("background-color: transparent; border:none"));
    m_ui->m_pBrowserTxt->setText(RichTextHead() + QString::fromLatin1(kEmptyParagraph));
    connect(m_ui->m_pBrowserTxt->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &CWarnDlg::TextNeededSize);
}

CWarnDlg::~CWarnDlg() = default;

QTextBrowser* CWarnDlg::TextBrowser() const { return m_ui->m_pBrowserTxt; }

CWarnDlg::SSize CWarnDlg::SizeFor(int textPixels, int maxWidth) {
    const int needed = textPixels + 25;
    if (needed <= kMinWidth - kMargin) {
        return {kMinWidth, textPixels + 15};
    }
    if (needed < maxWidth - kMargin) {
        return {needed + kMargin, textPixels + 15};
    }
    return {maxWidth, maxWidth - kMargin - 10};
}

int CWarnDlg::RunOver(QWidget* parent, const std::function<int(CWarnDlg&)>& show) {
    // Never on the caller's stack: the parent's deletion frees its children.
    const QPointer<CWarnDlg> box = new CWarnDlg(parent);
    const int result = show(*box);
    if (box.isNull()) {
        return 0;
    }
    delete box.data();
    return result;
}

CWarnDlg::SPlacement CWarnDlg::PlacementFor(int textHeight, int contentHeight, int contentWidth, int textWidth) {
    const int x = contentWidth / 2 - textWidth / 2;
    if (textHeight > contentHeight) {
        return {textHeight - contentHeight + 30, x, 15};
    }
    return {0, x, contentHeight / 2 - textHeight / 2 + 5};
}

void CWarnDlg::ApplySize(const SSize& size) {
    resize(size.dialogWidth, kHeight);
    m_ui->m_pBrowserTxt->setFixedWidth(size.textWidth);
}

void CWarnDlg::SetSizeByText(const QString& text) {
    const QFontMetrics metrics(m_ui->m_pBrowserTxt->font());
    ApplySize(SizeFor(metrics.horizontalAdvance(text), m_iMaxWidth));
}

void CWarnDlg::SetSizeByLineText(const QString&, int chars) {
    ApplySize(SizeFor(kPixelsPerChar * chars, kLineMaxWidth));
}

void CWarnDlg::LayoutInfoText() { m_ui->m_pBrowserTxt->setFixedWidth(width() - 10); }

void CWarnDlg::SetParentWnd(QWidget* parent) { setParent(parent); }

void CWarnDlg::SetDeclineAsDefault() {
    if (auto* confirm = findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))) {
        confirm->setAutoDefault(false);
        confirm->setDefault(false);
    }
    if (auto* decline = findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))) {
        decline->setDefault(true);
    }
}

void CWarnDlg::SetTextInfo(const QString& title, const QString& text) {
    SetTitle(title);
    m_ui->m_pBrowserTxt->setText(text);
}

void CWarnDlg::TextNeededSize(QSizeF) {
    QTextBrowser* browser = m_ui->m_pBrowserTxt;
    QWidget* content = GetSetUpUiWidget();
    if (browser->parentWidget() == nullptr || browser->document() == nullptr || content == nullptr) {
        return;
    }
    const int textHeight = static_cast<int>(browser->document()->size().height() + 10);
    browser->setFixedHeight(textHeight);
    const SPlacement placement = PlacementFor(textHeight, content->height(), content->width(), browser->width());
    if (placement.grow > 0) {
        resize(width(), height() + placement.grow);
    }
    browser->move(placement.x, placement.y);
}

int CWarnDlg::Run(const QString& title, const QString& text, bool question) {
    SetShowCloseBtn(true);
    SetBottomVisible(question);
    SetTextInfo(title, text);
    return CModalSeam::ExecDialog(*this);
}

int CWarnDlg::showMessageInfo(const QString& title, const QString& text) {
    SetSizeByText(text);
    return Run(title, text, false);
}

int CWarnDlg::CheckMessageInfo(const QString& title, const QString& text) {
    SetSizeByText(text);
    return Run(title, text, true);
}

int CWarnDlg::CheckMessageInfoByLine(const QString& title, const QString& text, int chars) {
    SetSizeByLineText(text, chars);
    return Run(title, text, true);
}

void CWarnDlg::closeEvent(QCloseEvent* event) {
    // Hiding ends a running modal loop with the result "rejected" (0).
    hide();
    event->ignore();
}

}  // namespace YKConfig
