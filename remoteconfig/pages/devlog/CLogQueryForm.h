#ifndef YK_CONFIG_PAGES_DEVLOG_CLOGQUERYFORM_H
#define YK_CONFIG_PAGES_DEVLOG_CLOGQUERYFORM_H

#include <QDateTime>
#include <QStringList>

#include "XRNetSDK.h"

class QComboBox;
class QDateTimeEdit;

namespace YKConfig {

// The filters of a log page (the device log and the matrix log): the query
// mode, the main and minor types and the time range. Both pages search by
// them alike; each keeps its own texts, in its own translation context, and
// hands them in.
class CLogQueryForm {
public:
    // The page's filters, once its form is built; the editors take their
    // locale and display format.
    void Attach(QComboBox* mode, QComboBox* major, QComboBox* minor, QDateTimeEdit* start, QDateTimeEdit* stop);
    // Today, from 00:00:00 to 23:59:59.
    void ResetTimes();
    // The four query modes in their order (all, by type, by time, by type
    // and time), the first chosen.
    void FillModes(const QStringList& texts);
    // Enables the filters the chosen mode searches by; a disabled filter
    // keeps its choice.
    void ApplyMode();

    // What a search asks for, read from the item data of the chosen entries
    // whether or not their filters are enabled.
    struct SQuery {
        int mode = 0;
        int major = 0;
        int minor = 0;
        QDateTime startTime;
        QDateTime stopTime;
        NET_DVR_TIME start{};
        NET_DVR_TIME stop{};
        // A time mode whose range ends before it begins.
        bool spanRefused = false;
    };
    SQuery Read() const;

private:
    QComboBox* m_mode = nullptr;
    QComboBox* m_major = nullptr;
    QComboBox* m_minor = nullptr;
    QDateTimeEdit* m_start = nullptr;
    QDateTimeEdit* m_stop = nullptr;
};

}  // namespace YKConfig

#endif
