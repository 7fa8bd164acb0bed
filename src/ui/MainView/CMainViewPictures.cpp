#include "MainView/CMainViewPictures.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CViewStoregeManager.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Picture/CDisplayPicture.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "playback/CDisplayPlayBackVideo.h"

#include <QCoreApplication>
#include <QModelIndex>
#include <QStackedWidget>

namespace {

QString PicturesText(const char* text) { return QCoreApplication::translate("CMainViewMulit", text); }

}  // namespace

CMainViewPictures::CMainViewPictures(const Widgets& widgets, QWidget* dialogs) : m_w(widgets), m_dialogs(dialogs) {}

void CMainViewPictures::ShowSnapshots(const QModelIndex& groupIndex, Kelo7310::CHandle<Kelo7310::CGroup>& group) {
    m_w.snapshots->SetStreamComboBoxModel(groupIndex);
    Show(m_w.snapshots, m_w.clips, group);
}

void CMainViewPictures::ShowClips(const QModelIndex& groupIndex, Kelo7310::CHandle<Kelo7310::CGroup>& group) {
    m_w.clips->SetStreamComboBoxModel(groupIndex);
    Show(m_w.clips, m_w.snapshots, group);
}

void CMainViewPictures::Show(CDisplayPicture* shown, CDisplayPicture* hidden,
                             Kelo7310::CHandle<Kelo7310::CGroup>& group) {
    m_w.stack->setCurrentWidget(m_w.picturePage);
    hidden->hide();
    shown->show();
    m_w.timeLine->hide();
    m_w.previewControls->hide();
    m_w.date->hide();
    m_w.pictureBar->show();
    shown->resize(m_w.stack->size());
    shown->SetPictureGroup(group);
    shown->setFocus();
}

CDisplayPicture* CMainViewPictures::Shown() const {
    return m_w.snapshots->isVisible() ? m_w.snapshots : static_cast<CDisplayPicture*>(m_w.clips);
}

void CMainViewPictures::SaveAs() { Shown()->SaveAs(); }

void CMainViewPictures::Remove() { Shown()->RemovePicture(); }

void CMainViewPictures::SendEmail() {
    if (!Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
            Kelo7310::tagPermissionData::SendEmail, 0xFFFFFFFFu)) {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
            notices->ShowInfoAtRightBottomANDAddEvent(PicturesText("No email privilege."), m_dialogs);
        }
        return;
    }
    const Kelo7310::CEmailCfg* mail = Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetEmailCfg();
    const bool cleared =
        mail == nullptr ||
        (mail->GetSMTPAddr().empty() && mail->GetSMTPPort() == 25 && mail->GetSMTPUserName().empty() &&
         mail->GetSMTPPwd().empty() && mail->GetEmailFrom().empty() && mail->GetEmailTo().empty() && !mail->GetSSL());
    if (cleared) {
        if (CWarningDlg::CheckMessageInfo(PicturesText("Information"), PicturesText("Do you want to configure email?"),
                                          m_dialogs) == 1) {
            Kelo7310::CSingleton<CViewStoregeManager>::Instance()->ShowSystemOptionWidget(3);
        }
        return;
    }
    Shown()->SendEmailWithFile();
}

void CMainViewPictures::NotifySnapshot(QString& path) {
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowSnapshotAtScreenRightBottom(path, m_dialogs);
    }
}
