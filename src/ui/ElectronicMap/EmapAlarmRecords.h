#ifndef KELO_UI_ELECTRONICMAP_EMAPALARMRECORDS_H
#define KELO_UI_ELECTRONICMAP_EMAPALARMRECORDS_H

#include <QList>
#include <QMetaType>
#include <QString>

#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

// One alarm start or finish on its way from the alarm threads to the map
// items: copied by value into queued signals.
struct tagEmapAlarmInfo {
    int iDeviceLSH = -1;
    int iChannelLSH = -1;  // -1 also for alarms without a channel
    QString strAlarmInfo;  // "hh:mm:ss", a space, the alarm's content
};

// The signals and slots name the record by this type name.
using EMAP_AlARM_INFO = tagEmapAlarmInfo;

// The active alarm texts of one camera, oldest first, at most three.
struct tagEmapStreamAlarm {
    Kelo7310::CHandle<Kelo7310::CStream> hStream;
    QList<QString> listAlarmInfo;
};

// The cameras of one group with their alarm texts.
struct tagEmapGroupAlarm {
    Kelo7310::CHandle<Kelo7310::CGroup> hGroup;
    QList<tagEmapStreamAlarm> listStreamAlarm;
};

Q_DECLARE_METATYPE(tagEmapAlarmInfo)

#endif
