#include "InfoMgr/DataProcess/CDecoderOutputWndDivideDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

namespace Kelo7310 {

namespace {

void WndDivideInsertOne(enum tagDecoderOutputData::DivideType divide, unsigned int outputLsh) {
    CBaseProcess::Execute("INSERT INTO TInfo_DecoderOutputWndDivide (WndDivideType, DecoderOutputLSH) VALUES(?, ?)",
                          {static_cast<int>(divide), outputLsh});
}

}  // namespace

void CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(std::vector<enum tagDecoderOutputData::DivideType>& out,
                                                           unsigned int outputLsh) {
    out.clear();
    CSQLite3Recordset rs;
    // The row id keeps the values in the order they were written, whether or
    // not the table has a key column of its own.
    CBaseProcess::Execute(
        "SELECT WndDivideType FROM TInfo_DecoderOutputWndDivide WHERE DecoderOutputLSH = ? "
        "ORDER BY DecoderOutputLSH, rowid;",
        {outputLsh}, rs);
    for (; !rs.m_bEOF; rs.Next()) {
        out.push_back(static_cast<enum tagDecoderOutputData::DivideType>(rs.GetInt(0)));
    }
}

void CDecoderOutputWndDivideDataProcess::InsertInto(const std::vector<enum tagDecoderOutputData::DivideType>& divides,
                                                    unsigned int outputLsh) {
    if (divides.empty()) {
        return;
    }
    if (divides.size() == 1) {
        WndDivideInsertOne(divides.front(), outputLsh);
        return;
    }
    CDBTransaction transaction;
    for (enum tagDecoderOutputData::DivideType divide : divides) {
        WndDivideInsertOne(divide, outputLsh);
    }
    transaction.Commit();
}

}  // namespace Kelo7310
