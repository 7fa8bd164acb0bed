#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CPREVWORKSTATEPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CPREVWORKSTATEPROCESS_H

#include <string>
#include <vector>

namespace Kelo7310 {

// The remembered live view (tables TState_Module, TState_Stream and
// TState_Group, always module 1): the layout text, the camera of each window
// and the windows each cycling group runs in. Every value is bound, so the
// texts are stored whole whatever they hold.
class CPrevWorkStateProcess {
public:
    CPrevWorkStateProcess() = delete;

    // The layout text of the first row; false when there is no row.
    static bool SelectPrevState(std::string& text);
    static bool InsertPrevState(const std::string& text);
    static bool UpdatePrevState(const std::string& text);

    // Parallel lists in result order: stream keys and window positions.
    static void SelectStreamState(std::vector<unsigned int>& streams, std::vector<int>& windows);
    // One row per element, in order; the lists are parallel.
    static bool InsertStreamState(const std::vector<unsigned int>& streams, const std::vector<int>& windows);
    static bool DeleteStreamState();

    // Parallel lists: group keys and their comma-joined number texts.
    static void SelectGroupState(std::vector<unsigned int>& groups, std::vector<std::string>& numbers);
    static bool InsertGroupState(const std::vector<unsigned int>& groups, const std::vector<std::string>& numbers);
    static bool DeleteGroupState();
};

}  // namespace Kelo7310

#endif
