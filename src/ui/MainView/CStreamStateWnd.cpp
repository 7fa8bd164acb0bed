/*
 * Samples one camera's channel state by timer and lists the samples in a table, newest on top.
 * SetHStream chooses the camera and fills the labels, and StartUpdate then takes a first sample
 * and starts the timer, which calls UpdateStreamState. Two kinds of failure are kept apart: a read
 * that returns false skips one sample, while a handle exception means the camera is gone and stops
 * the timer and empties the window.
 */
#include "MainView/CStreamStateWnd.h"

#include "BusinessRelated/CameraLookup.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CErrorMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/Table/CTableView.h"
#include "Zul.h"
#include "ui_CStreamStateClass.h"

#include <QDateTime>
#include <QKeyEvent>

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

// One width per column, 540 in total within the 600 wide dialog.
const int kStateColumnWidths[] = {70, 90, 90, 90, 80, 60, 60};

// The camera's channel and its device; throws when either is gone.
CHandle<CDevice> StateDeviceOf(CHandle<CStream> stream, CHandle<CChannel>& channel) {
    // The channel goes back through the parameter and the device as the result, because
    // GetWorkState needs both.
    channel = GetHChannelByHStream(stream);
    CHandle<CDevice> device = GetHDeviceByHStream(stream);
    if (channel.Empty() || device.Empty()) {
        throw Kelo7310::CGeneralHandleException<CDevice>("camera without channel or device");
    }
    return device;
}

}  // namespace

CStreamStateWnd::CStreamStateWnd(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, false),
      m_ui(std::make_unique<KeloUiForMac::Ui_CStreamStateClass>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(600, 420);
    SetTitle(tr("Camera State"));
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CStreamStateWnd::ClickedCloseBtn);

    CTableView* table = m_ui->m_pTableStreamState;
    table->SetHeaderLabels({tr("Time"), tr("Record Status"), tr("Signal Status"), tr("Hardware Status"),
                            tr("Bitrate(Kbps)"), tr("Connect Number"), tr("Connected IP Camera")});
    // The header labels, the widths and the list from SampleTexts must all keep seven entries in
    // the same order.
    for (int column = 0; column < 7; ++column) {
        table->setColumnWidth(column, kStateColumnWidths[column]);
    }
    (new CColumnFitter(table))->FitAll();
    FitFixedTextsToFont(this);

    // The timer is only prepared here; nothing is sampled until StartUpdate.
    m_pTimer = CTimerFactory::Create(this);
    m_pTimer->SetInterval(kRefreshMs);
    connect(m_pTimer, &CWidgetTimer::SignalTimeout, this, &CStreamStateWnd::UpdateStreamState);
}

CStreamStateWnd::~CStreamStateWnd() = default;

CTableView* CStreamStateWnd::GetTable() const { return m_ui->m_pTableStreamState; }

// Tells whether sampling goes on, not whether the window is visible: after Enter it is hidden and
// still updating.
bool CStreamStateWnd::IsUpdating() const { return m_pTimer->IsActive(); }

// Divides by 1024 but lifts 1 to 1023 up to 1, so that 0 is shown only when nothing flows. 500
// gives 1, 2047 gives 1 and 1000000 gives 976.
unsigned CStreamStateWnd::BitrateKbps(unsigned bitsPerSecond) {
    if (bitsPerSecond > 0 && bitsPerSecond < 1024) {
        return 1;
    }
    return bitsPerSecond >> 10;
}

// For all three status fields zero is one state and any other value the opposite; for the signal,
// nonzero means loss.
QStringList CStreamStateWnd::SampleTexts(const NET_DVR_CHANNELSTATE_V30& state, const QTime& at) {
    return {at.toString("hh:mm:ss"),
            state.byRecordStatic != 0 ? tr("Record") : tr("No Record"),
            state.bySignalStatic != 0 ? tr("Loss") : tr("Normal"),
            state.byHardwareStatic != 0 ? tr("Exception") : tr("Normal"),
            QString::number(BitrateKbps(state.dwBitRate)),
            QString::number(state.dwLinkNum),
            QString::number(state.dwIPLinkNum)};
}

// Setting the same camera again keeps its samples and a running timer and just refreshes the
// labels. A different camera stops and empties the table first, so samples of two cameras never
// mix, and StartUpdate must be called again.
void CStreamStateWnd::SetHStream(const CHandle<CStream>& stream) {
    if (stream != m_hStream) {
        m_pTimer->Stop();
        m_ui->m_pTableStreamState->Clear();
    }
    m_hStream = stream;
    try {
        const CHandle<Kelo7310::CGroup> group =
            Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroup(m_hStream);
        const QString groupName = qKelo7310::ConvertToUnicode(group->GetName().c_str(), false);
        const QString cameraName = qKelo7310::ConvertToUnicode(m_hStream->GetStreamData().Name, false);
        m_ui->m_pGroupNameLabel->setText(groupName);
        m_ui->m_pGroupNameLabel->setToolTip(groupName);
        m_ui->m_pCameraNameLabel->setText(cameraName);
        m_ui->m_pCameraNameLabel->setToolTip(cameraName);
    } catch (const Kelo7310::CHandleException&) {
        // Only the labels are dropped; the handle stays set, and StartUpdate makes its own check
        // of it.
        ClearLabels();
    }
}

// False does not always mean stopped: after a failed first read the timer runs and tries again,
// whereas an empty or lost handle leaves no sampling started. If rows are already there, no read
// is made and the result is true.
bool CStreamStateWnd::StartUpdate() {
    if (m_hStream.Empty()) {
        return false;
    }
    try {
        bool result = true;
        // An empty table gets its first row at once instead of after a full interval.
        if (m_ui->m_pTableStreamState->GetRowCount() == 0) {
            NET_DVR_CHANNELSTATE_V30 state{};
            result = ReadState(state);
            if (result) {
                AddSample(state);
            }
        }
        m_pTimer->Start(kRefreshMs);
        return result;
    } catch (const Kelo7310::CHandleException&) {
        StopAndClear();
        ClearLabels();
        return false;
    }
}

// Explains a failed read to the caller. Both values are 0 when the channel or device no longer
// exists.
void CStreamStateWnd::GetLastError(unsigned& kind, unsigned& code) {
    try {
        CHandle<CChannel> channel;
        const uint64_t error = StateDeviceOf(m_hStream, channel)->GetLastErrorCode();
        kind = Kelo7310::CErrorMgr::ModuleCodeOf(error);
        code = Kelo7310::CErrorMgr::NumberOf(error);
    } catch (const Kelo7310::CHandleException&) {
        kind = 0;
        code = 0;
    }
}

void CStreamStateWnd::UpdateStreamState() {
    try {
        NET_DVR_CHANNELSTATE_V30 state{};
        // A failed read adds no row and leaves the older ones in place; the next tick tries again.
        if (ReadState(state)) {
            AddSample(state);
        }
    } catch (const Kelo7310::CHandleException&) {
        StopAndClear();
        ClearLabels();
    }
}

void CStreamStateWnd::ClickedCloseBtn() {
    StopAndClear();
    hide();
}

void CStreamStateWnd::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            // Escape ends sampling like the close button and returns early, so the base class does
            // not handle the key as well.
            StopAndClear();
            hide();
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // Hidden, but the samples go on collecting for the next showing.
            accept();
            break;
        default:
            break;
    }
    CBaseDialog::keyPressEvent(event);
}

// False means the device did not deliver a state; an exception means there is no channel or device
// to ask.
bool CStreamStateWnd::ReadState(NET_DVR_CHANNELSTATE_V30& state) {
    CHandle<CChannel> channel;
    const CHandle<CDevice> device = StateDeviceOf(m_hStream, channel);
    return device->GetWorkState(state, channel);
}

void CStreamStateWnd::AddSample(const NET_DVR_CHANNELSTATE_V30& state) {
    CTableView* table = m_ui->m_pTableStreamState;
    // Room is made before the insertion, so the table never exceeds kMaxRows; the bottom row is
    // the oldest sample.
    while (table->GetRowCount() >= kMaxRows) {
        table->RemoveBottomRow();
    }
    // The texts below go to row 0. Without a new row there, they would overwrite the latest
    // sample.
    if (table->AddTopLevelItem() != 0) {
        return;
    }
    const QTime now = QDateTime::fromMSecsSinceEpoch(ZUL_GetWallTime()).time();
    const QStringList texts = SampleTexts(state, now);
    for (int column = 0; column < texts.size(); ++column) {
        table->SetText(0, column, texts[column]);
    }
}

// Stopping comes with clearing so that no later tick refills the emptied table.
void CStreamStateWnd::StopAndClear() {
    m_pTimer->Stop();
    m_ui->m_pTableStreamState->Clear();
}

void CStreamStateWnd::ClearLabels() {
    m_ui->m_pGroupNameLabel->clear();
    m_ui->m_pGroupNameLabel->setToolTip(QString());
    m_ui->m_pCameraNameLabel->clear();
    m_ui->m_pCameraNameLabel->setToolTip(QString());
}
