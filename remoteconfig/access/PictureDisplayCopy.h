#ifndef YK_CONFIG_ACCESS_PICTUREDISPLAYCOPY_H
#define YK_CONFIG_ACCESS_PICTUREDISPLAYCOPY_H

#include <memory>

#include "AbsStreamConfigWithSameGet.h"
#include "StreamConfigRules.h"

namespace YKConfig {

// A channel's picture record, whose copy to other channels carries only
// the display settings: each target keeps its own name, privacy mask
// rectangles and detection settings, so a target is always read from the
// device (or taken as the page left it) before it is written.
template <class T>
class PictureDisplayCopy : public AbsStreamConfigWithSameGet<T> {
public:
    using AbsStreamConfigWithSameGet<T>::AbsStreamConfigWithSameGet;

    // The display page saves the current channel by listing it among the
    // targets: its whole working copy, with the page's edits, is written in
    // the same pass, while the others get only the display settings.
    std::map<int, int> CopyToWithError(int source, const std::vector<int>& targets) override {
        ZUL_AutoLock lock(this->m_mutex);
        std::map<int, int> failed;
        if (!this->Find(this->m_mapWorking, source) && !this->GetStruFromDev(source)) {
            failed[source] = static_cast<int>(NET_DVR_GetLastError());
            return failed;
        }
        const T* sourceBlock = this->Find(this->m_mapWorking, source);
        if (!sourceBlock) {
            failed[source] = static_cast<int>(NET_DVR_GetLastError());
            return failed;
        }
        if (targets.empty()) {
            return failed;
        }
        // The values as they stand now: a failed write of the source, when
        // it is a target, drops its working copy.
        std::unique_ptr<T> snapshot(this->NewBlock());
        if (!snapshot) {
            this->RecordNoMemory();
            failed.emplace(targets.front(), 0);
            return failed;
        }
        std::memcpy(snapshot.get(), sourceBlock, sizeof(T));
        for (int target : targets) {
            if (!this->GetConfig(nullptr, target, 0)) {
                failed.emplace(target, static_cast<int>(NET_DVR_GetLastError()));
                continue;
            }
            TransferPictureDisplay(snapshot.get(), this->Find(this->m_mapWorking, target), PictureLayoutOf<T>::value);
            if (!this->SaveStruToDev(target)) {
                this->Erase(this->m_mapWorking, target);
                failed.emplace(target, static_cast<int>(NET_DVR_GetLastError()));
            }
        }
        return failed;
    }
};

}  // namespace YKConfig

#endif
