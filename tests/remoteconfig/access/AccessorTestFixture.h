#ifndef KELO_TESTS_REMOTECONFIG_ACCESS_ACCESSORTESTFIXTURE_H
#define KELO_TESTS_REMOTECONFIG_ACCESS_ACCESSORTESTFIXTURE_H

#include "CYKRemErrorCode.h"

#include "sim/SimTestFixture.h"

namespace accessortest {

// The recorder logged in, and the calling thread's last error set to a
// sentinel that shows whether a case recorded one.
class AccessorTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    }
    static uint64_t Error() { return CYKRemErrorCode::GetInstance()->GetYKRemInterLastError(); }
    static uint64_t Pair(int kind, int code) {
        return static_cast<uint32_t>(kind) | (static_cast<uint64_t>(static_cast<uint32_t>(code)) << 32);
    }
};

}  // namespace accessortest

#endif
