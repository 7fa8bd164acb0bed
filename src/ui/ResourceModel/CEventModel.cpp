/*
 * Fills a two-column event list from two sources: error reports of the alarm core, through a
 * callback, and the results of a time synchronization, through the observer's Update. Both end in
 * OnAddEvent, which only posts an event; customEvent then changes the rows in the model's own
 * thread, so the sources need not run there.
 */
#include "ResourceModel/CEventModel.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "ResourceModel/CErrorEvent.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "SyncTimeMgr/CSyncTimeMgr.h"
#include "Zul.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QStandardItem>

#include <cstring>
#include <vector>

namespace {

// The cell has no owner yet; the model takes it over when the row is inserted.
QStandardItem* EventCell(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setForeground(QBrush(QColor(255, 0, 0)));
    item->setEditable(false);
    return item;
}

QDateTime EventNow() { return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())); }

const unsigned int kEventNoKey = 0xFFFFFFFFu;
const int kSyncTimeLogType = 500;

// Device names are stored as UTF-8.
QString DeviceName(const Kelo7310::tagDeviceData& device) {
    // The length is bounded by the array, so a name that fills it without a closing zero is not
    // read past its end.
    return QString::fromUtf8(device.Name, static_cast<int>(strnlen(device.Name, sizeof(device.Name))));
}

}  // namespace

CEventModel::CEventModel(QObject* parent) : QStandardItemModel(parent) {
    // The columns must exist first: setHeaderData refuses a section outside the model.
    insertColumns(0, 2);
    setHeaderData(0, Qt::Horizontal, tr("Time"));
    setHeaderData(1, Qt::Horizontal, tr("Description"));
    for (int column = 0; column < 2; ++column) {
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    RegisterWith(Kelo7310::CSyncTimeMgr::Instance());
    // The pointer passed here comes back as `user` in the callback and is also what the destructor
    // withdraws the callback by.
    Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->SetGuardErrorMsgCallBack(&CEventModel::GuardErrorMsg, this);
}

CEventModel::~CEventModel() {
    UnregisterWith(Kelo7310::CSyncTimeMgr::Instance());
    // Only this model's own callback: a model made later keeps its own. The
    // alarm core's lock waits for a report in flight, so none reaches this
    // object once it is withdrawn.
    Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->RemoveGuardErrorMsgCallBack(this);
}

// Static, to serve as a plain function pointer. It converts the text and posts it without touching
// a row.
void CEventModel::GuardErrorMsg(const std::string& text, void* user) {
    auto* model = static_cast<CEventModel*>(user);
    if (model != nullptr) {
        model->OnAddEvent(qKelo7310::ConvertToUnicode(text.c_str(), false), EventNow());
    }
}

void CEventModel::Update() {
    Kelo7310::CSyncTimeMgr* sync = Kelo7310::CSyncTimeMgr::Instance();
    if (sync->GetState() != Kelo7310::CObservableSyncTimeMgr::StateSynchronized) {
        return;
    }
    Kelo7310::tagUserData user;
    // Log entries carry the user's id, so with no current user the whole result is dropped, list
    // rows included.
    if (!Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->GetCurrentUserData(user)) {
        return;
    }
    const std::vector<Kelo7310::tagDeviceData> succeeded = sync->GetLastSuccDeviceDatas();
    const std::vector<Kelo7310::tagDeviceData> failed = sync->GetLastFailDeviceDatas();
    for (const Kelo7310::tagDeviceData& device : succeeded) {
        OnAddEvent(tr("Device ") + DeviceName(device) + tr(" synchronize time Successful."), EventNow());
        // Successes alone are written to the operation log; failures appear just in the list. The
        // clock gives milliseconds and the log gets whole seconds, so 5999 becomes 5.
        Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
            static_cast<unsigned int>(device.LSH), kEventNoKey, kEventNoKey,
            static_cast<long>(ZUL_GetWallTime() / 1000),
            static_cast<Kelo7310::tagOperationLog::LogType>(kSyncTimeLogType),
            qKelo7310::ConvertFromUnicodeQString(tr("Synchronize Time"), false), user.LSH, false, kEventNoKey, false,
            kEventNoKey);
    }
    // Posted after the successes, and since new rows go in at the top, the failures end up above
    // them.
    for (const Kelo7310::tagDeviceData& device : failed) {
        OnAddEvent(tr("Device ") + DeviceName(device) + tr(" synchronize time failed."), EventNow());
    }
}

void CEventModel::OnAddEvent(const QString& text, const QDateTime& time) {
    // postEvent may be called from any thread and takes ownership, so the event must come from the
    // heap.
    QCoreApplication::postEvent(this, new CErrorEvent(time, text));
}

void CEventModel::customEvent(QEvent* event) {
    if (event->type() != CErrorEvent::kType) {
        QStandardItemModel::customEvent(event);
        return;
    }
    const auto* message = static_cast<const CErrorEvent*>(event);
    // The bottom row is the oldest. It goes before the new one comes, so the list does not exceed
    // kMaxRows even for a moment.
    if (rowCount() >= kMaxRows) {
        removeRow(rowCount() - 1);
    }
    // Line breaks and runs of blanks become single spaces to keep the row on one line; the tool
    // tip below keeps the text as it came.
    QStandardItem* description = EventCell(message->GetText().simplified());
    description->setToolTip(message->GetText());
    insertRow(0, QList<QStandardItem*>{EventCell(message->GetTime().toString("yyyy-MM-dd hh:mm:ss")), description});
}
