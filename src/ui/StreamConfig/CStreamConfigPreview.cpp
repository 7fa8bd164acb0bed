// The camera settings view's preview of the current camera and the drawing
// tools under it.
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVariant>

#include "BusinessRelated/CErrorInfoMgr.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "PTZ/CPTZControlWnd.h"
#include "Public/CErrorMgr.h"
#include "Public/CSingleton.h"
#include "StreamConfig/CStreamConfig.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "StreamConfig/StreamDisplayPage.h"
#include "StreamConfig/StreamPreviewToolRules.h"
#include "ui_CStreamConfigClass.h"

using Kelo7310::CHandle;
using Kelo7310::CStream;
using Rules = StreamConfigFrameRules;
using Tools = StreamPreviewToolRules;

namespace {

// The draw-mode combo's item for privacy zones.
constexpr int kPrivacyDrawItem = 0;

}  // namespace

void CStreamConfig::ShowStreamPreview() {
    if (!m_session.visible || m_parts.preview == nullptr) {
        return;
    }
    // An unread record is zero: PAL.
    const Tools::PreviewSize size = Tools::OfStandard(m_session.devices.videoOut.working.byVideoFormat);
    m_parts.preview->SetPreviewSize(size.ntsc);
    m_ui->m_pFrameView->setFixedHeight(size.height);
    m_session.motionRows = size.motionRows;
    StopStreamPreview();
    if (!m_session.stream.Empty() && g_VerifyPrivilege(Kelo7310::tagPermissionData::Preview, m_session.stream, this,
                                                       qKelo7310::ShowNoPrivilegeToast)) {
        m_parts.preview->StartPreview(m_session.stream);
    }
}

void CStreamConfig::StopStreamPreview() { m_parts.StopRunningPreview(); }

bool CStreamConfig::StartPlayWndPreview(CHandle<CStream>& stream, CStreamPreviewWnd* wnd) {
    if (wnd == nullptr) {
        return false;
    }
    return wnd->StartPreview(stream);
}

void CStreamConfig::StopPlayWndPreview(CStreamPreviewWnd* wnd) {
    if (m_parts.preview != nullptr) {
        m_parts.preview->EndDrawOSD();
    }
    if (wnd != nullptr) {
        wnd->StopPreview();
    }
}

QString CStreamConfig::GetPreviewErrorInfo() {
    if (m_parts.preview == nullptr || m_parts.preview->m_pPreview == nullptr) {
        return QString();
    }
    const uint64_t error = m_parts.preview->m_pPreview->GetLastErrorCode();
    return Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(Kelo7310::CErrorMgr::ModuleCodeOf(error),
                                                                         Kelo7310::CErrorMgr::NumberOf(error));
}

void CStreamConfig::OnPreviewStarted() {
    ShowVideoEffect();
    SetDrawFunction(m_session.currentPage);
    ConnectPtzControl(true);
}

void CStreamConfig::OnPreviewStopped() { ConnectPtzControl(false); }

void CStreamConfig::OnPreviewFailed() { ConnectPtzControl(false); }

void CStreamConfig::ConnectPtzControl(bool connect) {
    if (m_parts.ptzPanel == nullptr || m_parts.preview == nullptr || m_parts.preview->m_pPreview == nullptr) {
        return;
    }
    if (connect) {
        m_parts.ptzPanel->SetControlHandle(m_parts.preview->m_pPreview);
    } else if (!m_parts.ptzPanel->GetStream().Empty()) {
        m_parts.ptzPanel->SetControlHandle(nullptr);
    }
}

void CStreamConfig::InitDrawFunctionAndControl(int page) {
    if (m_parts.preview == nullptr) {
        return;
    }
    bool enabled = false;
    if (page == Rules::PageDisplay) {
        enabled = m_ui->m_pcheckBox_Tampering->isChecked();
    } else if (page == Rules::PageMotion) {
        enabled = m_ui->m_pcheckBox_Motion->isChecked();
    } else if (page == Rules::PageCover) {
        enabled = m_ui->m_pcheckBox_Cover->isChecked();
    }
    if (page == Rules::PageDisplay && !enabled) {
        // The OSD texts are what is left to draw; the combo's slot would
        // set the tools up again.
        const QSignalBlocker quiet(m_ui->m_pcomboBox_DrawMode);
        m_ui->m_pcomboBox_DrawMode->setCurrentIndex(m_ui->m_pcomboBox_DrawMode->findData(1));
    }
    const bool privacy = m_ui->m_pcomboBox_DrawMode->currentData().toInt() == kPrivacyDrawItem;
    const Tools::Tools tools = Tools::ToolsOf(page, enabled, privacy);
    m_ui->m_plabel_Sensitivity->setVisible(tools.sensitivity);
    m_ui->m_pSlider_Sensitivity->setVisible(tools.sensitivity);
    m_ui->m_pbtnWhole->setVisible(tools.whole);
    m_ui->m_pbtnDelete->setVisible(tools.remove);
    m_ui->m_pbtnDeleteAll->setVisible(tools.removeAll);
    m_ui->m_pcomboBox_DrawMode->setVisible(tools.drawModeCombo);
    if (tools.setRange) {
        m_ui->m_pSlider_Sensitivity->setRange(tools.rangeMin, tools.rangeMax);
    }
    switch (tools.hook) {
        case Tools::HookPrivacyAndOsd:
            SetDrawPrivaceAreaAndOSDParam(tools.hookArgument);
            break;
        case Tools::HookMotion:
            SetDrawMotionAreaParam(tools.hookArgument);
            break;
        case Tools::HookTamper:
            ShowDrawTamperAreaParam(tools.hookArgument);
            break;
        case Tools::HookNone:
            break;
    }
    SetDrawFunction(page);
    m_parts.preview->m_bEnableEdit = tools.editing;
    m_parts.SettlePage(page, m_session);
}

void CStreamConfig::SetDrawPrivaceAreaAndOSDParam(bool keepAreas) {
    if (m_parts.display != nullptr) {
        m_parts.display->SetDrawPrivaceAreaAndOSDParam(keepAreas);
    }
}

void CStreamConfig::SetDrawFunction(int page) {
    if (m_parts.preview == nullptr || !m_parts.preview->IsPreviewing()) {
        return;
    }
    const bool privacy = m_ui->m_pcomboBox_DrawMode->currentData().toInt() == kPrivacyDrawItem;
    const Tools::DrawMode mode = Tools::DrawModeOf(page, privacy);
    m_parts.preview->SetRegisterDrawFun(static_cast<CStreamPreviewWnd::DrawModeType>(mode));
    if (mode == Tools::DrawOsd && !isVisible()) {
        m_parts.preview->EndDrawOSD();
    }
}

void CStreamConfig::showEvent(QShowEvent* event) {
    CBaseFrame::showEvent(event);
    if (m_parts.preview != nullptr && m_session.currentPage == Rules::PageDisplay &&
        m_ui->m_pcomboBox_DrawMode->currentData().toInt() != kPrivacyDrawItem) {
        m_parts.preview->BeginDrawOSD();
        m_parts.preview->ShowOSDDlg();
    }
}

void CStreamConfig::hideEvent(QHideEvent* event) {
    if (m_parts.ptzPanel != nullptr) {
        m_parts.ptzPanel->hide();
    }
    if (m_parts.preview != nullptr) {
        m_parts.preview->EndDrawOSD();
    }
    CBaseFrame::hideEvent(event);
}
