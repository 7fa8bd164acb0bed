#include "PreviewEx/CPreviewWorkState.h"

#include <algorithm>

#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CPrevWorkStateProcess.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "PreviewEx/CWorkState.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/StringConvert.h"

namespace Kelo7310 {

namespace {

CWorkState* PreviewRegistry() { return CSingleton<CWorkState>::Instance(); }

}  // namespace

bool CPreviewWorkState::AddStreamPreview(const CHandle<CStream>& stream, int window) {
    try {
        if (!PreviewRegistry()->AddStreamWorkState(stream, CWorkState::Preview)) {
            return false;
        }
        const unsigned int key = stream->GetLSH();
        ZUL_AutoLock lock(m_mutex);
        m_lstStream.push_back({key, window});
        return true;
    } catch (const CHandleException&) {
        return false;
    }
}

void CPreviewWorkState::DelStreamPreview(unsigned int streamKey) {
    {
        ZUL_AutoLock lock(m_mutex);
        const auto found =
            std::find_if(m_lstStream.begin(), m_lstStream.end(),
                         [streamKey](const StreamWorkState& entry) { return entry.streamKey == streamKey; });
        if (found == m_lstStream.end()) {
            return;
        }
        m_lstStream.erase(found);
    }
    PreviewRegistry()->DelStreamWorkState(streamKey, CWorkState::Preview);
}

void CPreviewWorkState::AddGroupCycling(unsigned int groupKey, const std::vector<int>& numbers) {
    if (numbers.empty()) {
        return;
    }
    ZUL_AutoLock lock(m_mutex);
    m_lstGroup.push_back({groupKey, numbers});
}

void CPreviewWorkState::DelGroupCycling(unsigned int groupKey) {
    ZUL_AutoLock lock(m_mutex);
    const auto found = std::find_if(m_lstGroup.begin(), m_lstGroup.end(),
                                    [groupKey](const GroupWorkState& entry) { return entry.groupKey == groupKey; });
    if (found != m_lstGroup.end()) {
        m_lstGroup.erase(found);
    }
}

bool CPreviewWorkState::IsGroupCycling(unsigned int groupKey) {
    ZUL_AutoLock lock(m_mutex);
    return std::any_of(m_lstGroup.begin(), m_lstGroup.end(),
                       [groupKey](const GroupWorkState& entry) { return entry.groupKey == groupKey; });
}

bool CPreviewWorkState::IsDeviceWorkingWithGroup(unsigned int deviceKey) {
    const std::vector<unsigned int> groups = CGroupMgr::Instance()->FindGroupsByDeviceLSH(deviceKey);
    ZUL_AutoLock lock(m_mutex);
    return std::any_of(m_lstGroup.begin(), m_lstGroup.end(), [&groups](const GroupWorkState& entry) {
        return std::find(groups.begin(), groups.end(), entry.groupKey) != groups.end();
    });
}

void CPreviewWorkState::SetParam(const std::string& text) {
    ZUL_AutoLock lock(m_mutex);
    if (m_strParam != text) {
        m_strParam = text;
    }
}

std::string CPreviewWorkState::GetParam() {
    ZUL_AutoLock lock(m_mutex);
    return m_strParam;
}

void CPreviewWorkState::DelPreviewWorkState() {
    std::vector<unsigned int> keys;
    {
        ZUL_AutoLock lock(m_mutex);
        for (const StreamWorkState& entry : m_lstStream) {
            keys.push_back(entry.streamKey);
        }
        m_lstStream.clear();
        m_lstGroup.clear();
        CPrevWorkStateProcess::DeleteStreamState();
        CPrevWorkStateProcess::DeleteGroupState();
    }
    for (unsigned int key : keys) {
        PreviewRegistry()->DelStreamWorkState(key, CWorkState::Preview);
    }
}

void CPreviewWorkState::ClearStreamsByGroup(unsigned int groupKey) {
    {
        ZUL_AutoLock lock(m_mutex);
        const auto found = std::find_if(m_lstGroup.begin(), m_lstGroup.end(),
                                        [groupKey](const GroupWorkState& entry) { return entry.groupKey == groupKey; });
        if (found == m_lstGroup.end()) {
            return;
        }
        m_lstGroup.erase(found);
    }
    try {
        const CHandle<CGroup> group = CGroupMgr::Instance()->FindGroup(groupKey);
        if (group.Empty()) {
            return;
        }
        std::vector<CHandle<CStream>> streams;
        group->GetAllStreams(streams);
        for (const CHandle<CStream>& stream : streams) {
            const unsigned int key = stream->GetLSH();
            ZUL_AutoLock lock(m_mutex);
            const auto entry = std::find_if(m_lstStream.begin(), m_lstStream.end(),
                                            [key](const StreamWorkState& preview) { return preview.streamKey == key; });
            if (entry != m_lstStream.end()) {
                m_lstStream.erase(entry);
            }
        }
    } catch (const CHandleException&) {
        // The group or a camera went meanwhile: nothing more of it to drop.
    }
}

void CPreviewWorkState::Save() {
    // One transaction: a statement that fails rolls the deletes back, so the
    // next start finds the previous state rather than none.
    CDBTransaction transaction;
    bool stored = CPrevWorkStateProcess::DeleteStreamState() && CPrevWorkStateProcess::DeleteGroupState() &&
                  CPrevWorkStateProcess::UpdatePrevState(GetParam());

    std::vector<unsigned int> streams;
    std::vector<int> windows;
    std::vector<unsigned int> groups;
    std::vector<std::string> numbers;
    {
        ZUL_AutoLock lock(m_mutex);
        for (const StreamWorkState& entry : m_lstStream) {
            streams.push_back(entry.streamKey);
            windows.push_back(entry.window);
        }
        for (const GroupWorkState& entry : m_lstGroup) {
            groups.push_back(entry.groupKey);
            std::string text;
            ArrayToString(text, entry.numbers, ',');
            numbers.push_back(text);
        }
    }
    stored = stored && CPrevWorkStateProcess::InsertStreamState(streams, windows) &&
             CPrevWorkStateProcess::InsertGroupState(groups, numbers);
    // A statement whose error a receiver took returns false instead of
    // throwing: keep the previous rows then too.
    if (stored) {
        transaction.Commit();
    } else {
        transaction.Rollback();
    }
}

void CPreviewWorkState::LoadFromDB() {
    std::string text;
    if (!CPrevWorkStateProcess::SelectPrevState(text)) {
        text.clear();
        CPrevWorkStateProcess::InsertPrevState(text);
    }
    std::vector<unsigned int> streams;
    std::vector<int> windows;
    CPrevWorkStateProcess::SelectStreamState(streams, windows);
    std::vector<unsigned int> groups;
    std::vector<std::string> numberTexts;
    CPrevWorkStateProcess::SelectGroupState(groups, numberTexts);

    // A start after a stop in the same process reads the rows afresh
    // instead of adding them to what the last run held.
    ZUL_AutoLock lock(m_mutex);
    m_strParam = text;
    m_lstStream.clear();
    m_lstGroup.clear();
    for (size_t i = 0; i < streams.size(); ++i) {
        m_lstStream.push_back({streams[i], windows[i]});
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        std::vector<int> numbers;
        StoredStringToArray(numbers, numberTexts[i], ',');
        m_lstGroup.push_back({groups[i], numbers});
    }
}

std::vector<CPreviewWorkState::StreamWorkState> CPreviewWorkState::GetStreams() {
    ZUL_AutoLock lock(m_mutex);
    return std::vector<StreamWorkState>(m_lstStream.begin(), m_lstStream.end());
}

std::vector<CPreviewWorkState::GroupWorkState> CPreviewWorkState::GetGroups() {
    ZUL_AutoLock lock(m_mutex);
    return std::vector<GroupWorkState>(m_lstGroup.begin(), m_lstGroup.end());
}

}  // namespace Kelo7310
