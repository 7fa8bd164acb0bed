#ifndef KELO_UI_ALARMEVENT_CALARMMODEL_H
#define KELO_UI_ALARMEVENT_CALARMMODEL_H

#include <QEvent>
#include <QHash>
#include <QList>
#include <QVector>
#include <QModelIndex>
#include <QStandardItemModel>
#include <QString>

#include "Alarm/Core/CAlarmListener.h"

// The alarm list: a row at the top for every alarm that starts and every
// alarm that finishes, at most kMaxRows rows. It listens to the alarm core
// for every device and channel; the core's threads only post a duplicate of
// the record, and the row is built on the GUI thread. A stop row takes the
// ID and notation of its start row while that is listed. The panel and the
// preview window read the rows by the roles below.
class QStandardItem;

class CAlarmModel : public QStandardItemModel, public Kelo7310::CAlarmListener {
    Q_OBJECT

public:
    static constexpr int kMaxRows = 1000;
    static constexpr int kColumnCount = 8;

    enum Column {
        ColumnId = 0,
        ColumnTime = 1,
        ColumnSource = 2,
        ColumnDetail = 3,
        ColumnContent = 4,
        ColumnPreview = 5,
        ColumnEmail = 6,
        ColumnNotation = 7,
    };

    // Item data roles; the numbers are fixed, readers use them by number.
    static constexpr int kFilterKeyRole = 33;   // column 4: "Filter" and the type, three digits at least
    static constexpr int kButtonRole = 134;     // columns 5, 6: a button cell
    static constexpr int kDeviceRole = 139;     // column 5: device or storage-server key
    static constexpr int kChannelRole = 140;    // column 5: channel key, 4294967295 for none
    static constexpr int kMaxLengthRole = 153;  // column 7: longest notation
    static constexpr int kIdRole = 232;         // column 5: the alarm ID
    static constexpr int kTimeRole = 233;       // column 5: the alarm's time in seconds
    static constexpr int kSortKeyRole = 234;    // column 0: ID + 1000; column 5: the source kind
    static constexpr int kSourceRole = 234;
    static constexpr int kDetailRole = 235;   // column 5: the detail text
    static constexpr int kContentRole = 236;  // column 5: the content without "Start"/"Stop"
    static constexpr int kIsStartRole = 240;  // column 5: true for a start row
    static constexpr int kTypeRole = 332;     // column 5: the alarm type
    static constexpr int kMaxNotationLength = 64;

    // Registers with the alarm core last; the active alarms then arrive as
    // start rows once the event loop runs.
    explicit CAlarmModel(QObject* parent);
    ~CAlarmModel() override;

    // Alarm core threads: post a duplicate and return.
    void Receive(const Kelo7310::CAlarmInfo* alarm) override;
    void ReceiveFinishAlarm(const Kelo7310::CAlarmInfo* alarm) override;

    // The preview cells (column 5) of the rows with a preview button,
    // smallest ID first.
    QList<QModelIndex> GetValidPreviewIndexs() const;
    // Empties the list; the next alarm gets ID 1.
    void ClearAlarm();

    void SetOpenVoice(bool open) { m_bOpenVoice = open; }
    bool IsVoiceOpened() const { return m_bOpenVoice; }
    void SetAutoPreview(bool on) { m_bAutoPreview = on; }
    bool IsAutoPreview() const { return m_bAutoPreview; }

    // The filter key of a type, as role 33 holds it.
    static QString FilterKey(int type);
    // The option that names a type's sound, empty for a type without one.
    static QString SoundFileOf(int type);

signals:
    // A start row with a camera was added.
    void SignalUpdateAlarm();
    // The same, while auto preview is on.
    void SignalOutoPreview();

protected:
    void customEvent(QEvent* event) override;

private:
    // A listed start row, by the items a stop reads.
    struct StartRow {
        QStandardItem* keys;      // column 5
        QStandardItem* notation;  // column 7
    };

    void Post(QEvent::Type type, const Kelo7310::CAlarmInfo* alarm);
    void AddRow(const Kelo7310::CAlarmInfo& alarm, bool start);
    // The start row of a stop: its ID and notation; false when not listed.
    bool FindStartRow(const Kelo7310::CAlarmInfo& alarm, const QString& detail, int& id, QString& notation) const;
    // Takes a row about to go out of the start rows' index.
    void ForgetStartRow(int row);
    static QString StartKey(int type, int source, unsigned int device, unsigned int channel, int time,
                            const QString& detail);

    bool m_bOpenVoice = false;
    int m_nAlarmId = 0;
    bool m_bAutoPreview = false;
    // The start rows listed, by alarm, oldest first: a stop finds its start
    // without reading the list, which a burst of stops on a full list would
    // make quadratic.
    QHash<QString, QVector<StartRow>> m_startRows;
};

#endif
