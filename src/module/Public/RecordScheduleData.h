#ifndef KELO_MODULE_PUBLIC_RECORDSCHEDULEDATA_H
#define KELO_MODULE_PUBLIC_RECORDSCHEDULEDATA_H

// The rows of the weekly record schedule templates. Both binaries keep the
// templates (the program in its database, the library in its own store), so
// the records are built by each in its own namespace.

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// One template: a named week plan. A template is named by its number.
struct tagRecordScheduleTemplate {
    unsigned int No = 0;  // 1 to 66
    char Name[65] = {0};
};

// One day of a template. A template has exactly one row for each day.
struct tagRecordScheduleData {
    enum Week : int {
        Monday = 0,
        Tuesday = 1,
        Wednesday = 2,
        Thursday = 3,
        Friday = 4,
        Saturday = 5,
        Sunday = 6,
        Holiday = 7,
        DaysOfWeek = 8,  // number of day rows of a template
    };

    unsigned int LSH = static_cast<unsigned int>(-1);
    Week DayOfWeek = Monday;
    unsigned int TemplateNo = static_cast<unsigned int>(-1);
};

// A recording period of one template day. Only the local clock time of the
// two times is stored; read back, they are that clock time on some fixed
// date, so callers compare clock times only.
struct tagRecordingTimeData {
    // The kind of recording in the period (0 to 8 occur). The schedule editor
    // maps the values to and from its item types.
    enum RecordType : int {
        Continuous = 0,
        Event = 1,
        Motion = 3,
        Tampering = 4,
        VideoLoss = 5,
        Alarm = 6,
    };

    unsigned int LSH = static_cast<unsigned int>(-1);
    long BeginTime = 0;
    long EndTime = 0;
    enum RecordType RecordType = Continuous;  // the member hides the type: name the type with "enum"
    unsigned int RecordScheduleLSH = static_cast<unsigned int>(-1);  // the day row
};

}  // namespace KELO_CORE_NS

#endif
