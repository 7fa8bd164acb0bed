#ifndef YK_CONFIG_ACCESS_BATCHCONFIGCLASSES_H
#define YK_CONFIG_ACCESS_BATCHCONFIGCLASSES_H

#include <cstring>

#include "AbsBatchConfig.h"
#include "BatchConfigRows.h"
#include "XRNetSDK.h"

namespace YKConfig {

#define YK_BATCH_CONFIG_CHECK(Class, Record, recordBytes, Cond, condBytes, id, get, set)  \
    static_assert(sizeof(Record) == (recordBytes), #Record " is " #recordBytes " bytes"); \
    static_assert(sizeof(Cond) == (condBytes), #Cond " is " #condBytes " bytes");
YK_BATCH_CONFIG_ROWS(YK_BATCH_CONFIG_CHECK)
#undef YK_BATCH_CONFIG_CHECK

// The plain classes only choose their record, condition and commands.
#define YK_BATCH_CONFIG_CLASS(Class, Record, recordBytes, Cond, condBytes, id, get, set) \
    class Class : public AbsBatchConfig<Record, Cond> {                                  \
    public:                                                                              \
        Class() : AbsBatchConfig<Record, Cond>(get, set) {}                              \
    };
YK_BATCH_CONFIG_PLAIN_ROWS(YK_BATCH_CONFIG_CLASS)
#undef YK_BATCH_CONFIG_CLASS

// A stream of a channel: the channel word sits at 40 of the condition, so
// restoring and copying work per channel.
#define YK_BATCH_CONFIG_CHANNEL_CLASS(Class, Record, recordBytes, Cond, condBytes, id, get, set)             \
    class Class : public AbsBatchConfig<Record, Cond> {                                                      \
    public:                                                                                                  \
        static constexpr size_t kChannelOffset = 40;                                                         \
        Class() : AbsBatchConfig<Record, Cond>(get, set) {}                                                  \
        int FillConditionChan(void* condition, int channel) override {                                       \
            const auto word = static_cast<uint32_t>(channel);                                                \
            std::memcpy(static_cast<unsigned char*>(condition) + kChannelOffset, &word, sizeof(word));       \
            return 1;                                                                                        \
        }                                                                                                    \
        int GetConditionChan(const void* condition) const override {                                         \
            uint32_t word = 0;                                                                               \
            std::memcpy(&word, static_cast<const unsigned char*>(condition) + kChannelOffset, sizeof(word)); \
            return static_cast<int>(word);                                                                   \
        }                                                                                                    \
    };
YK_BATCH_CONFIG_CHANNEL_ROWS(YK_BATCH_CONFIG_CHANNEL_CLASS)
#undef YK_BATCH_CONFIG_CHANNEL_CLASS

}  // namespace YKConfig

#endif
