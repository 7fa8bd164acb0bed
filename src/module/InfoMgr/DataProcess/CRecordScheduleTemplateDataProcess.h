#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CRECORDSCHEDULETEMPLATEDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CRECORDSCHEDULETEMPLATEDATAPROCESS_H

#include <string>
#include <vector>

#include "Public/RecordScheduleData.h"

namespace Kelo7310 {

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
