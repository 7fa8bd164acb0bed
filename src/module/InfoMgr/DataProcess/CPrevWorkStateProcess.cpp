#include "InfoMgr/DataProcess/CPrevWorkStateProcess.h"

#include <algorithm>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

namespace Kelo7310 {

bool CPrevWorkStateProcess::SelectPrevState(std::string& text) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT Param2 FROM TState_Module WHERE ModuleNo = 1;", rs);
    if (rs.m_bEOF) {
        return false;
    }
    text = rs.GetString(0);
    return true;
}

bool CPrevWorkStateProcess::InsertPrevState(const std::string& text) {
    return CBaseProcess::Execute("INSERT INTO TState_Module(Param2, ModuleNo) VALUES (?, 1);", {text});
}

bool CPrevWorkStateProcess::UpdatePrevState(const std::string& text) {
    return CBaseProcess::Execute("UPDATE TState_Module SET Param2 = ? WHERE ModuleNo = 1;", {text});
}

void CPrevWorkStateProcess::SelectStreamState(std::vector<unsigned int>& streams, std::vector<int>& windows) {
    streams.clear();
    windows.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT StreamLSH, Param1 FROM TState_Stream WHERE ModuleNo = 1;", rs);
    for (; !rs.m_bEOF; rs.Next()) {
        streams.push_back(static_cast<unsigned int>(rs.GetInt(0)));
        windows.push_back(rs.GetInt(1));
    }
}

bool CPrevWorkStateProcess::InsertStreamState(const std::vector<unsigned int>& streams,
                                              const std::vector<int>& windows) {
    const size_t count = std::min(streams.size(), windows.size());
    for (size_t i = 0; i < count; ++i) {
        if (!CBaseProcess::Execute("INSERT INTO TState_Stream (StreamLSH, Param1, ModuleNo) VALUES (?, ?, 1);",
                                   {streams[i], windows[i]})) {
            return false;
        }
    }
    return true;
}

bool CPrevWorkStateProcess::DeleteStreamState() {
    return CBaseProcess::Execute("DELETE FROM TState_Stream WHERE ModuleNo = 1;");
}

void CPrevWorkStateProcess::SelectGroupState(std::vector<unsigned int>& groups, std::vector<std::string>& numbers) {
    groups.clear();
    numbers.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT GroupLSH, Param2 FROM TState_Group WHERE ModuleNo = 1;", rs);
    for (; !rs.m_bEOF; rs.Next()) {
        groups.push_back(static_cast<unsigned int>(rs.GetInt(0)));
        numbers.push_back(rs.GetString(1));
    }
}

bool CPrevWorkStateProcess::InsertGroupState(const std::vector<unsigned int>& groups,
                                             const std::vector<std::string>& numbers) {
    const size_t count = std::min(groups.size(), numbers.size());
    for (size_t i = 0; i < count; ++i) {
        if (!CBaseProcess::Execute("INSERT INTO TState_Group (GroupLSH, Param2, ModuleNo) VALUES (?, ?, 1);",
                                   {groups[i], numbers[i]})) {
            return false;
        }
    }
    return true;
}

bool CPrevWorkStateProcess::DeleteGroupState() {
    return CBaseProcess::Execute("DELETE FROM TState_Group WHERE ModuleNo = 1;");
}

}  // namespace Kelo7310
