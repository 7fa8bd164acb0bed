#include "AlarmEvent/CAlarmModel.h"

#include "Alarm/Core/CAlarmInfo.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "AlarmEvent/CAlarmInfoEvent.h"
#include "BusinessRelated/CSoundFilePlayer.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"
#include "Zul.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QStandardItem>

#include <algorithm>
#include <new>
#include <string>

using Kelo7310::AlarmType;
using Kelo7310::CAlarmInfo;
using Kelo7310::CSystemCfg;

namespace {

const char* const kAlarmModelTimeFormat = "yyyy-MM-dd hh:mm:ss";
const char* const kAlarmModelPreviewIcon = ":/images/MainView/ButtonIcon/StartViewing.png";
const char* const kAlarmModelEmailIcon = ":/images/AlarmEvent/Email.png";

// Which option names the sound of a type; types not listed play nothing
// (11 and 13 among them).
struct AlarmSoundGroup {
    int type;
    std::string (CSystemCfg::*option)() const;
};

const AlarmSoundGroup kAlarmSoundGroups[] = {
    {AlarmType::MotionDetection, &CSystemCfg::GetMotionSoundFile},
    {AlarmType::VcaTraversePlane, &CSystemCfg::GetMotionSoundFile},
    {AlarmType::VcaIntrusion, &CSystemCfg::GetMotionSoundFile},
    {AlarmType::UploadFaceSnap, &CSystemCfg::GetMotionSoundFile},
    {AlarmType::SignalLoss, &CSystemCfg::GetVideoAbnormalSoundFile},
    {AlarmType::MaskAlarm, &CSystemCfg::GetVideoAbnormalSoundFile},
    {AlarmType::VidoSignalExcepted, &CSystemCfg::GetVideoAbnormalSoundFile},
    {AlarmType::Defocus, &CSystemCfg::GetVideoAbnormalSoundFile},
    {AlarmType::SceneChange, &CSystemCfg::GetVideoAbnormalSoundFile},
    {AlarmType::AudioException, &CSystemCfg::GetVideoAbnormalSoundFile},
    {AlarmType::AudioMutation, &CSystemCfg::GetVideoAbnormalSoundFile},
    {AlarmType::Semaphore, &CSystemCfg::GetAlarmInputSoundFile},
    {AlarmType::HDDFull, &CSystemCfg::GetDeviceAbnormalSoundFile},
    {AlarmType::HDDNotFormatted, &CSystemCfg::GetDeviceAbnormalSoundFile},
    {AlarmType::HDDReadAndWriteFailed, &CSystemCfg::GetDeviceAbnormalSoundFile},
    {AlarmType::VideoStandardNotMatch, &CSystemCfg::GetDeviceAbnormalSoundFile},
    {AlarmType::IllegalAccess, &CSystemCfg::GetDeviceAbnormalSoundFile},
    {AlarmType::RecordExcepted, &CSystemCfg::GetDeviceAbnormalSoundFile},
    {AlarmType::RaidExcepted, &CSystemCfg::GetDeviceAbnormalSoundFile},
};

QStandardItem* AlarmModelCell(const QString& text = QString()) {
    auto* item = new QStandardItem(text);
    item->setForeground(QBrush(QColor(255, 0, 0)));
    item->setEditable(false);
    return item;
}

QString AlarmModelTime(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QLatin1String(kAlarmModelTimeFormat));
}

}  // namespace

CAlarmModel::CAlarmModel(QObject* parent) : QStandardItemModel(parent), CAlarmListener(kAny, kAny) {
    setColumnCount(kColumnCount);
    const QString headers[kColumnCount] = {tr("ID"),           tr("Alarm Time"),    tr("Alarm Source"),
                                           tr("Alarm Detail"), tr("Alarm Content"), tr("Preview"),
                                           tr("Send Email"),   tr("Alarm Notation")};
    for (int column = 0; column < kColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, headers[column]);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    // Whoever removes rows, the index of start rows never names a gone item.
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!parent.isValid() && !m_startRows.isEmpty()) {
                    for (int row = first; row <= last; ++row) {
                        ForgetStartRow(row);
                    }
                }
            });
    Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->RegisterListener(this);
}

CAlarmModel::~CAlarmModel() {
    // Before the items and this object's event queue go: a record on its way
    // from an alarm thread is then either posted already or never.
    Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->UnregisterListener(this);
}

void CAlarmModel::Receive(const CAlarmInfo* alarm) { Post(CAlarmInfoEvent::kStart, alarm); }

void CAlarmModel::ReceiveFinishAlarm(const CAlarmInfo* alarm) { Post(CAlarmInfoEvent::kStop, alarm); }

void CAlarmModel::Post(QEvent::Type type, const CAlarmInfo* alarm) {
    if (alarm == nullptr) {
        return;
    }
    CAlarmInfo* duplicate = nullptr;
    try {
        duplicate = alarm->Duplicate();
    } catch (const std::bad_alloc&) {
        // The record's pool is exhausted: a row needs a record it can read,
        // so this alarm makes none.
        return;
    }
    if (duplicate != nullptr) {
        QCoreApplication::postEvent(this, new CAlarmInfoEvent(type, duplicate));
    }
}

void CAlarmModel::customEvent(QEvent* event) {
    if (event->type() != CAlarmInfoEvent::kStart && event->type() != CAlarmInfoEvent::kStop) {
        QStandardItemModel::customEvent(event);
        return;
    }
    const auto* posted = dynamic_cast<const CAlarmInfoEvent*>(event);
    if (posted != nullptr && posted->GetAlarm() != nullptr) {
        AddRow(*posted->GetAlarm(), event->type() == CAlarmInfoEvent::kStart);
    }
}

QString CAlarmModel::FilterKey(int type) {
    return QStringLiteral("Filter") + QStringLiteral("%1").arg(type, 3, 10, QLatin1Char('0'));
}

QString CAlarmModel::SoundFileOf(int type) {
    const CSystemCfg* options = Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
    if (options == nullptr) {
        return QString();
    }
    for (const AlarmSoundGroup& group : kAlarmSoundGroups) {
        if (group.type == type) {
            const std::string path = (options->*group.option)();
            // An empty option would name the application folder itself.
            if (path.empty()) {
                return QString();
            }
            return qKelo7310::GetTargetPathFile(qKelo7310::ConvertToUnicode(path.c_str(), false));
        }
    }
    return QString();
}

QString CAlarmModel::StartKey(int type, int source, unsigned int device, unsigned int channel, int time,
                              const QString& detail) {
    return QStringLiteral("%1|%2|%3|%4|%5|").arg(type).arg(source).arg(device).arg(channel).arg(time) + detail;
}

bool CAlarmModel::FindStartRow(const CAlarmInfo& alarm, const QString& detail, int& id, QString& notation) const {
    const auto found = m_startRows.constFind(
        StartKey(static_cast<int>(alarm.GetAlarmType()), static_cast<int>(alarm.GetSource()), alarm.GetDeviceLSH(),
                 alarm.GetChannelLSH(), static_cast<int>(alarm.GetAlarmTime()), detail));
    if (found == m_startRows.constEnd() || found->isEmpty()) {
        return false;
    }
    // Rows go in at the top: the last one listed is the upper, newer one.
    const StartRow& newest = found->last();
    id = newest.keys->data(kIdRole).toInt();
    notation = newest.notation->text();
    return true;
}

void CAlarmModel::ForgetStartRow(int row) {
    const QStandardItem* keys = item(row, ColumnPreview);
    const QStandardItem* detail = item(row, ColumnDetail);
    if (keys == nullptr || detail == nullptr || !keys->data(kIsStartRole).toBool()) {
        return;
    }
    auto found = m_startRows.find(StartKey(keys->data(kTypeRole).toInt(), keys->data(kSourceRole).toInt(),
                                           keys->data(kDeviceRole).toUInt(), keys->data(kChannelRole).toUInt(),
                                           keys->data(kTimeRole).toInt(), detail->text()));
    if (found == m_startRows.end()) {
        return;
    }
    for (int i = 0; i < found->size(); ++i) {
        if (found->at(i).keys == keys) {
            found->remove(i);
            break;
        }
    }
    if (found->isEmpty()) {
        m_startRows.erase(found);
    }
}

void CAlarmModel::AddRow(const CAlarmInfo& alarm, bool start) {
    const int type = static_cast<int>(alarm.GetAlarmType());
    const int source = static_cast<int>(alarm.GetSource());
    const unsigned int channel = alarm.GetChannelLSH();
    const QString detail = qKelo7310::ConvertToUnicode(alarm.GetDetail().c_str(), false);
    const QString content = qKelo7310::ConvertToUnicode(alarm.GetContent(), false);
    QString sourceText;
    if (source == CAlarmInfo::Device) {
        sourceText = tr("DVR");
    } else if (source == CAlarmInfo::NVR) {
        sourceText = tr("NVR");
    }

    if (rowCount() >= kMaxRows) {
        removeRow(rowCount() - 1);
    }

    ++m_nAlarmId;
    int id = m_nAlarmId;
    QString notation;
    if (!start) {
        int startId = 0;
        if (FindStartRow(alarm, detail, startId, notation)) {
            // The stop row shows its start's ID and uses up none.
            --m_nAlarmId;
            id = startId;
        }
    }

    QList<QStandardItem*> cells;
    QStandardItem* idItem = AlarmModelCell(QString::number(id));
    idItem->setData(id + 1000, kSortKeyRole);
    cells << idItem;
    const qint64 shownTime = start ? static_cast<qint64>(alarm.GetAlarmTime()) : ZUL_GetWallTime() / 1000;
    cells << AlarmModelCell(AlarmModelTime(shownTime));
    cells << AlarmModelCell(sourceText);
    cells << AlarmModelCell(detail);
    QStandardItem* contentItem = AlarmModelCell(content + QLatin1Char(' ') + (start ? tr("Start") : tr("Stop")));
    contentItem->setData(FilterKey(type), kFilterKeyRole);
    cells << contentItem;

    QStandardItem* keys = AlarmModelCell();
    keys->setData(m_nAlarmId, kIdRole);
    keys->setData(static_cast<int>(alarm.GetAlarmTime()), kTimeRole);
    keys->setData(source, kSourceRole);
    keys->setData(detail, kDetailRole);
    keys->setData(content, kContentRole);
    keys->setData(type, kTypeRole);
    keys->setData(alarm.GetDeviceLSH(), kDeviceRole);
    keys->setData(channel, kChannelRole);
    keys->setData(start, kIsStartRole);
    const bool previewable = start && channel != CAlarmInfo::kNoChannel;
    if (previewable) {
        keys->setData(QIcon(QLatin1String(kAlarmModelPreviewIcon)), Qt::DecorationRole);
        keys->setData(true, kButtonRole);
    }
    cells << keys;

    QStandardItem* email = AlarmModelCell();
    if (start) {
        email->setData(QIcon(QLatin1String(kAlarmModelEmailIcon)), Qt::DecorationRole);
        email->setData(true, kButtonRole);
    }
    cells << email;

    QStandardItem* notationItem = AlarmModelCell(notation);
    notationItem->setEditable(true);
    notationItem->setData(kMaxNotationLength, kMaxLengthRole);
    cells << notationItem;

    insertRow(0, cells);
    if (start) {
        m_startRows[StartKey(type, source, alarm.GetDeviceLSH(), channel, static_cast<int>(alarm.GetAlarmTime()),
                             detail)]
            .append(StartRow{keys, notationItem});
    }

    if (previewable) {
        emit SignalUpdateAlarm();
        if (m_bAutoPreview) {
            emit SignalOutoPreview();
        }
    }
    if (m_bOpenVoice) {
        CSoundFilePlayer::Play(SoundFileOf(type));
    }
}

QList<QModelIndex> CAlarmModel::GetValidPreviewIndexs() const {
    QList<QModelIndex> hits;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex cell = index(row, ColumnPreview);
        if (cell.data(kButtonRole).toBool()) {
            hits.append(cell);
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const QModelIndex& left, const QModelIndex& right) {
        return left.data(kIdRole).toInt() < right.data(kIdRole).toInt();
    });
    return hits;
}

void CAlarmModel::ClearAlarm() {
    m_startRows.clear();
    removeRows(0, rowCount());
    m_nAlarmId = 0;
}
