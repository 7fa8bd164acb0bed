#include "OperationConfigRows.h"

#include <new>

#include "DeviceUpgrade.h"
#include "LogSearchConfig.h"
#include "RaidOperator.h"
#include "RemoteBackUpOperator.h"
#include "ResourceUsage.h"

namespace YKConfig {

namespace {

template <class Operation>
AbsOperationConfig* CreateOperation() {
    return new (std::nothrow) Operation;
}

}  // namespace

const std::vector<SOperationConfigRow>& OperationConfigRows() {
    static const std::vector<SOperationConfigRow> rows = {
        {16385, "DeviceUpgrade", CreateOperation<DeviceUpgrade>},
        {16386, "LogSearchConfig", CreateOperation<LogSearchConfig>},
        {16387, "ResourceUsage", CreateOperation<ResourceUsage>},
        {16388, "RemoteBackUpOperator", CreateOperation<RemoteBackUpOperator>},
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
