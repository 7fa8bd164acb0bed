#include "ServerManage/CNVRSchedulePage.h"

#include <QComboBox>
#include <QDialog>
#include <QIcon>
#include <QPushButton>
#include <QVariant>

#include <cstring>

#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "DeviceConfig/CStreamCfgBusiness.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CModalSeam.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "ServerManage/CNVRConfigPages.h"
#include "ServerManage/CNVRConfigRules.h"
#include "ServerManage/CNVRConfigSession.h"
#include "ServerManage/CNVRScheduleRules.h"
#include "ServerManage/NVRScheCopy.h"
#include "ui_NVRWndConfig.h"

namespace {
// Record-schedule templates, picked for one channel and confirmed (18).
constexpr ScheduleWidget::Options kNvrScheduleEditorOptions = ScheduleWidget::OptRecord | ScheduleWidget::OptConfirm;
}  // namespace

CNVRSchedulePage::CNVRSchedulePage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session, QWidget* window,
                                   Kelo7310::CUserMgr& users, Kelo7310::CDeviceAbilityMgr& abilities)
    : m_ui(ui), m_session(session), m_window(window), m_users(users), m_abilities(abilities) {}

void CNVRSchedulePage::Visit() {
    if (m_session.IsFirstVisit(CNVRConfigPages::PageSchedule)) {
        Read();
        Show();
        m_session.MarkVisited(CNVRConfigPages::PageSchedule);
    }
}

void CNVRSchedulePage::Read() {
    Kelo7310::CStreamCfgBusiness business;
    for (int channel = 1; channel <= CNVRConfigSession::kScheduleChannels; ++channel) {
        CNVRRecordCopy<NET_DVR_RECORD_V30>& record = m_session.recordCfg[channel - 1];
        record.read = business.GetRecordParameters(m_session.loginId, channel, &record.working) == 0;
        if (!record.read) {
            // An unread channel shows an empty week and is never written.
            std::memset(&record.working, 0, sizeof(record.working));
        }
        record.Commit();
    }
}

void CNVRSchedulePage::Show() {
    QComboBox* channels = m_ui.m_pComboBoxChannel;
    for (const CNVRScheduleRules::ChannelEntry& entry :
         CNVRScheduleRules::ChannelEntries(m_session.deviceCfg.working, m_session.ipParaCfg.working)) {
        channels->addItem(entry.text, entry.position);
    }
    ShowChannel();
    const bool mayEdit =
        m_users.VerifyCurUserPermis(Kelo7310::tagPermissionData::SetRecordSchedule, Kelo7310::CUser::s_uNoneParam);
    m_ui.m_pComboBoxSchedule->setEnabled(mayEdit);
    m_ui.m_pbtnScheduleCopy->setEnabled(mayEdit);
}

void CNVRSchedulePage::ShowChannel() {
    CNVRRecordCopy<NET_DVR_RECORD_V30>* record = TakeChannel();
    if (record == nullptr) {
        return;
    }
    const ScheduleWeek week = CNVRScheduleRules::ShownWeek(record->working);
    // The editor knows the stored templates; it is never shown here.
    ScheduleWidget editor(kNvrScheduleEditorOptions, m_window);
    if (IsIPDevice()) {
        editor.SetMaxItemNum(4);
    }
    const int match = editor.CompareRecordParameters(week);
    ShowName(editor.GetTempTextByIndex(CNVRScheduleRules::TemplateSlot(match)));
}

void CNVRSchedulePage::EditChannel() {
    CNVRRecordCopy<NET_DVR_RECORD_V30>* record = TakeChannel();
    if (record == nullptr) {
        return;
    }
    ScheduleWidget editor(kNvrScheduleEditorOptions, m_window);
    if (IsIPDevice()) {
        editor.SetMaxItemNum(4);
    }
    editor.SetRecordParameters(CNVRScheduleRules::ShownWeek(record->working));
    if (CModalSeam::ExecDialog(editor) != QDialog::Accepted) {
        return;
    }
    ShowName(editor.GetTempText());
    CNVRScheduleRules::StoreWeek(record->working, editor.GetRecordParameters());
}

void CNVRSchedulePage::CopyChannel() {
    CNVRRecordCopy<NET_DVR_RECORD_V30>* source = RecordOf(m_session.scheduleChannel);
    NVRScheCopy copy(m_window);
    copy.SetTitle(tr("Copy to"));
    const QComboBox* channels = m_ui.m_pComboBoxChannel;
    for (int item = 0; item < channels->count(); ++item) {
        if (item != channels->currentIndex()) {
            copy.AddChannel(channels->itemText(item), channels->itemData(item).toInt());
        }
    }
    if (CModalSeam::ExecDialog(copy) != QDialog::Accepted || source == nullptr) {
        return;
    }
    // The targets take the segments as the editor shows them: a whole day
    // of the source as its one segment.
    NET_DVR_RECORD_V30 shown = source->working;
    CNVRScheduleRules::ShowWeek(shown);
    for (int position : copy.CheckedPositions()) {
        if (CNVRRecordCopy<NET_DVR_RECORD_V30>* target = RecordOf(position + 1)) {
            CNVRScheduleRules::CopySegments(shown, target->working);
        }
    }
}

void CNVRSchedulePage::Save() {
    int& result = m_session.saveResults[CNVRConfigPages::SaveSchedule];
    result = 0;
    Kelo7310::CStreamCfgBusiness business;
    for (int index = 0; index < CNVRConfigSession::kScheduleChannels; ++index) {
        CNVRRecordCopy<NET_DVR_RECORD_V30>& record = m_session.recordCfg[index];
        // A channel whose read failed holds an empty week, not the server's:
        // writing it would wipe the server's schedule.
        if (!record.read || !CNVRConfigRules::IsDigitalChannelInUse(m_session.ipParaCfg.working, index)) {
            continue;
        }
        record.working.dwRecord = 1;
        if (business.SetRecordParameters(m_session.loginId, index + 1, &record.working) != 0) {
            result = -1;
        } else {
            record.Commit();
        }
    }
}

CNVRRecordCopy<NET_DVR_RECORD_V30>* CNVRSchedulePage::RecordOf(int channel) {
    return CNVRScheduleRules::HasRecord(channel) ? &m_session.recordCfg[channel - 1] : nullptr;
}

bool CNVRSchedulePage::IsIPDevice() const { return m_abilities.IsIPDevice(m_session.deviceCfg.working.wDevType); }

CNVRRecordCopy<NET_DVR_RECORD_V30>* CNVRSchedulePage::TakeChannel() {
    const QVariant position = m_ui.m_pComboBoxChannel->currentData();
    m_session.scheduleChannel = position.isValid() ? position.toInt() + 1 : 1;
    return RecordOf(m_session.scheduleChannel);
}

void CNVRSchedulePage::ShowName(const QString& name) {
    m_ui.m_pComboBoxSchedule->clear();
    m_ui.m_pComboBoxSchedule->addItem(name);
    m_ui.m_pComboBoxSchedule->setToolTip(name);
}
