#ifndef YK_CONFIG_ACCESS_OPERATIONCONFIGROWS_H
#define YK_CONFIG_ACCESS_OPERATIONCONFIGROWS_H

#include <vector>

#include "AbsOperationConfig.h"

namespace YKConfig {

// The operation objects the hub creates by config id, one row each.
struct SOperationConfigRow {
    int configId;
    const char* className;
    // A fresh object, not yet bound to a login; null when memory ran out.
    AbsOperationConfig* (*create)();
};

const std::vector<SOperationConfigRow>& OperationConfigRows();
// The row of `configId`; null for none.
const SOperationConfigRow* FindOperationConfigRow(int configId);

}  // namespace YKConfig

#endif
