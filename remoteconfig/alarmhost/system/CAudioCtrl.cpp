#include "system/CAudioCtrl.h"

#include <initializer_list>
#include <new>

#include <QCloseEvent>
#include <QFileDialog>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "Public/Base/CTimerFactory.h"
#include "IAlarmHostSdkCalls.h"
#include "common/AlarmHostSdkError.h"
#include "ui_CAudioCtrl.h"

namespace YKConfig {

CAudioCtrl::CAudioCtrl(QWidget* parent)
    : CContextPage(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_CAudioCtrl>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    for (const SVoiceEntry& voice : AudioCtrlRules::Voices()) {
        m_ui->m_pComboAudioNum->AddItem(voice.text, voice.text, voice.number);
    }
    m_ui->m_pprogressBar_Update->setRange(0, 100);
    m_ui->m_pcomboBox_Updatefile->SetFileMode(QFileDialog::AnyFile);
    m_ui->m_pcomboBox_Updatefile->SetPathTitle(tr("Open Audio File"));
    m_ui->m_pcomboBox_Updatefile->SetFilter(tr("Audio") + QStringLiteral(" (*.*)") + QStringLiteral(";;") +
                                            tr("Audio") + QStringLiteral(" (*.wav)"));
    connect(m_ui->m_pBtnPlay, &QPushButton::clicked, this, &CAudioCtrl::PlayAudio);
    connect(m_ui->m_pBtnClear, &QPushButton::clicked, this, &CAudioCtrl::ClearAudio);
    connect(m_ui->m_pBtnLoad, &QPushButton::clicked, this, &CAudioCtrl::StarOrStopLoad);
}

CAudioCtrl::~CAudioCtrl() {
    // A transfer the SDK still runs would hold a handle no page forgets.
    if (IsBusy()) {
        StopDownLoadOrUpload();
    }
    delete m_timer;
}

LONG CAudioCtrl::Login() const {
    CDevConfigUnify* hub = Context().Hub();
    return hub != nullptr ? hub->GetUserID() : -1;
}

IAlarmHostSdkCalls& CAudioCtrl::Sdk() const { return Context().Services().AlarmHostSdk(); }

int CAudioCtrl::CurrentVoice() const {
    return m_ui->m_pComboAudioNum->currentIndex() >= 0 ? m_ui->m_pComboAudioNum->currentData().toInt() : 0;
}

bool CAudioCtrl::ShowWnd() {
    if (m_timer != nullptr && m_timer->IsActive()) {
        return true;
    }
    m_ui->m_pComboAudioNum->setCurrentIndex(0);
    m_ui->m_pRadioBtnUpload->setChecked(true);
    m_ui->m_pRadioBtnDownload->setChecked(false);
    m_ui->m_pcomboBox_Updatefile->ClearAll();
    m_ui->m_pprogressBar_Update->setValue(0);
    InitControl();
    return true;
}

void CAudioCtrl::InitControl() {
    CDevConfigUnify* hub = Context().Hub();
    const SAudioControls controls =
        hub != nullptr ? AudioCtrlRules::Controls(hub->GetAlarmHostAbility()) : SAudioControls{};
    m_ui->m_pRadioBtnDownload->setVisible(controls.download);
    m_ui->m_pBtnPlay->setVisible(controls.control);
    m_ui->m_pBtnClear->setVisible(controls.control);
}

void CAudioCtrl::StatusChanged(bool bStart) {
    const SAudioState state = AudioCtrlRules::State(!bStart);
    m_ui->m_pBtnLoad->setText(state.buttonText);
    const std::initializer_list<QWidget*> controls = {m_ui->m_pComboAudioNum,    m_ui->m_pRadioBtnUpload,
                                                      m_ui->m_pRadioBtnDownload, m_ui->m_pcomboBox_Updatefile,
                                                      m_ui->m_pBtnPlay,          m_ui->m_pBtnClear};
    for (QWidget* control : controls) {
        control->setEnabled(state.controlsEnabled);
    }
    m_ui->m_pprogressBar_Update->setValue(0);
}

void CAudioCtrl::StarOrStopLoad() {
    if (m_ui->m_pBtnLoad->text() == AudioCtrlRules::State(true).buttonText) {
        StopDownLoadOrUpload();
        return;
    }
    const EVoiceChoice choice = m_ui->m_pRadioBtnUpload->isChecked() ? EVoiceChoice::Upload : EVoiceChoice::Download;
    NET_DVR_VOICE_FILE_TRANSFER request{};
    if (!AudioCtrlRules::Request(choice, CurrentVoice(), m_ui->m_pcomboBox_Updatefile->currentText(), &request)) {
        Context().Inform(this, AudioCtrlRules::PathTooLongText());
        return;
    }
    if (choice == EVoiceChoice::Upload) {
        m_downloadHandle = Sdk().StartDownloadFile(Login(), &request);
    } else {
        m_uploadHandle = Sdk().StartUploadFile(Login(), &request);
    }
    if (!IsBusy()) {
        ShowSdkLastError(Context(), this, QString(), true);
        return;
    }
    m_running = choice;
    StatusChanged(false);
    if (m_timer == nullptr) {
        try {
            m_timer = CTimerFactory::Create(nullptr);
        } catch (const std::bad_alloc&) {
            m_timer = nullptr;
        }
        if (m_timer == nullptr) {
            Context().SetLastError(0, CYKRemErrorCode::NoMemory);
            Context().ShowLastError(this);
            StopDownLoadOrUpload();
            return;
        }
        connect(m_timer, &CWidgetTimer::SignalTimeout, this, &CAudioCtrl::UpdateOnTimer);
    }
    m_timer->Start(AudioCtrlRules::kPollMs);
}

void CAudioCtrl::UpdateOnTimer() {
    LONG progress = 0;
    LONG state = 0;
    if (m_downloadHandle != -1) {
        progress = Sdk().GetDownloadFileProgress(m_downloadHandle);
        state = Sdk().GetDownloadFileState(m_downloadHandle);
    } else if (m_uploadHandle != -1) {
        progress = Sdk().GetUploadFileProgress(m_uploadHandle);
        state = Sdk().GetUploadFileState(m_uploadHandle);
    } else {
        return;
    }
    m_ui->m_pprogressBar_Update->setValue(AudioCtrlRules::Progress(progress));
    switch (AudioCtrlRules::TransferOf(state)) {
        case EVoiceTransfer::Running:
            return;
        case EVoiceTransfer::Done:
            StopDownLoadOrUpload();
            return;
        case EVoiceTransfer::Failed:
            // Ended like a finished one, the operator would take the voice
            // for moved.
            StopDownLoadOrUpload();
            Context().Inform(this, AudioCtrlRules::FailureText(m_running));
            return;
    }
}

void CAudioCtrl::StopDownLoadOrUpload() {
    if (m_timer != nullptr && m_timer->IsActive()) {
        m_timer->Stop();
    }
    if (m_downloadHandle != -1) {
        if (!Sdk().StopDownloadFile(m_downloadHandle)) {
            ShowSdkLastError(Context(), this, QString(), true);
        }
        m_downloadHandle = -1;
    }
    if (m_uploadHandle != -1) {
        if (!Sdk().StopUploadFile(m_uploadHandle)) {
            ShowSdkLastError(Context(), this, QString(), true);
        }
        m_uploadHandle = -1;
    }
    StatusChanged(true);
}

void CAudioCtrl::ControlVoice(DWORD command) {
    if (!Sdk().AudioCtrl(Login(), CurrentVoice(), command)) {
        ShowSdkLastError(Context(), this, QString(), true);
    }
}

void CAudioCtrl::PlayAudio() { ControlVoice(AudioCtrlRules::kPlay); }

void CAudioCtrl::ClearAudio() { ControlVoice(AudioCtrlRules::kClear); }

void CAudioCtrl::closeEvent(QCloseEvent* event) {
    StopDownLoadOrUpload();
    CContextPage::closeEvent(event);
}

}  // namespace YKConfig
