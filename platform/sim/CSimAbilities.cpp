#include "CSimAbilities.h"

#include <algorithm>
#include <cstring>

#include "CSimBinaryAbilities.h"
#include "xrnetsdk/NetSdkCore.h"

namespace kelosim {

CSimAbilities& CSimAbilities::Instance() {
    // Never destroyed, like the world: SDK threads may ask while the process ends.
    static CSimAbilities* abilities = new CSimAbilities();
    return *abilities;
}

void CSimAbilities::SetAnswer(const std::string& device, uint32_t type, const std::string& request,
                              const std::string& text, uint32_t error) {
    std::lock_guard<std::mutex> lock(m_mutex);
    SAbilityDesc answer;
    answer.type = type;
    answer.request = request;
    answer.text = text;
    answer.error = error;
    m_answers[std::make_tuple(device, type, request)] = answer;
}

void CSimAbilities::Fail(const std::string& device, uint32_t type, uint32_t error, int times, uint32_t belowBytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    SScript script;
    script.error = error;
    script.times = times;
    script.belowBytes = belowBytes;
    m_scripts[std::make_pair(device, type)].push_back(script);
}

void CSimAbilities::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts.clear();
    m_answers.clear();
    CSimBinaryAbilities::Instance().Clear();
}

std::string CSimAbilities::RequestRoot(const std::string& request) {
    const std::string::size_type open = request.find('<');
    if (open == std::string::npos) {
        return std::string();
    }
    const std::string::size_type end = request.find_first_of(" \t\r\n/>", open + 1);
    return request.substr(open + 1, end == std::string::npos ? std::string::npos : end - open - 1);
}

uint8_t CSimAbilities::MarkerByte(uint32_t type, uint32_t offset) {
    return static_cast<uint8_t>((offset * 7u + type) & 0xFFu);
}

uint32_t CSimAbilities::ScriptedError(const std::string& device, uint32_t type, uint32_t size) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_scripts.find(std::make_pair(device, type));
    if (found == m_scripts.end()) {
        return 0;
    }
    // The first script that applies to this buffer size answers; a counted
    // one is forgotten once used up.
    for (auto it = found->second.begin(); it != found->second.end(); ++it) {
        if (it->belowBytes != 0 && size >= it->belowBytes) {
            continue;
        }
        const uint32_t error = it->error;
        if (it->times != kForever && --it->times <= 0) {
            found->second.erase(it);
        }
        return error;
    }
    return 0;
}

bool CSimAbilities::Find(const SDeviceDesc& device, uint32_t type, const std::string& root, SAbilityDesc* found) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& key : {root, std::string()}) {
            const auto answer = m_answers.find(std::make_tuple(device.id, type, key));
            if (answer != m_answers.end()) {
                *found = answer->second;
                return true;
            }
        }
    }
    // An entry for this request's root outranks one for the type alone.
    for (const bool exact : {true, false}) {
        for (const SAbilityDesc& ability : device.abilities) {
            if (ability.type == type && (exact ? !root.empty() && ability.request == root : ability.request.empty())) {
                *found = ability;
                return true;
            }
        }
    }
    return false;
}

bool CSimAbilities::HasEntry(const SDeviceDesc& device, uint32_t type, const std::string& request) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto scripts = m_scripts.find(std::make_pair(device.id, type));
        if (scripts != m_scripts.end() && !scripts->second.empty()) {
            return true;
        }
    }
    SAbilityDesc ignored;
    return Find(device, type, RequestRoot(request), &ignored);
}

uint32_t CSimAbilities::Answer(const SDeviceDesc& device, uint32_t type, const std::string& request, char* out,
                               uint32_t size) {
    if (out == nullptr || size == 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (const uint32_t error = ScriptedError(device.id, type, size)) {
        return error;
    }
    SAbilityDesc ability;
    if (Find(device, type, RequestRoot(request), &ability)) {
        if (ability.error != 0) {
            return ability.error;
        }
        if (ability.text.size() > size) {
            return NET_DVR_NOENOUGH_BUF;
        }
        std::memcpy(out, ability.text.data(), ability.text.size());
        if (ability.text.size() < size) {
            out[ability.text.size()] = '\0';
        }
        return 0;
    }
    uint32_t setError = 0;
    if (CSimBinaryAbilities::Instance().Answer(device.id, type, out, size, &setError)) {
        return setError;
    }
    uint32_t binarySize = 0;
    if (type == 1024) {
        binarySize = kCompressionLimitSize;
    } else if (type == 625) {
        binarySize = kCodeCardSize;
    } else {
        return NET_DVR_NOSUPPORT;
    }
    if (size < binarySize) {
        return NET_DVR_NOENOUGH_BUF;
    }
    for (uint32_t i = 0; i < binarySize; ++i) {
        out[i] = static_cast<char>(MarkerByte(type, i));
    }
    std::memcpy(out, &binarySize, sizeof(binarySize));
    return 0;
}

}  // namespace kelosim
