#include "../module/Public/StreamCfgConvertCases.h"

TEST(YKConfigStreamCfgConvertTest, ConversionsAsTheLibraryBuildsThem) {
    kelotest::ExpectStreamCfgConversionsOfThisBuild();
}
