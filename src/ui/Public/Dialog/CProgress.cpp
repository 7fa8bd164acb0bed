#include "Public/Dialog/CProgress.h"

#include <QMetaType>

#include "Public/Base/CTimerFactory.h"
#include "Public/GuiUtility.h"

// What the form's generated header includes, before the form opens in the
// widget namespace (as the dialog frame does).
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVariant>
#include <QWidget>

KELO_WIDGET_NS_BEGIN

#include "ui_ProgressUi.h"

namespace {

constexpr int kProgressTickMs = 100;

}  // namespace

CProgress::CProgress(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_ProgressUi>()),
      m_timer(CTimerFactory::Create(this)) {
    SetShowOKBtn(false);
    // Return clicks the hidden Confirm; it must not end the dialog before
    // the work is done.
    SetOkBtnEnable(false);
    SetTitle(tr("Progress"));
    auto* form = new QWidget;
    if constexpr (kKeloLibraryBuild) {
        form->setObjectName(QStringLiteral("ProgressUi"));
    }
    m_ui->setupUi(form);
    // The frame lays the form out: room for its hand-placed bar.
    form->setMinimumSize(350, 96);
    SetContentWnd(form);
    if constexpr (kKeloLibraryBuild) {
        SetBottomFixLocation(true);
    }
    setFixedSize(374, 184);
    qRegisterMetaType<ProgressInfo>("ProgressInfo");
    connect(this, &QDialog::rejected, this, &CProgress::SignalCancel);
    // A finished dialog stops ticking: at 100% every tick would accept it
    // again.
    connect(this, &QDialog::finished, m_timer, &CWidgetTimer::Stop);
    connect(m_timer, &CWidgetTimer::SignalTimeout, this, &CProgress::OnUpdateBar);
    m_timer->Start(kProgressTickMs);
}

CProgress::~CProgress() { m_timer->Stop(); }

void CProgress::SetProgressText(const QString& text) { m_ui->pProgressLabel->setText(text); }

void CProgress::ShowPercent(int percent) {
    m_percent = percent;
    m_ui->pProgressBar->setValue(percent);
    if (percent == m_ui->pProgressBar->maximum()) {
        accept();
    }
}

void CProgress::OnProgressChanged(ProgressInfo info) { OnProgressChanged(info.done, info.total); }

void CProgress::OnProgressChanged(int done, int total) {
    if (total == 0) {
        return;
    }
    const int percent = static_cast<int>(static_cast<double>(done) / total * 100);
    ShowPercent(qMin(percent, 100));
}

void CProgress::OnProgressChanged(int percent) {
    if (percent < 0) {
        return;
    }
    ShowPercent(qMin(percent, 100));
}

void CProgress::OnUpdateBar() { ShowPercent(qMin(m_percent, 100)); }

void CProgress::resizeEvent(QResizeEvent* event) {
    CBaseDialog::resizeEvent(event);
    setMask(KELO_GUI_NS::RoundedRect(rect(), 2));
}

void CProgress::showEvent(QShowEvent* event) {
    CBaseDialog::showEvent(event);
    if (!m_timer->IsActive()) {
        m_timer->Start(kProgressTickMs);
    }
}

KELO_WIDGET_NS_END
