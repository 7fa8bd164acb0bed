/*
 * Control of the settings that devices keep per condition and move in
 * batches (NET_DVR_GetDeviceConfig / NET_DVR_SetDeviceConfig), see
 * SimControl.h. simctl::Reset() forgets the records and the failures.
 * Whole-call failures come from FailNextCall with the command as filter.
 */
#ifndef SIMCTL_SIMBATCHCONTROL_H
#define SIMCTL_SIMBATCHCONTROL_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "simctl/SimControl.h"

namespace simctl {

// Item `item` (counted from 0) of the next batch read or write fails with
// `status`; the call itself and its other items go through. Several items
// may be named before the batch. Any batch command takes them: the
// condition batches, the default video effects, the FTP servers (a refused
// write keeps the server), the certificate read, the fish-eye totals and
// lists and every NET_DVR_GetDeviceStatus read; a command of one item has
// item 0. A failed item's value is left as a failed read leaves it
// (LeaveMarkerOnFailedRead).
SIMCTL_API void FailBatchItem(uint32_t item, uint32_t status);

// Item `item` of the next batch read goes through (status 0) with its
// record's size word at `stated`, as a device that sends part of a record
// and says so; any batch read takes it, as FailBatchItem's do. Meant for
// records led by a size word.
SIMCTL_API void AnswerBatchItemPart(uint32_t item, uint32_t stated);

// The record the device keeps for a condition, by the pair's read command;
// false when the device never read or wrote it.
SIMCTL_API bool ReadBatchRecord(const std::string& device, uint32_t getCommand, const void* condition,
                                size_t conditionSize, std::vector<uint8_t>* record);
// Sets that record, as if the device had been changed from elsewhere; false
// for a command of no pair or a record of another size.
SIMCTL_API bool WriteBatchRecord(const std::string& device, uint32_t getCommand, const void* condition,
                                 size_t conditionSize, const std::vector<uint8_t>& record);

}  // namespace simctl

#endif  // SIMCTL_SIMBATCHCONTROL_H
