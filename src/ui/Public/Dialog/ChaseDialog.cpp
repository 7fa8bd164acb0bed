#include "Public/Dialog/ChaseDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QMovie>

#include "Public/Base/CTimerFactory.h"

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kChasePeriodMs = 500;

}  // namespace

ChaseDialog::ChaseDialog(QWidget* parent, const QString& animationPath, const QString& title, bool canCancel)
    : CBaseDialog(parent, canCancel, false, canCancel, false, true), m_timer(CTimerFactory::Create(this)) {
    SetTitle(title);
    // Return clicks the hidden Confirm; it must not end the dialog while
    // the worker still runs.
    SetOkBtnEnable(false);
    m_pAnimationLabel = new QLabel;
    m_pAnimationLabel->setObjectName(QStringLiteral("m_pAnimationLabel"));
    m_pAnimationLabel->setAlignment(Qt::AlignCenter);
    m_pMovie = new QMovie(animationPath, QByteArray(), this);
    m_pAnimationLabel->setMovie(m_pMovie);
    m_pMovie->start();
    if constexpr (kKeloLibraryBuild) {
        SetBottomFixLocation(true);
        auto* grid = new QGridLayout(GetSetUpUiWidget());
        grid->setContentsMargins(0, 0, 0, 0);
        m_pInfoLabel = new QLabel;
        m_pInfoLabel->setObjectName(QStringLiteral("m_pInfoLabel"));
        m_pInfoLabel->setWordWrap(true);
        m_pInfoLabel->setAlignment(Qt::AlignCenter);
        m_pInfoLabel->setMaximumWidth(150);
        m_pInfoLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_pInfoLabel->hide();
        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
        grid->addWidget(m_pInfoLabel, 0, 1);
        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(m_pAnimationLabel);
        row->addStretch();
        grid->addLayout(row, 1, 0, 1, 3);
    } else {
        SetContentWnd(m_pAnimationLabel);
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    }
    setFixedSize(280, 190);
    connect(this, &QDialog::rejected, this, &ChaseDialog::SignalCancel);
    connect(m_timer, &CWidgetTimer::SignalTimeout, this, &ChaseDialog::UpdateInfo);
    m_timer->Start(kChasePeriodMs);
}

ChaseDialog::~ChaseDialog() { m_timer->Stop(); }

void ChaseDialog::ShowLableInfo(bool show) {
    if (m_pInfoLabel != nullptr) {
        m_pInfoLabel->setVisible(show);
    }
}

void ChaseDialog::SetLableInfo(const QString& text) {
    if (m_pInfoLabel != nullptr) {
        m_pInfoLabel->setText(text);
    }
}

void ChaseDialog::OnSetLableInfo(QString text) { SetLableInfo(text); }

void ChaseDialog::SetStopChase() { m_stopRequest = AcceptRequest; }

void ChaseDialog::OnSlotRejectChase() { m_stopRequest = RejectRequest; }

void ChaseDialog::OnImmediatelyStopChase() {
    // Served at once: left pending, the request would accept the closed
    // dialog a second time at the next period.
    m_stopRequest = NoRequest;
    accept();
}

void ChaseDialog::UpdateInfo() {
    const int request = m_stopRequest;
    m_stopRequest = NoRequest;
    if (request == RejectRequest) {
        reject();
    } else if (request == AcceptRequest) {
        accept();
    }
}

KELO_WIDGET_NS_END
