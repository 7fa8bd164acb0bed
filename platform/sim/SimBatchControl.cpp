/*
 * Forwards to the shared CSimConditionBatch, either to set how an item is answered or to read and
 * replace a record.
 */
#include "simctl/SimBatchControl.h"

#include "CSimConditionBatch.h"

namespace simctl {

void FailBatchItem(uint32_t item, uint32_t status) { kelosim::CSimConditionBatch::Instance().FailItem(item, status); }

void AnswerBatchItemPart(uint32_t item, uint32_t stated) {
    kelosim::CSimConditionBatch::Instance().AnswerItemPart(item, stated);
}

// The condition is an untyped pointer, so conditionSize must give its length in bytes.
bool ReadBatchRecord(const std::string& device, uint32_t getCommand, const void* condition, size_t conditionSize,
                     std::vector<uint8_t>* record) {
    return kelosim::CSimConditionBatch::Instance().Record(device, getCommand, condition, conditionSize, record);
}

// Takes the get command, just as reading does, so both name a record by the same arguments.
bool WriteBatchRecord(const std::string& device, uint32_t getCommand, const void* condition, size_t conditionSize,
                      const std::vector<uint8_t>& record) {
    return kelosim::CSimConditionBatch::Instance().SetRecord(device, getCommand, condition, conditionSize, record);
}

}  // namespace simctl
