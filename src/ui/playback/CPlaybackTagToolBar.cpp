/*
 * Forwards the bar's button clicks as signals and leaves the work to whoever is connected. Only
 * closing does something here: the bar hides itself and then reports it.
 */
#include "playback/CPlaybackTagToolBar.h"

#include "ui_CPlaybackTagToolBarClass.h"

CPlaybackTagToolBar::CPlaybackTagToolBar(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint),
      m_ui(std::make_unique<KeloUiForMac::Ui_CPlaybackTagToolBarClass>()) {
    m_ui->setupUi(this);
    connect(m_ui->m_pDefaultAddTagBtn, &QToolButton::clicked, this, &CPlaybackTagToolBar::SignalDefaultAddTag);
    connect(m_ui->m_pCustomAddTagBtn, &QToolButton::clicked, this, &CPlaybackTagToolBar::SignalCustomAddTag);
    connect(m_ui->m_pOpeBtn, &QToolButton::clicked, this, &CPlaybackTagToolBar::SignalEditTag);
    connect(m_ui->m_pCloseTagBtn, &QToolButton::clicked, this, [this]() {
        // Hidden first, so receivers of SignalHideTag already find the bar invisible.
        hide();
        emit SignalHideTag();
    });
}

// Defined here because unique_ptr needs the complete form class to delete it, and the header only
// declares it.
CPlaybackTagToolBar::~CPlaybackTagToolBar() = default;

void CPlaybackTagToolBar::OnEnableAddTag(bool enable) {
    m_ui->m_pDefaultAddTagBtn->setEnabled(enable);
    m_ui->m_pCustomAddTagBtn->setEnabled(enable);
}
