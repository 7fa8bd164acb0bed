#include "StreamCfgConvertCases.h"

TEST(StreamCfgConvertTest, ConversionsAsTheProgramBuildsThem) { kelotest::ExpectStreamCfgConversionsOfThisBuild(); }

#include "StreamEncodeTextCases.h"

TEST(StreamCfgConvertTest, EncodingPageTablesAsTheProgramBuildsThem) { kelotest::ExpectStreamEncodeTextOfThisBuild(); }

TEST(StreamCfgConvertTest, PictureLevelsAsTheProgramBuildsThem) { kelotest::ExpectPictureLevelsOfThisBuild(); }

TEST(StreamCfgConvertTest, PictureMovesAsTheProgramBuildsThem) { kelotest::ExpectPictureMoveRuleOfThisBuild(); }

#include "PtzDecoderConvertCases.h"

TEST(StreamCfgConvertTest, PtzDecoderRecordAsTheProgramBuildsIt) { kelotest::ExpectPtzDecoderRulesOfThisBuild(); }

TEST(StreamCfgConvertTest, PtzProtocolListAsTheProgramBuildsIt) { kelotest::ExpectPtzProtocolListOfThisBuild(); }
