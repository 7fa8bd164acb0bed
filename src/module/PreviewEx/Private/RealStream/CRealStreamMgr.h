#ifndef KELO_MODULE_PREVIEWEX_PRIVATE_REALSTREAM_CREALSTREAMMGR_H
#define KELO_MODULE_PREVIEWEX_PRIVATE_REALSTREAM_CREALSTREAMMGR_H

#include <memory>
#include <mutex>
#include <vector>

#include "PreviewEx/Private/RealStream/CRealStream.h"
#include "PreviewEx/Private/RealStream/RealStreamParam.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

// Keeps one shared stream per distinct request, counted by its users;
// reached through CSingleton<CRealStreamMgr>::Instance(). A
// stream is destroyed (its watchdog ended) with the manager's mutex held.
class CRealStreamMgr : public CBaseErrorCode {
public:
    CRealStreamMgr() = default;
    ~CRealStreamMgr();

    // The stream of an equal request, counted once more, or a new one.
    CRealStream* CreateRealStream(const RealStreamParam& param);
    // Gives one use back; the last one destroys the stream and nulls the
    // pointer. False for a stream the manager does not know.
    bool DestroyRealStream(CRealStream*& stream);
    // Whether any request goes through that stream media server.
    bool IsSMSWork(unsigned int smsKey);
    // Streams held now, for the work states and tests.
    int GetStreamCount();

private:
    std::mutex m_mutex;
    std::vector<RealStreamParam> m_vecParam;
    std::vector<std::unique_ptr<CRealStream>> m_vecStream;
    std::vector<int> m_vecCount;
};

}  // namespace Kelo7310

#endif
