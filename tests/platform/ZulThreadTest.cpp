/*
 * Checks thread creation, joining, early exit and thread-local values. Each thread procedure
 * records what it saw in a struct or flag on the test's stack; the test reads it only after
 * ZUL_Thread_Wait, which both orders the accesses and keeps that memory alive for the thread.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include "Zul.h"

namespace {

struct ZulThreadTestProbe {
    size_t stackSize = 0;
    uint64_t selfId = 0;
    bool ran = false;
};

void* ZulThreadTestProbeProc(void* param) {
    ZulThreadTestProbe* probe = static_cast<ZulThreadTestProbe*>(param);
    pthread_attr_t attr;
    // Reads the attributes the running thread really has, not the ones asked for; the filled attr
    // must be destroyed afterwards.
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        pthread_attr_getstacksize(&attr, &probe->stackSize);
        pthread_attr_destroy(&attr);
    }
    probe->selfId = ZUL_Thread_GetSelfId();
    ZUL_Sleep(10);  // the wait must really wait
    probe->ran = true;
    return nullptr;
}

void* ZulThreadTestExitProc(void* param) {
    *static_cast<bool*>(param) = true;
    // Ends the thread here, so the flag set above stays true.
    ZUL_Thread_Exit(nullptr);
    *static_cast<bool*>(param) = false;  // never reached
    return nullptr;
}

// seen starts as a non-null marker, so a null found later was really returned by the lookup.
struct ZulThreadTestTls {
    ZUL_TLS tls = nullptr;
    void* seen = reinterpret_cast<void*>(1);
};

void* ZulThreadTestTlsProc(void* param) {
    ZulThreadTestTls* t = static_cast<ZulThreadTestTls*>(param);
    t->seen = ZUL_ThreadTls_Get(&t->tls);  // another thread's value must not show
    int local = 0;
    // Sets a value of its own in the same slot; the creating thread must still find its own
    // pointer afterwards.
    ZUL_ThreadTls_Set(&t->tls, &local);
    return nullptr;
}

}  // namespace

TEST(ZulThread, CreateRunsWithStackSizeAndWaitJoins) {
    size_t defaultStack = 0;
    // Size 0 asks for the default and must come first, as the later rounds compare with the stack
    // size it yields.
    const unsigned int sizes[] = {0u, 131072u, 1048576u};
    for (unsigned int size : sizes) {
        SCOPED_TRACE(size);
        ZulThreadTestProbe probe;
        ZUL_THREAD thread = ZUL_Thread_Create(ZulThreadTestProbeProc, &probe, size, 0, 0);
        ASSERT_NE(thread, ZUL_INVALID_THREAD);
        EXPECT_EQ(ZUL_Thread_Wait(thread), 0);
        EXPECT_TRUE(probe.ran);
        EXPECT_NE(probe.selfId, ZUL_Thread_GetSelfId());
        if (size == 0) {
            defaultStack = probe.stackSize;
            EXPECT_GT(defaultStack, 0u);
            continue;
        }
        EXPECT_GE(probe.stackSize, size);
        // Sanitizers may enlarge small stacks, but a size that was taken at
        // all stays below the default one.
        if (size * 2u < defaultStack) {
            // With a default of 8 MiB, both sizes are checked here; with 1 MiB, only 131072 is,
            // since twice 1048576 is not below it.
            EXPECT_LT(probe.stackSize, defaultStack);
        }
    }
}

TEST(ZulThread, ExitEndsTheThreadAndBadHandlesFail) {
    bool reached = false;
    ZUL_THREAD thread = ZUL_Thread_Create(ZulThreadTestExitProc, &reached, 0, 0, 0);
    ASSERT_NE(thread, ZUL_INVALID_THREAD);
    EXPECT_EQ(ZUL_Thread_Wait(thread), 0);
    EXPECT_TRUE(reached);
    EXPECT_EQ(ZUL_Thread_Create(nullptr, nullptr, 0, 0, 0), ZUL_INVALID_THREAD);
    EXPECT_EQ(ZUL_Thread_Wait(ZUL_INVALID_THREAD), -1);
}

TEST(ZulThread, TlsValuesArePerThread) {
    ZulThreadTestTls t;
    ASSERT_EQ(ZUL_ThreadTls_Create(&t.tls), 0);
    int mine = 0;
    EXPECT_EQ(ZUL_ThreadTls_Set(&t.tls, &mine), 0);
    ZUL_THREAD thread = ZUL_Thread_Create(ZulThreadTestTlsProc, &t, 0, 0, 0);
    ASSERT_NE(thread, ZUL_INVALID_THREAD);
    ASSERT_EQ(ZUL_Thread_Wait(thread), 0);
    EXPECT_EQ(t.seen, nullptr);
    EXPECT_EQ(ZUL_ThreadTls_GetValue(&t.tls), &mine);
    EXPECT_EQ(ZUL_ThreadTls_Destroy(&t.tls), 0);
    // A destroyed slot reads as null, although this thread had set a value in it.
    EXPECT_EQ(ZUL_ThreadTls_Get(&t.tls), nullptr);
}
