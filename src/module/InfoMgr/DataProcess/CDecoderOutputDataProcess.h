#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CDECODEROUTPUTDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CDECODEROUTPUTDATAPROCESS_H

#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_DecoderOutput: a display output of a decoder. The last two
// fields are kept in memory only; the table does not hold them.
struct tagDecoderOutputData {
    // A window division of an output: the number of windows it shows.
    enum DivideType : int {
        Divide1 = 1,
        Divide4 = 4,
        Divide9 = 9,
        Divide16 = 16,
    };

    int LSH = -1;
    char Name[65] = {0};
    int DecoderLSH = -1;
    int OutputNo = -1;
    int OutputType = 0;
    bool IsEnable = false;
    enum DivideType DivideType = Divide1;  // the member hides the type: name the type with "enum"
    int XPos = 0;
    int YPos = 0;
    int Width = 0;
    int Height = 0;
    int Reserved1 = 0;
    int Reserved2 = -1;
};

// The display outputs of the decoders (table TInfo_DecoderOutput).
class CDecoderOutputDataProcess {
public:
    CDecoderOutputDataProcess() = delete;

    // The decoder's outputs by output number.
    static void SelectAll(std::vector<tagDecoderOutputData>& out, unsigned int decoderLsh);
    // Stores the record and gives it the new row's key; the key stays as it
    // was when the row could not be stored.
    static void InsertInto(tagDecoderOutputData& rec);
    static void Update(const tagDecoderOutputData& rec);
    static void Delete(unsigned int lsh);
    static void DeleteByDecoderLSH(unsigned int decoderLsh);

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
