#include "MainView/CMainViewToolBar.h"

#include "BusinessRelated/CameraLookup.h"
#include "MainView/CCyclePreviewParams.h"
#include "MainView/CMainViewCycles.h"
#include "MainView/CMainViewGrid.h"
#include "MainView/CMainViewInstantPlayback.h"
#include "MainView/CMainViewPictures.h"
#include "MainView/CMainViewPreviews.h"
#include "MainView/CMainviewStartButton.h"
#include "MainView/CSelectCutNum.h"
#include "MainView/MainViewLookups.h"
#include "MainView/PreviewPlayWnd.h"
#include "Public/Dialog/CWarningDlg.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "ResourceModel/ResourceItemType.h"
#include "ui_CMainViewMulitWndClass.h"

#include <QCoreApplication>
#include <QIcon>

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

QString BarText(const char* text) { return QCoreApplication::translate("CMainViewMulit", text); }

}  // namespace

CMainViewToolBar::CMainViewToolBar(KeloUiForMac::Ui_CMainViewMulitWndClass* form, CSelectCutNum* divisions,
                                   CMainViewGrid* grid, CMainViewCycles* cycles, CMainViewPreviews* previews,
                                   CMainViewInstantPlayback* playback, CMainViewPictures* pictures, QWidget* dialogs)
    : ui(form),
      m_divisions(divisions),
      m_grid(grid),
      m_cycles(cycles),
      m_previews(previews),
      m_playback(playback),
      m_pictures(pictures),
      m_dialogs(dialogs) {
    connect(playback, &CMainViewInstantPlayback::TimeLineEntered, this, [this] { ui->m_pFramePreViewCtrl->hide(); });
    connect(playback, &CMainViewInstantPlayback::TimeLineLeft, this, &CMainViewToolBar::ShowPreviewControlsAgain);
}

void CMainViewToolBar::SetModel(CMainviewGroupModel* model) { m_model = model; }

void CMainViewToolBar::Update() {
    CPreviewPlayWnd* selected = m_grid->Selected();
    if (selected != nullptr) {
        ui->m_pBtnCycle->setToolTip(MainViewPages()->IsPlayWndInCyclePreview(selected->GetWndNOInMaiview())
                                        ? BarText("Stop Cycling")
                                        : BarText("Start Cycling"));
    }
    ui->m_pBtnStartPreview->SetState(m_previews->IsAnyWorking() ? CMainviewStartButton::StateStop
                                                                : CMainviewStartButton::StateStart);
    ui->m_pBtnCutMore->setEnabled(!m_cycles->IsPageCycle());
    const bool working = selected != nullptr && (selected->IsSingalCyclePreview() || selected->IsPreviewing());
    ui->m_pBtnSnapshot->setEnabled(working && selected->IsEnableSnapshot());
    ui->m_pBtnLocalRecord->setEnabled(working && selected->IsEnableRecord());
    BarState state = BarIdle;
    if (selected != nullptr && selected->IsPreviewing()) {
        state = selected->GetWndState() == 1 ? BarPlayback : BarPreview;
    }
    ShowState(state);
    if (selected == nullptr) {
        return;
    }
    CHandle<CStream> camera = selected->GetPreviewStream();
    const int windowState = selected->GetWndState();
    const bool soundOff = (windowState == 1 && !selected->IsPlaybacking()) ||
                          (windowState == 0 && !selected->IsPreviewing()) || camera.Empty() ||
                          StreamIsZeroChannel(camera);
    ui->m_pVolumeBtn->setEnabled(!soundOff);
    const bool open = selected->IsOpenVoice();
    ui->m_pVolumeBtn->SetVoiceOpened(open);
    ui->m_pVolumeBtn->setIcon(QIcon(open ? QStringLiteral(":/images/public/Volume/BigOpenSound.png")
                                         : QStringLiteral(":/images/public/Volume/BigCloseSound.png")));
}

bool CMainViewToolBar::IsPictureItemCurrent() const {
    const QModelIndex index = ui->m_pGroupTree->currentIndex();
    if (!index.isValid() || m_model == nullptr) {
        return false;
    }
    qKelo7310::ItemType type = qKelo7310::ItemGroup;
    m_model->GetItemType(index, type);
    return type == qKelo7310::ItemClips || type == qKelo7310::ItemSnapShots;
}

void CMainViewToolBar::ShowState(BarState state) {
    const bool picture = IsPictureItemCurrent();
    CPreviewPlayWnd* selected = m_grid->Selected();
    if (state == BarPlayback && selected != nullptr) {
        m_playback->ShowSearchOf(selected);
        ui->m_pBtnLocalRecord->setToolTip(selected->IsRecord() ? BarText("Stop Recording")
                                                               : BarText("Start Recording"));
    } else if (state == BarPreview && selected != nullptr) {
        if (ui->m_pBtnSnapshot->isEnabled() && StreamIsZeroChannel(selected->GetPreviewStream())) {
            ui->m_pBtnSnapshot->setEnabled(false);
        }
        ui->m_pBtnLocalRecord->setToolTip(selected->IsLocalRecord() ? BarText("Stop Recording")
                                                                    : BarText("Start Recording"));
    }
    if (picture) {
        ui->m_pTimeSlider->hide();
        ui->m_pFramePreViewCtrl->hide();
        ui->m_pDate->hide();
        ui->m_pFrameSnapshot->show();
    } else {
        ui->m_pFramePreViewCtrl->show();
        ui->m_pDate->show();
        ui->m_pFrameSnapshot->hide();
        ui->m_pTimeSlider->setVisible(state == BarPlayback);
    }
}

void CMainViewToolBar::ShowTreeItem(const QModelIndex& index) {
    if (!index.isValid() || m_model == nullptr) {
        return;
    }
    qKelo7310::ItemType type = qKelo7310::ItemGroup;
    m_model->GetItemType(index, type);
    const QModelIndex groupIndex = m_model->GetGroupIndex(index);
    CHandle<CGroup> group = m_model->GetHGroupByIndex(groupIndex);
    if (type == qKelo7310::ItemClips) {
        m_pictures->ShowClips(groupIndex, group);
    } else if (type == qKelo7310::ItemSnapShots) {
        m_pictures->ShowSnapshots(groupIndex, group);
    } else {
        ui->m_pStackedWidget->setCurrentWidget(ui->m_pPagePlayArea);
        ui->m_pFramePreViewCtrl->show();
        ui->m_pDate->show();
        ui->m_pFrameSnapshot->hide();
        Update();
    }
}

void CMainViewToolBar::ShowPreviewControlsAgain() {
    const QModelIndex index = ui->m_pGroupTree->currentIndex();
    if (index.isValid() && !IsPictureItemCurrent()) {
        ui->m_pFramePreViewCtrl->show();
    }
}

void CMainViewToolBar::ToggleDivisions() {
    if (m_openPopup == ui->m_pBtnCutMore && m_divisions->isVisible()) {
        m_divisions->hide();
        m_openPopup = nullptr;
        return;
    }
    const QPoint corner = ui->m_pBtnCutMore->mapToGlobal(QPoint(0, 0));
    m_divisions->setFocusPolicy(Qt::StrongFocus);
    m_divisions->show();
    m_divisions->move(corner.x(), corner.y() - m_divisions->height());
    m_openPopup = ui->m_pBtnCutMore;
}

void CMainViewToolBar::ToggleCycleSettings() {
    if (m_openPopup == ui->m_pBtnCyclePreviewCtrl) {
        m_cycles->HideSettings();
        m_openPopup = nullptr;
        return;
    }
    m_cycles->ShowSettings(ui->m_pBtnCyclePreviewCtrl);
    m_openPopup = ui->m_pBtnCyclePreviewCtrl;
}

void CMainViewToolBar::HidePopups() {
    if (m_divisions->isVisible()) {
        m_divisions->hide();
    }
    if (m_cycles->IsSettingsShown()) {
        m_cycles->HideSettings();
    }
}

void CMainViewToolBar::ToggleCycle() {
    CPreviewPlayWnd* selected = m_grid->Selected();
    if (selected != nullptr && selected->IsSingalCyclePreview()) {
        selected->StopCyclePreview();
        Update();
        return;
    }
    if (m_cycles->IsPageCycle()) {
        m_cycles->StopPageCycle();
        Update();
        return;
    }
    if (m_model == nullptr) {
        return;
    }
    QModelIndex index = ui->m_pGroupTree->currentIndex();
    if (index.parent().isValid()) {
        index = index.parent();
    }
    CHandle<CGroup> group = m_model->GetGroup(index.row());
    const std::vector<CHandle<CStream>> cameras = MainViewCamerasOf(group);
    const int count = static_cast<int>(cameras.size());
    if (group.Empty() || count == 0) {
        return;
    }
    if (CMainViewCycles::IsGroupCycling(group)) {
        if (CWarningDlg::CheckMessageInfo(BarText("Information"),
                                          BarText("This group is cycle preivewing. Are you sure to stop?"),
                                          m_dialogs) != 1) {
            return;
        }
        CMainViewCycles::StopGroupCycles(group);
    }
    if (m_cycles->IsMultiWindowChosen()) {
        if (m_previews->IsAnyWorking()) {
            m_previews->StopAll();
        }
        if (count > m_grid->ShownCount()) {
            m_cycles->StartGroupCycle(group, static_cast<int>(m_cycles->ChosenSeconds()));
        } else {
            m_previews->StartGroup(group, true);
        }
    } else if (selected != nullptr) {
        if (count >= 2) {
            selected->StartGroupCyclePreview(group, static_cast<int>(m_cycles->ChosenSeconds()));
        } else {
            m_previews->StartCamera(cameras.front(), selected);
        }
    }
    Update();
}

void CMainViewToolBar::Snapshot() {
    if (CPreviewPlayWnd* selected = m_grid->Selected()) {
        selected->Snapshot();
    }
}

void CMainViewToolBar::Record() {
    if (CPreviewPlayWnd* selected = m_grid->Selected()) {
        selected->Record();
    }
}

void CMainViewToolBar::SetVolume(int volume) {
    CPreviewPlayWnd* selected = m_grid->Selected();
    if (selected != nullptr && static_cast<unsigned short>(volume) != selected->GetVolume()) {
        selected->SetVolume(static_cast<unsigned short>(volume));
    }
}

void CMainViewToolBar::OpenVoice(bool open) {
    CPreviewPlayWnd* selected = m_grid->Selected();
    if (selected == nullptr) {
        return;
    }
    if (open) {
        selected->OpenVoice();
    } else {
        selected->CloseVoice();
    }
}
