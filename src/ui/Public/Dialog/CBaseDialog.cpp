#include "Public/Dialog/CBaseDialog.h"

#include <algorithm>

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "Public/Base/CWidgetProvider.h"
#include "Public/Dialog/WindowServerOrigin.h"
#include "Public/GuiUtility.h"

// The designer form joins the widget library's namespace, so in the
// library's build its widgets are the library's classes. What the generated
// header includes comes first: inside the namespace those includes are
// then already done.
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>

#include "Public/Button/CPushButton.h"
#include "Public/Dialog/CTitleWidget.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/Validator/RefusedKeyTip.h"

KELO_WIDGET_NS_BEGIN

#include "ui_CBaseDialogClass.h"

namespace {

// A press this far down the frame (or less) grabs the title bar.
constexpr int kDragBandHeight = 32;

// The screen of `widget`'s parent, or the first screen without a parent.
QScreen* ParentScreen(const QWidget* widget) {
    if (const QWidget* parent = widget->parentWidget()) {
        if (QScreen* screen = parent->screen()) {
            return screen;
        }
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? nullptr : screens.first();
}

}  // namespace

CBaseDialog::CBaseDialog(QWidget* parent, bool bottomVisible, bool okVisible, bool cancelVisible, bool leftVisible,
                         bool keepTexts)
    : QDialog(parent, kKeloLibraryBuild ? Qt::Dialog : Qt::Dialog | Qt::FramelessWindowHint),
      m_ui(std::make_unique<KeloUiForMac::Ui_CBaseDialogClass>()),
      m_bottomShown(bottomVisible) {
    SetWndStytle();
    if constexpr (kKeloLibraryBuild) {
        setObjectName(QStringLiteral("CBaseDialogClass"));
    }
    m_ui->setupUi(this);
    if constexpr (kKeloLibraryBuild) {
        ApplyLibraryForm();
        // The native title bar replaces the painted one.
        m_ui->m_pTitleWidget->hide();
        setWindowFlags(Qt::Window | Qt::WindowTitleHint);
    }
    if (const std::optional<QLocale> locale = CWidgetProvider::Get().GetWidgetLocale()) {
        setLocale(*locale);
    }
    m_ui->m_pCloseBtn->hide();
    m_ui->m_pCifBtn->hide();
    m_ui->m_p4CifBtn->hide();
    if (m_ui->m_pMaxBtn != nullptr) {
        m_ui->m_pMaxBtn->hide();
    }
    m_ui->m_pConfirmBtn->setVisible(okVisible);
    m_ui->m_pCancelBtn->setVisible(cancelVisible);
    m_ui->m_pLeftBtn->setVisible(leftVisible);
    SetBottomVisible(bottomVisible);
    if (!keepTexts) {
        m_ui->m_pConfirmBtn->setText(tr("Yes"));
        m_ui->m_pCancelBtn->setText(tr("No"));
    }
    connect(m_ui->m_pLeftBtn, &QPushButton::clicked, this, &CBaseDialog::SignalLeftBtnClicked);
    connect(m_ui->m_pConfirmBtn, &QPushButton::clicked, this, &CBaseDialog::OnConfirmBtnClicked);
    connect(m_ui->m_pCancelBtn, &QPushButton::clicked, this, &CBaseDialog::OnCancleBtnClicked);
    connect(m_ui->m_pCloseBtn, &QPushButton::clicked, this, &CBaseDialog::OnCloseBtnClicked);
    if (m_ui->m_pMaxBtn != nullptr) {
        connect(m_ui->m_pMaxBtn, &QPushButton::clicked, this, &CBaseDialog::OnMaxBtnClicked);
    }
    // Keeps the caption clear of the close button.
    m_ui->m_pTitleWidget->SetTextMargins(0, 0, 22, 0);
}

// The widget style is a child made before every widget of the form, so Qt
// would delete it first; the widgets, which share it, may still lay
// themselves out while they come down. They go while it lives.
CBaseDialog::~CBaseDialog() {
    while (QWidget* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        delete child;
    }
}

void CBaseDialog::ApplyLibraryForm() {
    // The native title bar leaves the painted one no height and no
    // maximise button.
    m_ui->m_pTitleWidget->setMinimumSize(QSize(0, 0));
    delete m_ui->m_pMaxBtn;
    m_ui->m_pMaxBtn = nullptr;
    m_ui->m_pBottomFrame->setFrameShape(QFrame::NoFrame);
    m_ui->gridLayout_2->setContentsMargins(-1, 6, -1, 0);
    m_ui->m_pLeftBtn->setMinimumSize(QSize(101, 23));
    m_ui->m_pConfirmBtn->setFixedSize(90, 23);
    m_ui->m_pCancelBtn->setMinimumSize(QSize(90, 23));
    // Room under the bottom bar, until a page fixes the bar at the bottom.
    m_bottomSpacer = new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_ui->m_pgridBaseDialog->addItem(m_bottomSpacer, 3, 0, 1, 1);
}

void CBaseDialog::SetWndStytle() {
    const CWidgetProvider& provider = CWidgetProvider::Get();
    if (QStyle* style = provider.CreateWidgetStyle()) {
        style->setParent(this);
        setStyle(style);
    }
    const QString path = provider.GetStyleSheetPath();
    if (path.isNull()) {
        return;
    }
    // A missing file leaves the dialog unstyled.
    QFile file(path);
    setStyleSheet(file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString());
}

void CBaseDialog::Repolish() {
    if (testAttribute(Qt::WA_WState_Polished)) {
        style()->unpolish(this);
        style()->polish(this);
        update();
    }
}

void CBaseDialog::SetTitle(const QString& title) {
    m_ui->m_pTitleWidget->SetTitle(title);
    if constexpr (kKeloLibraryBuild) {
        setWindowTitle(title);
    }
}

QString CBaseDialog::GetTitle() const { return m_ui->m_pTitleWidget->GetTitle(); }

bool CBaseDialog::SetContentWnd(QWidget* widget) {
    if (widget == nullptr) {
        return false;
    }
    if (m_contentLayout == nullptr) {
        m_contentLayout = new QGridLayout(m_ui->m_pContentFrame);
        m_contentLayout->setContentsMargins(0, 0, 0, 0);
    }
    m_contentLayout->addWidget(widget);
    return true;
}

QWidget* CBaseDialog::GetSetUpUiWidget() const { return m_ui->m_pContentFrame; }

void CBaseDialog::SetBottomVisible(bool visible) {
    m_ui->m_pBottomFrame->setVisible(visible);
    setObjectName(visible ? QStringLiteral("CBaseDialogClass2") : QStringLiteral("CBaseDialogClass1"));
    Repolish();
}

void CBaseDialog::SetShowCloseBtn(bool visible) { m_ui->m_pCloseBtn->setVisible(visible); }

void CBaseDialog::SetShowOKBtn(bool visible) { m_ui->m_pConfirmBtn->setVisible(visible); }

void CBaseDialog::SetShowCancelBtn(bool visible) { m_ui->m_pCancelBtn->setVisible(visible); }

void CBaseDialog::SetShowLeftBtn(bool visible) { m_ui->m_pLeftBtn->setVisible(visible); }

void CBaseDialog::SetMaxBtnVisible(bool visible) {
    if (m_ui->m_pMaxBtn != nullptr) {
        m_ui->m_pMaxBtn->setVisible(visible);
    }
}

void CBaseDialog::SetConfirmBtnText(const QString& text) { m_ui->m_pConfirmBtn->setText(text); }

void CBaseDialog::SetCancelBtnText(const QString& text) { m_ui->m_pCancelBtn->setText(text); }

void CBaseDialog::SetLeftBtnText(const QString& text) { m_ui->m_pLeftBtn->setText(text); }

void CBaseDialog::SetOkBtnEnable(bool enable) { m_ui->m_pConfirmBtn->setEnabled(enable); }

void CBaseDialog::OnConfirmBtnClicked() {
    if (m_okBehavior) {
        accept();
    } else {
        emit ClickedOKBtnSig();
    }
}

void CBaseDialog::OnCloseBtnClicked() {
    if (m_closeBehavior) {
        close();
    } else {
        emit ClickedCloseBtnSig();
    }
}

void CBaseDialog::OnCancleBtnClicked() {
    if (m_cancelBehavior) {
        reject();
    } else {
        emit ClickedCancleBtnSig();
    }
}

void CBaseDialog::OnMaxBtnClicked() {
    m_maximised = !m_maximised;
    if (m_ui->m_pMaxBtn != nullptr) {
        m_ui->m_pMaxBtn->setIcon(QIcon(m_maximised ? QStringLiteral(":/images/title/back.png")
                                                   : QStringLiteral(":/images/title/full-screen.png")));
    }
    emit SignalMaxBtnClicked(m_maximised);
}

void CBaseDialog::mousePressEvent(QMouseEvent* event) {
    if (event->pos().y() <= kDragBandHeight) {
        m_dragging = true;
    }
    m_pressPos = event->pos();
    QDialog::mousePressEvent(event);
}

void CBaseDialog::mouseMoveEvent(QMouseEvent* event) {
    // The library's frame is dragged by its native title bar, unless its own
    // title is shown.
    const bool ownTitle = !kKeloLibraryBuild || m_ui->m_pTitleWidget->isVisibleTo(this);
    if (m_dragging && ownTitle) {
        move(KELO_GUI_NS::GetAvailablePoint(event->globalPos()) - m_pressPos);
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void CBaseDialog::mouseReleaseEvent(QMouseEvent* event) {
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void CBaseDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if constexpr (!kKeloLibraryBuild) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Select:
                m_ui->m_pConfirmBtn->click();
                event->accept();
                return;
            default:
                break;
        }
    }
    QDialog::keyPressEvent(event);
}

void CBaseDialog::showEvent(QShowEvent* event) {
    if constexpr (!kKeloLibraryBuild) {
        // The program's dialogs are laid out for a small font; at the
        // program's own their fixed labels, buttons and table columns would
        // cut their texts. Fitted each time, as a dialog shown again may
        // carry other texts. (The library fits its pages in its windows.)
        int grown = CPageStackFitter::FitFormTexts(this);
        // Minimums the form sets for a smaller font too: a layout squeezes
        // a field to its minimum, not to its text.
        grown += FitTextMinimumsToFont(this);
        // Once a text grew, the design's size no longer holds the form; a
        // form whose texts all fit keeps the size its design gives it.
        m_textsGrew = m_textsGrew || grown > 0;
    }
    // A field the dialog made since its last show is wired too.
    ExplainRefusedKeysBelow(this);
    QDialog::showEvent(event);
    // A frameless window stands in a frame of the window manager's at the
    // frame's origin. The toolkit asks the server where the window stands
    // when the window manager takes it into that frame, which may be before
    // the frame is moved to its place; the move then tells the window
    // nothing, as it stays at the frame's origin, and the toolkit keeps the
    // place it asked, mostly the screen's top left. Every point mapped to
    // the screen, a field's hint among them, then misses the window. Once
    // the window is first exposed, its frame stands where the window
    // manager put it, and the server is asked again.
    if (windowFlags().testFlag(Qt::FramelessWindowHint) && windowHandle() != nullptr) {
        m_originPending = true;
        windowHandle()->installEventFilter(this);
    }
    if constexpr (kKeloLibraryBuild) {
        if (m_okAnchor != nullptr) {
            m_ui->m_pConfirmBtn->move(m_okAnchor->x(), 6);
        }
        SetBottomLayout();
    }
}

bool CBaseDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // Once the layouts took in what the fit grew, a size the dialog's design
    // fixes or merely sets grows to the form where it cannot hold it: the
    // texts win over the design's size. The library's windows fit their
    // pages but not the sizes their dialogs fix: a dialog of the library
    // grows wherever its design's size would squeeze its form's rows (a
    // page of a window is fitted by its window).
    // A deferred delete has destroyed the dialog by now: only a layout
    // request may look at it.
    if (event->type() == QEvent::LayoutRequest) {
        const bool grow = (kKeloLibraryBuild && isWindow()) || m_textsGrew;
        if (layout() != nullptr && grow) {
            // The content frame's own small minimum would stand for its form's
            // least size in the dialog's layout, which then squeezes the form.
            QWidget* content = m_ui->m_pContentFrame;
            if (content->layout() != nullptr) {
                const QSize least = content->minimumSize().expandedTo(content->layout()->minimumSize());
                if (least != content->minimumSize()) {
                    content->setMinimumSize(least);
                    layout()->activate();
                }
            }
            const QSize needed = size().expandedTo(layout()->minimumSize());
            if (needed != size() && minimumSize() == maximumSize()) {
                setFixedSize(needed);
            } else if (needed != size() && needed.width() <= maximumWidth() && needed.height() <= maximumHeight()) {
                resize(needed);
            }
        }
    }
    return handled;
}

bool CBaseDialog::eventFilter(QObject* watched, QEvent* event) {
    if (m_originPending && event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        m_originPending = false;
        // A move to where the window stands moves nothing on the screen but
        // makes the toolkit take that place as the window's.
        if (const std::optional<QPoint> origin = WindowServerOrigin(*this); origin && *origin != pos()) {
            move(*origin);
        }
    }
    return QDialog::eventFilter(watched, event);
}

QSize CBaseDialog::GrownToForm(const QSize& design) const {
    if (!m_textsGrew || layout() == nullptr) {
        return design;
    }
    // A form whose grown texts still fit the design's width was drawn for a
    // font like this one; its rows keep the design's height as well.
    const QSize least = layout()->minimumSize();
    return least.width() > design.width() ? design.expandedTo(least) : design;
}

void CBaseDialog::HideSelfDefineTitle(bool hide) {
    if (hide) {
        m_ui->m_pTitleWidget->hide();
        setWindowFlags(Qt::Window | Qt::WindowTitleHint);
    }
}

void CBaseDialog::MoveToScreenCenter() {
    if (QScreen* screen = ParentScreen(this)) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void CBaseDialog::RemoveMargin() {
    m_ui->m_pgridBaseDialog->setContentsMargins(0, 0, 0, 0);
    if (QLayout* bottom = m_ui->m_pBottomFrame->layout()) {
        bottom->setContentsMargins(0, 6, 0, 0);
    }
}

void CBaseDialog::SetBottomFixLocation(bool fixed) {
    m_bottomFixed = fixed;
    IsSpaceSetBottonLocation(fixed);
}

void CBaseDialog::IsSpaceSetBottonLocation(bool remove) {
    if (remove && m_bottomSpacer != nullptr) {
        m_ui->m_pgridBaseDialog->removeItem(m_bottomSpacer);
        delete m_bottomSpacer;
        m_bottomSpacer = nullptr;
    }
}

void CBaseDialog::SetBottomNoStyle() {
    if (QLayout* bottom = m_ui->m_pBottomFrame->layout()) {
        bottom->setContentsMargins(9, 0, 9, 6);
    }
    m_ui->m_pBottomFrame->setMaximumHeight(29);
}

void CBaseDialog::SetOKBtnPos(QWidget* anchor) {
    if (anchor == nullptr) {
        return;
    }
    m_okAnchor = anchor;
    delete m_ui->m_pBottomFrame->layout();
    m_ui->gridLayout_2 = nullptr;
    m_ui->m_pConfirmBtn->move(0, 0);
    m_ui->m_pBottomFrame->setMinimumHeight(m_ui->m_pConfirmBtn->height() + 6);
}

void CBaseDialog::SetBottomLayout() {
    QLayout* content = m_ui->m_pContentFrame->layout();
    QLayout* bottom = m_ui->m_pBottomFrame->layout();
    if (m_okAnchor != nullptr || m_ui->m_pBottomFrame->isHidden() || content == nullptr || bottom == nullptr) {
        return;
    }
    const QMargins contentMargins = content->contentsMargins();
    const int spacing = content->spacing();
    const QMargins old = bottom->contentsMargins();
    QMargins margins = old;
    margins.setRight(contentMargins.right());
    margins.setBottom(contentMargins.top());
    if (spacing != contentMargins.bottom() + old.top() && spacing > contentMargins.bottom()) {
        margins.setTop(spacing - contentMargins.top());
    }
    if (margins != old) {
        m_ui->m_pBottomFrame->setMinimumHeight(m_ui->m_pConfirmBtn->height() + margins.top() + margins.bottom());
        bottom->setContentsMargins(margins);
    }
}

void CBaseDialog::SetFixedSizeWithMargin(int width, int height) {
    SetBottomLayout();
    const QMargins margins = m_ui->m_pgridBaseDialog->contentsMargins();
    int fixedHeight = height + margins.top() + margins.bottom();
    if (m_titleShown) {
        fixedHeight += m_ui->m_pTitleWidget->height();
    }
    if (m_bottomShown) {
        fixedHeight += m_ui->m_pBottomFrame->height();
    }
    setFixedSize(width + margins.left() + margins.right(), fixedHeight);
}

void CBaseDialog::SetFixedSizeForForm(int width, int height) {
    QWidget* form = GetSetUpUiWidget();
    // Measured as it will be drawn (the style sheets may change its fonts),
    // with the minimums the form gives its captions for a smaller font
    // raised to their texts.
    form->ensurePolished();
    FitTextMinimumsToFont(form);
    const QSize least = form->minimumSizeHint();
    SetFixedSizeWithMargin(std::max(width, least.width()), std::max(height, least.height()));
}

void CBaseDialog::SetWndProperty() {
    const CWidgetProvider& provider = CWidgetProvider::Get();
    if (const std::optional<QSize> size = provider.GetWindowSize()) {
        int width = size->width();
        int height = size->height();
        if (QScreen* screen = ParentScreen(this)) {
            const QRect area = screen->availableGeometry();
            width = qMin(width, area.width());
            height = qMin(height, area.height());
        }
        setFixedSize(qMax(width, 800), qMax(height, 600));
    }
    setWindowIcon(provider.GetWindowIcon());
}

KELO_WIDGET_NS_END
