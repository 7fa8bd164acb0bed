/*
 * Turns host names into linked lists of address records, through the system's getaddrinfo or
 * through a resolver installed by a test. A lookup copies the installed resolver under the mutex
 * and works from that copy; with none set it asks the system. Both paths keep the order in which
 * addresses came, and the caller frees the list it gets. Parsing an address from text shares none
 * of this state.
 */
#include "Zul.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/types.h>

#include <mutex>
#include <new>

namespace {

std::mutex g_zulResolverMutex;
ZUL_RESOLVER g_zulResolver = {nullptr, nullptr};

// Resolution without the system resolver: numeric addresses as written,
// names from the test's source. -1 when nothing comes back.
int ZulResolveWith(const ZUL_RESOLVER& resolver, const char* host, ZUL_ADDRINFO** list) {
    constexpr unsigned int kMaxRecords = 16;
    ZUL_ADDRINFO records[kMaxRecords];
    memset(records, 0, sizeof(records));
    int count = 0;
    if (inet_pton(AF_INET, host, records[0].address) == 1) {
        records[0].family = ZUL_AF_INET;
        count = 1;
    } else if (inet_pton(AF_INET6, host, records[0].address) == 1) {
        records[0].family = ZUL_AF_INET6;
        count = 1;
    } else {
        count = resolver.resolve(resolver.user, host, records, kMaxRecords);
        // A count out of range drops the whole answer instead of cutting it short: 17 records
        // become 0, and the lookup returns -1.
        if (count < 0 || count > static_cast<int>(kMaxRecords)) {
            count = 0;
        }
    }
    ZUL_ADDRINFO* head = nullptr;
    ZUL_ADDRINFO** tail = &head;
    for (int i = 0; i < count; ++i) {
        ZUL_ADDRINFO* node = new (std::nothrow) ZUL_ADDRINFO;
        if (!node) {
            ZUL_FreeAddressInfo(head);
            return -1;
        }
        *node = records[i];
        // The copied record may carry a link set by the resolver; the list must use its own.
        node->next = nullptr;
        *tail = node;
        tail = &node->next;
    }
    *list = head;
    return head ? 0 : -1;
}

}  // namespace

extern "C" {

void ZUL_SetResolver(const ZUL_RESOLVER* resolver) {
    std::lock_guard<std::mutex> lock(g_zulResolverMutex);
    if (resolver && resolver->resolve) {
        g_zulResolver = *resolver;
    } else {
        g_zulResolver = ZUL_RESOLVER{nullptr, nullptr};
    }
}

int ZUL_GetAddressInfo(const char* host, ZUL_ADDRINFO** list) {
    if (!list) {
        return -1;
    }
    *list = nullptr;
    if (!host || !*host) {
        return -1;
    }
    ZUL_RESOLVER resolver;
    {
        // Held only for the copy, so the callback runs unlocked and may itself change the
        // resolver. A lookup already under way keeps using the old one, so its user data must
        // outlive that lookup.
        std::lock_guard<std::mutex> lock(g_zulResolverMutex);
        resolver = g_zulResolver;
    }
    if (resolver.resolve) {
        return ZulResolveWith(resolver, host, list);
    }
    addrinfo hints;
    memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_UNSPEC;
    // One socket type, or every address comes back once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0) {
        return -1;
    }
    ZUL_ADDRINFO* head = nullptr;
    ZUL_ADDRINFO** tail = &head;
    for (const addrinfo* it = found; it; it = it->ai_next) {
        ZUL_ADDRINFO* node = new (std::nothrow) ZUL_ADDRINFO;
        if (!node) {
            freeaddrinfo(found);
            ZUL_FreeAddressInfo(head);
            return -1;
        }
        // Ends the list at this node and leaves the bytes after a 4-byte IPv4 address zero.
        memset(node, 0, sizeof(*node));
        if (it->ai_family == AF_INET && it->ai_addr) {
            node->family = ZUL_AF_INET;
            const sockaddr_in* v4 = reinterpret_cast<const sockaddr_in*>(it->ai_addr);
            memcpy(node->address, &v4->sin_addr, 4);
        } else if (it->ai_family == AF_INET6 && it->ai_addr) {
            node->family = ZUL_AF_INET6;
            const sockaddr_in6* v6 = reinterpret_cast<const sockaddr_in6*>(it->ai_addr);
            memcpy(node->address, &v6->sin6_addr, 16);
        } else {
            // Other families stay in the list as family 0, so success doesn't promise a usable
            // address.
            node->family = 0;
        }
        *tail = node;
        tail = &node->next;
    }
    freeaddrinfo(found);
    *list = head;
    return head ? 0 : -1;
}

int ZUL_InetPton(int family, const char* text, void* address) {
    if (!text || !address) {
        return 0;
    }
    if (family == ZUL_AF_INET) {
        return inet_pton(AF_INET, text, address) == 1 ? 1 : 0;
    }
    if (family == ZUL_AF_INET6) {
        return inet_pton(AF_INET6, text, address) == 1 ? 1 : 0;
    }
    // Only an unknown family gives -1; text that doesn't parse gives 0.
    return -1;
}

void ZUL_FreeAddressInfo(ZUL_ADDRINFO* list) {
    while (list) {
        // Read before the delete, since the link goes with the node.
        ZUL_ADDRINFO* next = list->next;
        delete list;
        list = next;
    }
}

}  // extern "C"
