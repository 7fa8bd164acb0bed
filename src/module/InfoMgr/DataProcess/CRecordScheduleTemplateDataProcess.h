#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CRECORDSCHEDULETEMPLATEDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CRECORDSCHEDULETEMPLATEDATAPROCESS_H

#include <string>
#include <vector>

namespace Kelo7310 {

// One row of TCfg_RecordScheduleTemplate. The table has no key column: a
// template is named by its number.
struct tagRecordScheduleTemplate {
    unsigned int No = 0;  // 1 to 66
    char Name[65] = {0};
};

// The names of the shipped weekly record schedule templates. The client never
// adds or removes templates, so there is no insert (and no mutex).
class CRecordScheduleTemplateDataProcess {
public:
    CRecordScheduleTemplateDataProcess() = delete;

    // In ascending template number.
    static void SelectAll(std::vector<tagRecordScheduleTemplate>& out);
    static void Update(const std::string& name, unsigned int no);
};

}  // namespace Kelo7310

#endif
