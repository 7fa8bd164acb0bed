#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CDECODEROUTPUTWNDDIVIDEDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CDECODEROUTPUTWNDDIVIDEDATAPROCESS_H

#include <vector>

#include "InfoMgr/DataProcess/CDecoderOutputDataProcess.h"

namespace Kelo7310 {

// The window divisions that each decoder output offers (table
// TInfo_DecoderOutputWndDivide), read and written as lists per output.
class CDecoderOutputWndDivideDataProcess {
public:
    CDecoderOutputWndDivideDataProcess() = delete;

    // The output's divisions in table order.
    static void SelectByOutputLSH(std::vector<enum tagDecoderOutputData::DivideType>& out, unsigned int outputLsh);
    // Appends one row per value, in list order; two or more values are written
    // as one transaction.
    static void InsertInto(const std::vector<enum tagDecoderOutputData::DivideType>& divides, unsigned int outputLsh);
};

}  // namespace Kelo7310

#endif
