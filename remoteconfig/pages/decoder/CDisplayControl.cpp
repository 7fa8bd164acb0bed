#include "decoder/CDisplayControl.h"

#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "Public/BatchAnswer.h"
#include "YKConfigPageHelper.h"
#include "decoder/CodeCardRules.h"
#include "ui_ui_DisplayControl.h"

namespace YKConfig {

CDisplayControl::CDisplayControl(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, false, false, true),
      m_ui(std::make_unique<Ui_ui_DisplayControl>()),
      m_pAbility(std::make_unique<NET_DVR_CODESVR_ABILITY>()) {
    std::memset(m_pAbility.get(), 0, sizeof(*m_pAbility));
    m_ui->setupUi(GetSetUpUiWidget());
    SetFixedSizeWithMargin(340, 280);
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDisplayControl::SlotSettings);
    // Return goes to Confirm even when the dialog opens with it disabled
    // (the first window unread), which would hand it to a hidden button.
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        confirm->setDefault(true);
    }
    connect(m_ui->m_comboBox_Region, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDisplayControl::RegionChange);
    connect(m_ui->m_pcheckBox_WinStatus, &QCheckBox::stateChanged, this, &CDisplayControl::OnWinStatusChanged);
    connect(m_ui->m_comboBox_CodeChan, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { UpdateConfirm(); });
    connect(m_ui->m_comboBox_Audio, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { UpdateConfirm(); });
}

CDisplayControl::~CDisplayControl() = default;

void CDisplayControl::SetCodeCardAbility(const NET_DVR_CODESVR_ABILITY& ability) { *m_pAbility = ability; }

int CDisplayControl::DisplayChannel() const {
    return CodeCardRules::DisplayChannelNumber(*m_pAbility, m_iCardIndex, m_iDisplayIndex);
}

void CDisplayControl::ShowSdkError(const QString& failed) {
    m_context.TakeSdkError();
    m_context.ShowLastError(this, failed);
}

void CDisplayControl::ShowDisplayInfo() {
    m_ui->m_comboBox_Audio->clear();
    m_ui->m_comboBox_Audio->addItem(tr("Off"), 0);
    m_ui->m_comboBox_Audio->addItem(tr("On"), 1);
    m_ui->m_comboBox_Audio->setCurrentIndex(0);

    m_ui->m_comboBox_CodeChan->clear();
    for (int channel : CodeCardRules::CodeChannels(*m_pAbility, m_iCardIndex)) {
        m_ui->m_comboBox_CodeChan->addItem(QString::number(channel), channel);
    }

    {
        // The state is read once below, after the box was cleared, rather
        // than once per item as the list fills.
        QSignalBlocker blocker(m_ui->m_comboBox_Region);
        m_ui->m_comboBox_Region->clear();
        for (int window : CodeCardRules::Windows(m_iWindowCount)) {
            m_ui->m_comboBox_Region->addItem(QString::number(window), window);
        }
        m_ui->m_comboBox_Region->setCurrentIndex(m_ui->m_comboBox_Region->count() > 0 ? 0 : -1);
    }

    m_ui->m_pcheckBox_WinStatus->setChecked(false);
    m_ui->m_comboBox_CodeChan->setEnabled(false);
    m_ui->m_comboBox_Audio->setEnabled(false);
    RegionChange(m_ui->m_comboBox_Region->currentIndex());
}

void CDisplayControl::RegionChange(int /*index*/) {
    if (m_ui->m_comboBox_Region->currentIndex() < 0) {
        return;
    }
    const int window = m_ui->m_comboBox_Region->currentData().toInt();
    DisplayWindowCond cond = CodeCardRules::WindowCond(DisplayChannel(), window);
    DisplayWindowStatus status;
    std::memset(&status, 0, sizeof(status));
    DWORD answered = 0;
    if (!m_context.Services().GetDeviceStatus(m_iUserID, NET_DVR_GET_DISPLAY_WINDOW_STATUS, 1, &cond, sizeof(cond),
                                              &answered, &status, sizeof(status))) {
        ShowStateUnknown();
        ShowSdkError(tr("Get window status failed."));
        return;
    }
    // A window the device did not answer for, or answered in part, has no
    // state to show: a part's missing fields would read as zeros.
    if (const int error = BatchItemTake(&answered, 0, status)) {
        ShowStateUnknown();
        m_context.SetLastError(1, error);
        m_context.ShowLastError(this, tr("Get window status failed."));
        return;
    }
    // A channel or an audio the lists lack leaves none current: the one left
    // from another window is not this window's, and a start would send it.
    const CodeCardRules::SWindowShown shown = CodeCardRules::WindowShownOf(status, m_ui->m_comboBox_Audio->count());
    m_ui->m_comboBox_CodeChan->setCurrentIndex(
        m_ui->m_comboBox_CodeChan->findData(static_cast<int>(shown.codeChannel)));
    m_ui->m_comboBox_Audio->setCurrentIndex(shown.audioIndex);
    if (!shown.stateKnown) {
        // The device answered, but named no state the box can hold; the box
        // left as it was would be another window's, and Confirm would act on it.
        ShowStateUnknown();
        return;
    }
    m_ui->m_pcheckBox_WinStatus->setChecked(shown.outputOn);
    // A box already in that state sends no signal; the lists follow it still.
    OnWinStatusChanged(m_ui->m_pcheckBox_WinStatus->checkState());
}

void CDisplayControl::ShowStateUnknown() {
    // The box and the lists still hold what was shown before, maybe of
    // another window: Confirm would stop a running output, or start this
    // one with that window's channel and audio. Neither on nor off until
    // the device tells, or the operator decides.
    m_ui->m_pcheckBox_WinStatus->setCheckState(Qt::PartiallyChecked);
    m_ui->m_comboBox_CodeChan->setEnabled(false);
    m_ui->m_comboBox_Audio->setEnabled(false);
    SetOkBtnEnable(false);
}

bool CDisplayControl::StateKnown() const { return m_ui->m_pcheckBox_WinStatus->checkState() != Qt::PartiallyChecked; }

bool CDisplayControl::Confirmable() const {
    return CodeCardRules::WindowConfirmable(StateKnown(), m_ui->m_pcheckBox_WinStatus->isChecked(),
                                            m_ui->m_comboBox_CodeChan->currentIndex() >= 0,
                                            m_ui->m_comboBox_Audio->currentIndex() >= 0);
}

void CDisplayControl::UpdateConfirm() { SetOkBtnEnable(Confirmable()); }

void CDisplayControl::SlotSettings() {
    if (m_iUserID < 0 || !Confirmable()) {
        return;
    }
    const int window = m_ui->m_comboBox_Region->currentData().toInt();
    const int codeChannel = m_ui->m_comboBox_CodeChan->currentData().toInt();
    const int audio = m_ui->m_comboBox_Audio->currentIndex();
    BOOL done = FALSE;
    if (m_ui->m_pcheckBox_WinStatus->isChecked()) {
        DisplayWindowStartParam start = CodeCardRules::StartParam(DisplayChannel(), codeChannel, window, audio);
        done = NET_DVR_RemoteControl(m_iUserID, NET_DVR_START_DISPLAY_WINDOW, &start, sizeof(start));
    } else {
        DisplayWindowCond cond = CodeCardRules::WindowCond(DisplayChannel(), window);
        done = NET_DVR_RemoteControl(m_iUserID, NET_DVR_STOP_DISPLAY_WINDOW, &cond, sizeof(cond));
    }
    if (!done) {
        ShowSdkError(m_ui->m_pcheckBox_WinStatus->isChecked() ? tr("Start window output failed.")
                                                              : tr("Stop window output failed."));
        return;
    }
    m_context.Inform(this, tr("Save successful."));
}

void CDisplayControl::OnWinStatusChanged(int state) {
    if (state != Qt::PartiallyChecked) {
        // Set by a read or by the operator: the box is a two-state one again,
        // and what it holds may be sent.
        m_ui->m_pcheckBox_WinStatus->setTristate(false);
    }
    if (state == Qt::Unchecked) {
        m_ui->m_comboBox_CodeChan->setEnabled(false);
        m_ui->m_comboBox_Audio->setEnabled(false);
    } else if (state == Qt::Checked) {
        m_ui->m_comboBox_CodeChan->setEnabled(true);
        m_ui->m_comboBox_Audio->setEnabled(true);
    }
    UpdateConfirm();
}

}  // namespace YKConfig
