#include "Public/Dialog/CProgress.h"

#include <QLabel>
#include <QMetaType>
#include <QProgressBar>

#include "Public/Base/CTimerFactory.h"
#include "Public/GuiUtility.h"

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kProgressTickMs = 100;

}  // namespace

CProgress::CProgress(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_timer(CTimerFactory::Create(this)) {
    SetShowOKBtn(false);
    // Return clicks the hidden Confirm; it must not end the dialog before
    // the work is done.
    SetOkBtnEnable(false);
    SetTitle(tr("Progress"));
    auto* form = new QWidget;
    form->setObjectName(kKeloLibraryBuild ? QStringLiteral("ProgressUi") : QStringLiteral("KeloUiForMac__ProgressUi"));
    form->setMinimumSize(350, 96);
    m_pProgressLabel = new QLabel(form);
    m_pProgressLabel->setObjectName(QStringLiteral("pProgressLabel"));
    m_pProgressLabel->setGeometry(20, 25, 181, 16);
    m_pProgressBar = new QProgressBar(form);
    m_pProgressBar->setObjectName(QStringLiteral("pProgressBar"));
    m_pProgressBar->setGeometry(10, 50, 331, 23);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setTextVisible(false);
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

void CProgress::SetProgressText(const QString& text) { m_pProgressLabel->setText(text); }

void CProgress::ShowPercent(int percent) {
    m_percent = percent;
    m_pProgressBar->setValue(percent);
    if (percent == m_pProgressBar->maximum()) {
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
