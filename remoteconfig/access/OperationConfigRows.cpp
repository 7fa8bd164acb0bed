#include "OperationConfigRows.h"

#include <new>

#include "RaidOperator.h"

namespace YKConfig {

namespace {

template <class Operation>
AbsOperationConfig* CreateOperation() {
    return new (std::nothrow) Operation;
}

}  // namespace

const std::vector<SOperationConfigRow>& OperationConfigRows() {
    static const std::vector<SOperationConfigRow> rows = {
        {16389, "RaidOperator", CreateOperation<RaidOperator>},
    };
    return rows;
}

const SOperationConfigRow* FindOperationConfigRow(int configId) {
    for (const SOperationConfigRow& row : OperationConfigRows()) {
        if (row.configId == configId) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace YKConfig
