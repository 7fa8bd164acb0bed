#include "Zul.h"

#include <netdb.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/types.h>

#include <new>

extern "C" {

int ZUL_GetAddressInfo(const char* host, ZUL_ADDRINFO** list) {
    if (!list) {
        return -1;
    }
    *list = nullptr;
    if (!host || !*host) {
        return -1;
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
            node->family = 0;
        }
        *tail = node;
        tail = &node->next;
    }
    freeaddrinfo(found);
    *list = head;
    return head ? 0 : -1;
}

void ZUL_FreeAddressInfo(ZUL_ADDRINFO* list) {
    while (list) {
        ZUL_ADDRINFO* next = list->next;
        delete list;
        list = next;
    }
}

}  // extern "C"
