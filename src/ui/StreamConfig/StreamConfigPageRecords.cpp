#include "StreamConfig/StreamConfigPageRecords.h"

void StreamConfigPageRecords::ResetAll() {
    for (Entry& entry : m_entries) {
        entry.reset();
    }
}

bool StreamConfigPageRecords::AnyRead() const {
    for (const Entry& entry : m_entries) {
        if (entry.read()) {
            return true;
        }
    }
    return false;
}

bool StreamConfigPageRecords::AllRead() const {
    for (const Entry& entry : m_entries) {
        if (!entry.read()) {
            return false;
        }
    }
    return true;
}

bool StreamConfigPageRecords::Changed() const {
    for (const Entry& entry : m_entries) {
        if (entry.changed()) {
            return true;
        }
    }
    return false;
}

void StreamConfigPageRecords::Restore() {
    for (Entry& entry : m_entries) {
        entry.restore();
    }
}

void StreamConfigPageRecords::Settle() {
    for (Entry& entry : m_entries) {
        entry.settle();
    }
}
