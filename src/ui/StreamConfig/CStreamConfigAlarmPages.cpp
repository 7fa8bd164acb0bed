// The camera settings view's detector pages as the frame reaches them, and
// the drawing tools under the preview that the motion, tampering and
// Display pages share.
#include <QAbstractButton>
#include <QLabel>

#include "Public/Slider/CSlider.h"
#include "StreamConfig/CStreamConfig.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "StreamConfig/StreamAlarmPageRules.h"
#include "StreamConfig/StreamPreviewToolRules.h"
#include "ui_CStreamConfigClass.h"

using AlarmRules = StreamAlarmPageRules;
using Rules = StreamConfigFrameRules;

// The detector slots here pick their page by kind from m_parts.alarm, which InitialPages fills, so
// none of them may run earlier. What the method names call Cover is the Tamper kind.
void CStreamConfig::OnBtnSaveMotion() { m_parts.alarm[AlarmRules::Motion]->OnBtnSave(); }
void CStreamConfig::OnBtnSaveCover() { m_parts.alarm[AlarmRules::Tamper]->OnBtnSave(); }
void CStreamConfig::OnBtnSaveVideoLoss() { m_parts.alarm[AlarmRules::VideoLoss]->OnBtnSave(); }

void CStreamConfig::GetStreamConfig_Motion() { m_parts.alarm[AlarmRules::Motion]->GetStreamConfig(); }
void CStreamConfig::ShowStreamInfo_Motion() { m_parts.alarm[AlarmRules::Motion]->ShowStreamInfo(); }
void CStreamConfig::SavePageMotion() { m_parts.alarm[AlarmRules::Motion]->SavePage(); }
void CStreamConfig::GetStreamConfig_Cover() { m_parts.alarm[AlarmRules::Tamper]->GetStreamConfig(); }
void CStreamConfig::ShowStreamInfo_Cover() { m_parts.alarm[AlarmRules::Tamper]->ShowStreamInfo(); }
void CStreamConfig::SavePageCover() { m_parts.alarm[AlarmRules::Tamper]->SavePage(); }
void CStreamConfig::GetStreamConfig_VideoLoss() { m_parts.alarm[AlarmRules::VideoLoss]->GetStreamConfig(); }
void CStreamConfig::ShowStreamInfo_VideoLoss() { m_parts.alarm[AlarmRules::VideoLoss]->ShowStreamInfo(); }
void CStreamConfig::SavePageVideoLoss() { m_parts.alarm[AlarmRules::VideoLoss]->SavePage(); }

void CStreamConfig::OnShowMotionTemp() { m_parts.alarm[AlarmRules::Motion]->OnShowTemp(); }
void CStreamConfig::OnShowCoverTemp() { m_parts.alarm[AlarmRules::Tamper]->OnShowTemp(); }
void CStreamConfig::OnShowVideoLossTemp() { m_parts.alarm[AlarmRules::VideoLoss]->OnShowTemp(); }
void CStreamConfig::OnMontionCheckStateChanged() { m_parts.alarm[AlarmRules::Motion]->OnCheckStateChanged(); }
void CStreamConfig::OnCoverCheckStateChanged() { m_parts.alarm[AlarmRules::Tamper]->OnCheckStateChanged(); }
void CStreamConfig::OnVideoLossCheckStateChanged() { m_parts.alarm[AlarmRules::VideoLoss]->OnCheckStateChanged(); }
void CStreamConfig::SetMotionAlarmOutState() { m_parts.alarm[AlarmRules::Motion]->SetAlarmOutState(); }
void CStreamConfig::SetTamperingAlarmOutState() { m_parts.alarm[AlarmRules::Tamper]->SetAlarmOutState(); }
void CStreamConfig::SetVideolossAlarmOutState() { m_parts.alarm[AlarmRules::VideoLoss]->SetAlarmOutState(); }
void CStreamConfig::OnBtnEditTempMotion() { m_parts.alarm[AlarmRules::Motion]->OnBtnEditTemp(); }
void CStreamConfig::OnBtnEditTempTamper() { m_parts.alarm[AlarmRules::Tamper]->OnBtnEditTemp(); }
void CStreamConfig::OnBtnEditTempVideoloss() { m_parts.alarm[AlarmRules::VideoLoss]->OnBtnEditTemp(); }

// The bool is ignored in both hooks: either value makes the page show its area. The parameter
// keeps the signature in line with SetDrawPrivaceAreaAndOSDParam.
void CStreamConfig::SetDrawMotionAreaParam(bool) { m_parts.alarm[AlarmRules::Motion]->ShowDrawArea(); }
void CStreamConfig::ShowDrawTamperAreaParam(bool) { m_parts.alarm[AlarmRules::Tamper]->ShowDrawArea(); }

// Updates only the text beside the slider; the value itself is not stored or sent from here. The
// slider is shared by the detector pages, so the text is made the same way for each.
void CStreamConfig::OnSliderSensitivityValueChanged(int value) {
    m_ui->m_plabel_Sensitivity->setText(AlarmRules::SensitivityText(value));
}

void CStreamConfig::OnBtnWholeArea() {
    if (m_parts.preview == nullptr || !m_parts.preview->IsPreviewing()) {
        return;
    }
    // Motion is held as grid cells and not as rectangles, so that page switches every cell on and
    // returns before the rectangles in m_rcArea are touched.
    if (m_session.currentPage == Rules::PageMotion) {
        m_parts.preview->SetAllMotionCellEnable(true);
        return;
    }
    // Every slot is freed first, so the full-picture rectangle put into slot 0 below is the only
    // one left and overlaps no earlier drawing.
    for (QRect& rect : m_parts.preview->m_rcArea) {
        rect = AlarmRules::FreeRect();
    }
    // The picture's own height: an NTSC picture has 240 lines.
    const int height = StreamPreviewToolRules::OfStandard(m_session.devices.videoOut.working.byVideoFormat).height;
    m_parts.preview->m_rcArea[0] = AlarmRules::WholeArea(height);
    // The new rectangle becomes the selected one, so a delete right after it removes slot 0.
    m_parts.preview->m_iSelRect = 0;
    // Published last, once rectangles and selection agree; an earlier call would hand on a
    // half-changed state.
    m_parts.preview->PublishShapes();
}

void CStreamConfig::OnBtnDelet() {
    if (m_parts.preview == nullptr || !m_parts.preview->IsPreviewing()) {
        return;
    }
    const int selected = m_parts.preview->m_iSelRect;
    // The selection is -1 when nothing is selected. Anything outside 0 to kAreaCount - 1 is
    // ignored, and nothing is published because nothing changed.
    if (selected >= 0 && selected < CPreviewAreaEditor::kAreaCount) {
        // The slot is freed in place and the others do not move up: with slot 1 selected, slot 0
        // and those after 1 keep their index.
        m_parts.preview->m_rcArea[selected] = AlarmRules::FreeRect();
        m_parts.preview->m_iSelRect = -1;
        m_parts.preview->PublishShapes();
    }
}

void CStreamConfig::OnBtnDeletAll() {
    if (m_parts.preview == nullptr || !m_parts.preview->IsPreviewing()) {
        return;
    }
    // The same split as in OnBtnWholeArea: the motion page clears its cells, the other pages free
    // their rectangles.
    if (m_session.currentPage == Rules::PageMotion) {
        m_parts.preview->SetAllMotionCellEnable(false);
        return;
    }
    for (QRect& rect : m_parts.preview->m_rcArea) {
        rect = AlarmRules::FreeRect();
    }
    // The selected rectangle no longer exists, so the index is reset; a later single delete then
    // finds nothing to do.
    m_parts.preview->m_iSelRect = -1;
    m_parts.preview->PublishShapes();
}
