/*
 * Carries a picture search from the form to the table and on to the backup. A click turns the
 * form's fields into a condition and the panel runs the search thread with it; rows come back by
 * signal, are posted to the page as an event and are then taken in by the panel. The thread's
 * exception signal ends the search through the panel as well. The page and its panel share the hub
 * and the context, so both setters have to reach the base class and the panel.
 */
#include "record/CSnapshotFileSearch.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <memory>

#include "CDevConfigUnify.h"
#include "DeviceTypePredicates.h"
#include "Public/Table/RemoteSnapshotEvent.h"
#include "RecordSlot.h"
#include "record/CRemoteBackup.h"
#include "record/FilePageRules.h"
#include "record/FileSearchSteps.h"
#include "record/RecordSearchRows.h"
#include "ui_SnapshotFileSearch.h"

namespace YKConfig {

CSnapshotFileSearch::CSnapshotFileSearch(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_SnapshotFileSearch>()),
      m_panel(this, CFileSearchPanel::HostOf(this, &CSnapshotFileSearch::SetProgressChanged), false) {
    m_ui->setupUi(GetSetUpUiWidget());
    CFileSearchPanel::LayTimes(m_ui->m_pSnapshotStartDateTime, m_ui->m_pSnapshotStopDateTime);
    // The table widget exists only after setupUi, so the panel, built in the initialiser list, is
    // given it here.
    m_panel.Attach(m_ui->m_pSnapshotFileList, {tr("ID"), tr("File Name"), tr("Start Time"), tr("Size")},
                   FilePageRules::PictureColumnWidths());
    // The search thread registers the page's type when it is made; nothing
    // here depends on a record search page having been built first.
    RegisterRecordSearchTypes();

    connect(m_ui->m_pSnapshotSearchBtn, &QPushButton::clicked, this, &CSnapshotFileSearch::OnSnapshotSearchClick);
    // These connections are of the default kind: a signal emitted on the worker's own thread is
    // queued, and its slot runs on the page's thread, where widgets may be touched.
    connect(&m_searchThread, &RemoteSnapshotSearchThread::SignalSnapshotSearchException, this,
            &CSnapshotFileSearch::OnSnapshotSearchException);
    connect(&m_searchThread, &RemoteSnapshotSearchThread::SignalSetSnapshotInfo, this,
            &CSnapshotFileSearch::OnSetSnapshotInfo);
    InitUIControl();
}

// Defaulted here, where the form's full type is included: unique_ptr needs it to delete the form,
// and the class header only declares it.
CSnapshotFileSearch::~CSnapshotFileSearch() = default;

void CSnapshotFileSearch::SetDevConfigUnify(CDevConfigUnify* hub) {
    CBaseDlgWithBusiness::SetDevConfigUnify(hub);
    m_panel.SetHub(hub);
}

// Context() answers from the panel, so telling the base class alone would leave this page working
// with the earlier context.
void CSnapshotFileSearch::SetPageContext(const CPageContext& context) {
    m_panel.SetContext(context);
    CBaseDlgWithBusiness::SetPageContext(context);
}

bool CSnapshotFileSearch::ShowWnd() {
    BusinessControlDisplay();
    return true;
}

void CSnapshotFileSearch::InitUIControl() {
    m_panel.Clear();
    CComboBox* types = m_ui->m_pSnapshotTypeCmb;
    types->clear();
    for (const FilePageRules::SItem& item : FilePageRules::PictureTypes(FilePageRules::EPictureTypes::SearchPage)) {
        // The texts are looked up under the form's translation context; tr() would look under this
        // class's name instead.
        types->addItem(QCoreApplication::translate("SnapshotFileSearch", item.text), item.data);
    }
    types->setCurrentIndex(0);
    CFileSearchPanel::ResetTimes(m_ui->m_pSnapshotStartDateTime, m_ui->m_pSnapshotStopDateTime);
}

// Rebuilds the channel list at each showing, analog channels before IP ones. The list is cleared
// ahead of the hub check, so a page without a hub offers no channels rather than old ones. A
// failed read of the analog setting does not keep the IP channels from being tried.
void CSnapshotFileSearch::BusinessControlDisplay() {
    CComboBox* channels = m_ui->m_pSnapshotChannelCmb;
    channels->clear();
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    // A setting that cannot be read offers none of its channels.
    CRecordSlot<SoftHardwareConfig> device = m_pDevConfigUnify->Record<SoftHardwareConfig>();
    if (device.Read().ok()) {
        for (const FilePageRules::SChannelItem& item :
             FilePageRules::AnalogItems(FilePageRules::AnalogChannelCount(device.Get()), tr("Camera "))) {
            channels->addItem(item.text, item.data);
        }
    }
    auto ipChannels = std::make_unique<CRecordSlot<IPParamConfig>>(m_pDevConfigUnify, -1);
    if (!ipChannels->Read().ok()) {
        // Without it the IP cameras are missing from the list: say why.
        Context().ShowLastErrorOf(this, tr("IP channel parameters"), true);
        return;
    }
    for (const FilePageRules::SChannelItem& item : FilePageRules::IpItems(
             FilePageRules::FirstIpChannel(ipChannels->Get()), {&ipChannels->Get()}, tr("IP Camera "))) {
        channels->addItem(item.text, item.data);
    }
}

void CSnapshotFileSearch::Inform(const QString& text) { Context().Inform(this, text); }

void CSnapshotFileSearch::OnSnapshotSearchClick() {
    const QDateTime start = m_ui->m_pSnapshotStartDateTime->dateTime();
    const QDateTime stop = m_ui->m_pSnapshotStopDateTime->dateTime();
    // With an empty channel list currentData() is an invalid QVariant, which goes to
    // SearchedChannel as it is; a missing type becomes 0 through toInt().
    NET_DVR_FIND_PICTURE_PARAM condition =
        FilePageRules::PictureCondition(FilePageRules::SearchedChannel(m_ui->m_pSnapshotChannelCmb->currentData()),
                                        m_ui->m_pSnapshotTypeCmb->currentData().toInt(), start, stop);
    // The first callable starts the search, the second cancels it. The first holds `condition` by
    // reference, and that lives only until this slot returns, so it must not be kept and called
    // later.
    m_panel.Run(
        m_searchThread, start, stop,
        [this, &condition] {
            m_searchThread.SetSearchInfo(Context().RemoteBackup(), condition);
            m_searchThread.start(QThread::InheritPriority);
            return true;
        },
        [this] { OnCancelSearchSnapshot(); });
}

// Qt's queue owns a posted event and deletes it after delivery, so it has to come from new. The
// rows are taken in by customEvent, once this slot has returned.
void CSnapshotFileSearch::OnSetSnapshotInfo(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal) {
    QCoreApplication::postEvent(this, new RemoteSnapshotEvent(listItems, iCurrent, iTotal));
}

void CSnapshotFileSearch::customEvent(QEvent* event) {
    // The type number is compared before the cast confirms the class; an event that fails either
    // test goes to the base class.
    auto* rows = event->type() == RemoteSnapshotEvent::kType ? dynamic_cast<RemoteSnapshotEvent*>(event) : nullptr;
    if (rows == nullptr) {
        CBaseDlgWithBusiness::customEvent(event);
        return;
    }
    m_panel.Take(*rows, m_searchThread);
}

// An exception type other than these two leaves the text empty, but the panel is still told that
// the search ended.
void CSnapshotFileSearch::OnSnapshotSearchException(int iExceptionType) {
    QString text;
    if (iExceptionType == RemoteSnapshotSearchThread::ExceptionNothingFound) {
        text = tr("No file found.");
    } else if (iExceptionType == RemoteSnapshotSearchThread::ExceptionSearchFailed) {
        text = tr("Query remote snapshot file failed!");
    }
    m_panel.Ended(m_searchThread, text);
}

void CSnapshotFileSearch::OnCancelSearchSnapshot() { m_panel.Cancel(m_searchThread); }

void CSnapshotFileSearch::closeEvent(QCloseEvent* event) {
    // The search thread is dealt with before the base class acts on the close.
    CFileSearchPanel::Close(m_searchThread);
    CBaseDlgWithBusiness::closeEvent(event);
}

// Without a hub, or on a device type that does not back pictures up, this returns without a
// message.
void CSnapshotFileSearch::BackupSnapshotFile() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    CRecordSlot<SoftHardwareConfig> device = m_pDevConfigUnify->Record<SoftHardwareConfig>();
    device.Read();
    if (!IsSupportSnapshotBackup(FilePageRules::DeviceType(device.Get()))) {
        return;
    }
    // The ticked rows are read from the table's own model, so no second list of chosen pictures
    // has to be kept in step with it.
    FileSearchSteps::BackupPictures(
        this, geometry(), *m_ui->m_pSnapshotFileList->model(), m_pDevConfigUnify,
        {QObject::tr("Please select one file at least."), tr("Memory is not enough."), tr("Backup")},
        [this](const QString& text) { Inform(text); });
}

}  // namespace YKConfig
