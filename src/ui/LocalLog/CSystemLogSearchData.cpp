/*
 * Hands the record to the base row and takes the user name from the caller's cache.
 */
#include "LocalLog/CSystemLogSearchData.h"

#include "LocalLog/CLogNameCache.h"

CSystemLogSearchData::CSystemLogSearchData(const Kelo7310::tagSystemLog* log, int index, CLogNameCache& names)
    : CLogRecordSearchData(0, index, log) {
    m_strUserName = names.UserName(log->CurrentUserLSH);
}
