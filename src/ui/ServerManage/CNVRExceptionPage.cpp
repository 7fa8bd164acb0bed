/*
 * Shows and edits the two action boxes of one exception type at a time. Visit reads the record
 * once and Show fills the boxes, TypeChanged and Collect move them into the working record, and
 * Save writes that record. The session's exceptionType names the entry the boxes currently belong
 * to, so it may change only after they have been collected.
 */
#include "ServerManage/CNVRExceptionPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVariant>

#include "DeviceConfig/CDeviceCfgBusiness.h"
#include "ServerManage/CNVRConfigNotices.h"
#include "ServerManage/CNVRConfigPages.h"
#include "ServerManage/CNVRConfigRules.h"
#include "ServerManage/CNVRConfigSession.h"
#include "ui_NVRWndConfig.h"

namespace {
// A broken network cannot be told to the centre over that network.
constexpr int kNvrExceptionNetworkBroken = 2;
}  // namespace

CNVRExceptionPage::CNVRExceptionPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session,
                                     const CNVRConfigNotices& notices)
    : m_ui(ui), m_session(session), m_notices(notices) {}

void CNVRExceptionPage::SetControlsEnabled(bool enabled) {
    m_ui.m_pcomboBox_ExceptionType->setEnabled(enabled);
    m_ui.m_pExceptioncheckBox_Audio->setEnabled(enabled);
    m_ui.m_pExceptioncheckBox_Upcenter->setEnabled(enabled);
}

void CNVRExceptionPage::Visit() {
    if (!m_session.IsFirstVisit(CNVRConfigPages::PageException)) {
        return;
    }
    Kelo7310::CDeviceCfgBusiness business;
    m_session.exceptionCfg.read =
        business.GetExceptionParameters(m_session.loginId, &m_session.exceptionCfg.working) == 0;
    m_session.exceptionCfg.Commit();
    Show();
    m_session.MarkVisited(CNVRConfigPages::PageException);
    if (!m_session.exceptionCfg.read) {
        // Has to follow Show, which enables the upload box by type alone and would undo the
        // disabling.
        SetControlsEnabled(false);
        m_notices.ServerFailure(tr("Failed to read the exception settings."));
    }
}

void CNVRExceptionPage::Show() {
    m_session.exceptionType = m_ui.m_pcomboBox_ExceptionType->itemData(0).toInt();
    const int index = m_session.exceptionType;
    const NET_DVR_EXCEPTION_V30& record = m_session.exceptionCfg.working;
    m_ui.m_pExceptioncheckBox_Upcenter->setEnabled(index != kNvrExceptionNetworkBroken);
    m_ui.m_pExceptioncheckBox_Audio->setChecked(CNVRConfigRules::ExceptionAudio(record, index));
    m_ui.m_pExceptioncheckBox_Upcenter->setChecked(CNVRConfigRules::ExceptionUpload(record, index));
}

void CNVRExceptionPage::TypeChanged(int index) {
    // Collect must run while exceptionType still names the old type. Going from type 1 to type 3,
    // the boxes are stored in entry 1 and only then does the type become 3; the other way round,
    // entry 3 would receive the ticks of type 1.
    Collect();
    m_session.exceptionType = m_ui.m_pcomboBox_ExceptionType->itemData(index).toInt();
    const int type = m_session.exceptionType;
    const NET_DVR_EXCEPTION_V30& record = m_session.exceptionCfg.working;
    // The read check keeps the box disabled after a failed read, whichever type is picked.
    m_ui.m_pExceptioncheckBox_Upcenter->setEnabled(m_session.exceptionCfg.read && type != kNvrExceptionNetworkBroken);
    m_ui.m_pExceptioncheckBox_Audio->setChecked(CNVRConfigRules::ExceptionAudio(record, type));
    m_ui.m_pExceptioncheckBox_Upcenter->setChecked(CNVRConfigRules::ExceptionUpload(record, type));
}

void CNVRExceptionPage::Collect() {
    const int type = m_session.exceptionType;
    // The type comes from combo box data and is used as an index into the record, so values
    // outside the table are dropped.
    if (type < 0 || type >= NET_DVR_MAX_EXCEPTIONNUM_V30) {
        return;
    }
    CNVRConfigRules::StoreException(m_session.exceptionCfg.working, type, m_ui.m_pExceptioncheckBox_Audio->isChecked(),
                                    m_ui.m_pExceptioncheckBox_Upcenter->isChecked());
}

void CNVRExceptionPage::Save() {
    if (!m_session.exceptionCfg.NeedsWrite()) {
        return;
    }
    Kelo7310::CDeviceCfgBusiness business;
    // A reference into the session, so the outcome is there for FailedItems to find.
    int& result = m_session.saveResults[CNVRConfigPages::SaveException];
    result = business.SetExceptionParameters(m_session.loginId, &m_session.exceptionCfg.working);
    // Only a successful write is committed, so refused settings are not taken for the server's
    // copy.
    if (result == 0) {
        m_session.exceptionCfg.Commit();
    }
}
