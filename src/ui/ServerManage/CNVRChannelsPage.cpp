/*
 * Keeps the IP channel list on the form in step with the session's working channel record. The
 * list items carry the record slot they stand for, and the methods go back from the selected item
 * to that slot to clear it or to find the groups that hold its camera. Show builds the list on the
 * first visit; Add and Delete then change record and list together and mirror the change into the
 * channel boxes of the schedule and file pages. Save sends the record through CDeviceCfgBusiness
 * and then binds the client's cameras to it.
 */
#include "ServerManage/CNVRChannelsPage.h"

#include <QComboBox>
#include <QDialog>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QStringList>

#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "DeviceConfig/CDeviceCfgBusiness.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/CTableView.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CModelManager.h"
#include "ServerManage/CNVRChannel.h"
#include "ServerManage/CNVRChannelBinding.h"
#include "ServerManage/CNVRChannelInfoWidget.h"
#include "ServerManage/CNVRConfigNotices.h"
#include "ServerManage/CNVRConfigPages.h"
#include "ServerManage/CNVRConfigSession.h"
#include "ServerManage/CNVRIpChannels.h"
#include "ui_NVRWndConfig.h"

namespace {

const char* const kNvrDigitalChannelIcon = ":/images/DeviceConfig/Digital_Channel.png";
// Item data holding the zero-based slot in the channel record. Neither the row nor the label can
// stand in for it: rows move up after a deletion, and the label shows a number made for the
// operator.
constexpr int kNvrChannelSlotRole = Qt::UserRole;

// Pads to at least two digits with zeros: 7 gives "07", 12 stays "12", and 100 is not cut.
QString NvrChannelNumber(long number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

// The group's and camera's names of the first camera of each group that
// `matches`; one line per group, in group order.
template <class Matches>
QStringList NvrChannelGroupLines(CModelManager& models, Matches matches) {
    // Without a group model the result is empty, which callers can't tell from a camera that is in
    // no group.
    QStringList lines;
    auto* groups = qobject_cast<CGroupModel*>(models.GetModel(CModelManager::kGroupModel));
    if (groups == nullptr) {
        return lines;
    }
    for (int row = 0; row < groups->GroupCount(); ++row) {
        const Kelo7310::CHandle<Kelo7310::CGroup> group = groups->GetGroup(row);
        for (int index = 0; index < groups->GetStreamCount(row); ++index) {
            try {
                const Kelo7310::CHandle<Kelo7310::CStream> camera = groups->GetStream(row, index);
                if (camera.Empty() || group.Empty() || !matches(camera)) {
                    // `matches` runs only on handles that hold something, so the callers' lambdas
                    // need no check of their own.
                    continue;
                }
                lines << QCoreApplication::translate("CNVRConfig", "Group Name:") +
                             qKelo7310::ConvertToUnicode(group->GetName().c_str(), false) + QStringLiteral("  ") +
                             QCoreApplication::translate("CNVRConfig", " Camera Name:") +
                             qKelo7310::ConvertToUnicode(camera->GetName().c_str(), false);
                // One hit is enough for a group: with three matching cameras in it, only the first
                // is named. The try sits inside this loop, so a camera that throws is skipped and
                // the next one in the same group still gets its turn.
                break;
            } catch (const Kelo7310::CHandleException&) {
                // A camera or group removed meanwhile names nothing.
            }
        }
    }
    return lines;
}

}  // namespace

// Stores references and touches no widget. The window builds its pages before it calls setupUi, so
// the widget pointers in `ui` are not set yet at this point.
CNVRChannelsPage::CNVRChannelsPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session,
                                   const CNVRConfigNotices& notices, QWidget* window, CModelManager& models,
                                   Kelo7310::CNVRMgr& servers)
    : m_ui(ui), m_session(session), m_notices(notices), m_window(window), m_models(models), m_servers(servers) {}

void CNVRChannelsPage::Show() {
    QListWidget* list = m_ui.m_pDigitalView;
    list->clear();
    const NET_DVR_IPPARACFG_V40& record = m_session.ipParaCfg.working;
    for (int slot : CNVRIpChannels::ListedSlots(record)) {
        // The label's number comes from ListNumber, while the slot itself goes into the item data
        // below; later lookups rely on that data and not on the text.
        const QString text = tr("IPC ") + NvrChannelNumber(CNVRIpChannels::ListNumber(record, slot));
        auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(kNvrDigitalChannelIcon)), text);
        item->setToolTip(text);
        item->setData(kNvrChannelSlotRole, slot);
        list->addItem(item);
    }
    // Selecting the first row raises the list's selection signal, which reaches SelectionChanged
    // through the window and fills the info label. With an empty list there is no row to select.
    list->setCurrentRow(0);
    // Channels added to a record that was never read would replace every
    // channel the server has; the record is not written, so nothing is added.
    m_ui.m_pDigitalAddBtn->setEnabled(m_session.ipParaCfg.read);
    if (!m_session.ipParaCfg.read) {
        m_notices.ServerFailure(tr("Failed to read the channel settings."));
    }
}

// Later visits skip Show, so the list stays as Add and Delete left it. The page is marked only
// after Show has returned.
void CNVRChannelsPage::Visit() {
    if (m_session.IsFirstVisit(CNVRConfigPages::PageChannels)) {
        Show();
        m_session.MarkVisited(CNVRConfigPages::PageChannels);
    }
}

void CNVRChannelsPage::Add() {
    // Counted on the working record, so channels added or deleted since the last save are taken
    // into account.
    const int used = CNVRIpChannels::CountInUse(m_session.ipParaCfg.working);
    if (used >= CNVRIpChannels::kSlots) {
        m_notices.Success(tr("Digital Channels number already achieved maximum."));
        return;
    }
    CNVRChannel dialog(m_window);
    // The dialog gets the record, the count and the title before ShowChannel. Its record is
    // assigned back only after it was accepted, so cancelling leaves the working record as it was.
    dialog.m_struIPParaCfgV40 = m_session.ipParaCfg.working;
    dialog.m_iUsedNum = used;
    dialog.SetTitle(tr("Add Channels"));
    dialog.ShowChannel();
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return;
    }
    m_session.ipParaCfg.working = dialog.m_struIPParaCfgV40;
    for (int slot : dialog.m_newSlots) {
        // Slots are zero-based and the names count from one: slot 4 becomes "IPC" with "05" below
        // it, and "IP Camera05" in the boxes.
        auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(kNvrDigitalChannelIcon)),
                                         tr("IPC") + QLatin1Char('\n') + NvrChannelNumber(slot + 1));
        item->setData(kNvrChannelSlotRole, slot);
        m_ui.m_pDigitalView->addItem(item);
        const QString camera = tr("IP Camera") + NvrChannelNumber(slot + 1);
        // The two boxes differ by the case of one letter: m_pComboBoxChannel belongs to the
        // schedule page, m_pcomboBoxChannel to the files page. Both store the slot as item data,
        // which Delete searches for.
        if (m_session.IsVisited(CNVRConfigPages::PageSchedule)) {
            m_ui.m_pComboBoxChannel->addItem(QIcon(), camera, slot);
        }
        if (m_session.IsVisited(CNVRConfigPages::PageFiles)) {
            m_ui.m_pcomboBoxChannel->addItem(QIcon(), camera, slot);
        }
        // Runs for each new slot, so the last one added ends up selected.
        m_ui.m_pDigitalView->setCurrentItem(item);
    }
}

void CNVRChannelsPage::Delete() {
    QListWidget* list = m_ui.m_pDigitalView;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    QListWidgetItem* item = selected.first();
    if (CWarningDlg::CheckMessageInfo(tr("Delete Channel"), tr("Are you sure you want to delete channel?"), m_window) !=
        1) {
        return;
    }
    // Row and slot are read while the item still exists; both are needed after it is deleted.
    const int row = list->row(item);
    const int slot = item->data(kNvrChannelSlotRole).toInt();
    CNVRIpChannels::ClearSlot(m_session.ipParaCfg.working, slot);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete list->takeItem(row);
    if (m_session.IsVisited(CNVRConfigPages::PageSchedule)) {
        const int index = m_ui.m_pComboBoxChannel->findData(slot);
        if (index >= 0) {
            m_ui.m_pComboBoxChannel->removeItem(index);
        }
    }
    if (m_session.IsVisited(CNVRConfigPages::PageFiles)) {
        QComboBox* files = m_ui.m_pcomboBoxChannel;
        // Compared before the entry is removed, because afterwards another channel would be
        // current. The table is emptied only if it belongs to the deleted channel's entry.
        if (files->currentIndex() >= 0 && files->currentData().toInt() == slot) {
            m_ui.m_pFileTableView->Clear();
        }
        const int index = files->findData(slot);
        if (index >= 0) {
            files->removeItem(index);
        }
    }
    // Moves to the row above: deleting row 3 selects row 2. Deleting row 0 selects the item that
    // took its place, if there is one.
    list->setCurrentRow(row > 0 ? row - 1 : 0);
    // The last item gone leaves no selection to announce the change.
    SelectionChanged(list->selectionModel()->selection());
}

// The list's signal passes the newly selected items, Delete passes the whole selection; either way
// an empty one disables the remove button. The label text is read from the list itself and not
// from the argument.
void CNVRChannelsPage::SelectionChanged(const QItemSelection& selected) {
    m_ui.m_pDigitalRemBtn->setEnabled(!selected.indexes().isEmpty());
    m_ui.m_pIpcInfoLabel->setText(SelectedInfo());
}

QString CNVRChannelsPage::SelectedInfo() const {
    const QList<QListWidgetItem*> selected = m_ui.m_pDigitalView->selectedItems();
    // No group model means an empty text here, so the label doesn't claim that the camera is in no
    // group.
    if (selected.isEmpty() || m_models.GetModel(CModelManager::kGroupModel) == nullptr) {
        return QString();
    }
    const int slot = selected.first()->data(kNvrChannelSlotRole).toInt();
    const QString text = selected.first()->text();
    const NET_DVR_IPPARACFG_V40& record = m_session.ipParaCfg.working;
    const QStringList lines =
        NvrChannelGroupLines(m_models, [&record, slot](const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
            CNVRIpChannels::SCameraSource source;
            bool zero = false;
            // A camera counts if its source could be determined, is not flagged `zero`, and fits
            // the slot under InformationRule.
            return CNVRChannel::SourceOfCamera(camera, &source, &zero) && !zero &&
                   CNVRIpChannels::Matches(record, slot, source, CNVRIpChannels::InformationRule);
        });
    if (lines.isEmpty()) {
        return text + QLatin1Char('\n') + tr("No groups containing this camera are found.");
    }
    return text + QLatin1Char('\n') + tr("The groups containing this camera are:") + QLatin1Char('\n') +
           lines.join(QLatin1Char('\n'));
}

void CNVRChannelsPage::Save() {
    CNVRRecordCopy<NET_DVR_IPPARACFG_V40>& channels = m_session.ipParaCfg;
    if (channels.NeedsWrite()) {
        Kelo7310::CDeviceCfgBusiness business;
        // A reference into the session: the result outlives this call for the report after the
        // save. Zero means written, and only then is the working record committed.
        int& result = m_session.saveResults[CNVRConfigPages::SaveChannels];
        result = business.SetIPParametersV40(m_session.loginId, &channels.working);
        if (result == 0) {
            channels.Commit();
        }
    }
    const Kelo7310::CHandle<Kelo7310::CNVR> nvr = m_servers.FindNVRByUserID(m_session.loginId);
    // Without the client's server object there is nothing to bind to; the write above has already
    // been done and keeps its result.
    if (nvr.Empty()) {
        return;
    }
    // The client's bindings follow what the operator configured, also when
    // the server refused it; a camera left behind by a gone group or channel
    // ends the save's writes (the window catches it).
    CNVRChannelBinding::Bind(channels.working, nvr);
}

void CNVRChannelsPage::ShowSelectedInfoWindow() {
    const QList<QListWidgetItem*> selected = m_ui.m_pDigitalView->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    const int slot = selected.first()->data(kNvrChannelSlotRole).toInt();
    const NET_DVR_IPPARACFG_V40& record = m_session.ipParaCfg.working;
    const QStringList lines =
        NvrChannelGroupLines(m_models, [&record, slot](const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
            CNVRIpChannels::SCameraSource source;
            bool zero = false;
            return CNVRChannel::SourceOfCamera(camera, &source, &zero) &&
                   CNVRIpChannels::Matches(record, slot, source, CNVRIpChannels::InformationRule);
        });
    QString text;
    if (lines.isEmpty()) {
        text = tr("No groups containing this camera are found.");
    } else {
        text = tr("The groups containing this camera are:") + QLatin1Char('\n');
        for (const QString& line : lines) {
            text += line + QLatin1Char('\n');
        }
    }
    // show() doesn't block, so the window is created on the heap to outlive this call.
    auto* window = new CNVRChannelInfoWidget(m_window);
    window->m_label->setText(text);
    window->show();
}
