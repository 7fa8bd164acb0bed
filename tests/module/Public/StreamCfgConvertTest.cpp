#include "StreamCfgConvertCases.h"

TEST(StreamCfgConvertTest, ConversionsAsTheProgramBuildsThem) { kelotest::ExpectStreamCfgConversionsOfThisBuild(); }

#include "StreamEncodeTextCases.h"

TEST(StreamCfgConvertTest, EncodingPageTablesAsTheProgramBuildsThem) { kelotest::ExpectStreamEncodeTextOfThisBuild(); }

TEST(StreamCfgConvertTest, PictureLevelsAsTheProgramBuildsThem) { kelotest::ExpectPictureLevelsOfThisBuild(); }
