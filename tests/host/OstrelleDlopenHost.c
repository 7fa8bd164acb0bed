/* A host of libOstrelle as a plain C program sees it: not linked to the
 * library, it loads the library by path, binds the exports by name, checks
 * that the library hands out nothing else, and opens, shows, closes and
 * deletes a configuration window of the simulated recorder on the library's
 * own application object.
 *
 * Usage: OstrelleDlopenHost <path of libOstrelle.so>. Exit status 0 when
 * every step held.
 *
 * OstrelleDlopenHost <path of libOstrelle.so> --open ADDRESS [KIND] opens
 * the configuration window of the simulated device at ADDRESS (logged in as
 * the demo's admin) and runs until it is closed: the window the library
 * picks for the device's type, for an alarm panel the window of KIND (0
 * configuration, 1 operation, 2 status). On a display the window runs
 * modally in YK_REM_ShowDeviceConfig, which returns once the user closed it.
 * With --close-when-shown after the kind, or without a display, the window
 * is a non-modal one that the host closes itself once it is shown.
 *
 * OstrelleDlopenHost --thread-ending-after-main loads nothing: it leaves a
 * thread that ends a few milliseconds after main returns, for the check of
 * the threads left at the host's end. */

#include <dirent.h>
#include <dlfcn.h>
#include <elf.h>
#include <errno.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include "XRNetSDK.h"
#include "YKRemConfigApi.h"

static const char* const kExports[] = {
    "YK_REM_Init",
    "YK_REM_Cleanup",
    "YK_REM_SetLanguageType",
    "YK_REM_SetDefaultFilePath",
    "YK_REM_GetDefaultFilePath",
    "YK_REM_SetWndProperty",
    "YK_REM_SetPlayProperty",
    "YK_REM_SetMessageCallBack",
    "YK_REM_GetChanPlayHandle",
    "YK_REM_ShowDeviceConfig",
    "YK_REM_ShowDecoderConfig",
    "YK_REM_ShowDecoderSubsysConfig",
    "YK_REM_ShowEncoderSubsysConfig",
    "YK_REM_ShowAlarmConfig",
    "YK_REM_ShowZHVServerConfig",
    "YK_REM_ShowMatrixConfig",
    "YK_REM_GetNewWin",
    "YK_REM_ShowWin",
    "YK_REM_CloseWin",
    "YK_REM_DelWin",
    "YK_REM_SetStreamKey",
    "NET_DVR_SetChannelID",
    "NET_DVR_SetRemConfigNode",
    "YK_REM_GetLastError",
    "YK_REM_GetLastErrorInfo",
    "NET_DVR_OstrelleWnd",
    "NET_DVR_ShowArrayCfgWnd",
    "YK_REM_GetCurrentProcess",
    "YK_REM_GetCurrentThreadId",
};
enum { kExportCount = sizeof(kExports) / sizeof(kExports[0]) };

static int g_failures = 0;

#define CHECK(condition, ...)                                      \
    do {                                                           \
        if (!(condition)) {                                        \
            fprintf(stderr, "FAILED %s:%d: ", __FILE__, __LINE__); \
            fprintf(stderr, __VA_ARGS__);                          \
            fprintf(stderr, "\n");                                 \
            ++g_failures;                                          \
        }                                                          \
    } while (0)

static int IsExport(const char* name) {
    for (int i = 0; i < kExportCount; ++i) {
        if (strcmp(kExports[i], name) == 0) {
            return 1;
        }
    }
    return 0;
}

/* Every symbol the library defines for others, read from its dynamic symbol
 * table: only the exports may carry the interface's prefixes, and nothing
 * of the project's own namespaces may show. */
static void CheckDynamicSymbols(const char* path) {
    FILE* file = fopen(path, "rb");
    CHECK(file != NULL, "cannot read %s", path);
    if (file == NULL) {
        return;
    }
    fseek(file, 0, SEEK_END);
    const long size = ftell(file);
    fseek(file, 0, SEEK_SET);
    unsigned char* image = malloc((size_t)size);
    CHECK(image != NULL && fread(image, 1, (size_t)size, file) == (size_t)size, "cannot load %s", path);
    fclose(file);
    if (image == NULL) {
        return;
    }
    const Elf64_Ehdr* header = (const Elf64_Ehdr*)image;
    CHECK(memcmp(header->e_ident, ELFMAG, SELFMAG) == 0 && header->e_ident[EI_CLASS] == ELFCLASS64,
          "not a 64-bit ELF file");
    const Elf64_Shdr* sections = (const Elf64_Shdr*)(image + header->e_shoff);
    int defined = 0;
    int exportsSeen = 0;
    for (int s = 0; s < header->e_shnum; ++s) {
        if (sections[s].sh_type != SHT_DYNSYM) {
            continue;
        }
        const Elf64_Sym* symbols = (const Elf64_Sym*)(image + sections[s].sh_offset);
        const char* names = (const char*)(image + sections[sections[s].sh_link].sh_offset);
        const size_t count = sections[s].sh_size / sizeof(Elf64_Sym);
        for (size_t i = 0; i < count; ++i) {
            const int binding = ELF64_ST_BIND(symbols[i].st_info);
            if (symbols[i].st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK)) {
                continue;
            }
            const char* name = names + symbols[i].st_name;
            ++defined;
            const int prefixed = strncmp(name, "YK_REM_", 7) == 0 || strncmp(name, "NET_DVR_", 8) == 0;
            if (prefixed) {
                CHECK(IsExport(name), "the library exports %s", name);
                exportsSeen += IsExport(name);
            }
            CHECK(
                strstr(name, "YKConfig") == NULL && strstr(name, "Kelo7310") == NULL && strstr(name, "kelosim") == NULL,
                "the library exports its own %s", name);
        }
    }
    CHECK(exportsSeen == kExportCount, "%d of the %d exports in the symbol table", exportsSeen, kExportCount);
    CHECK(defined > 0, "no dynamic symbols found");
    free(image);
}

typedef int (*IntOfVoid)(void);
typedef int (*IntOfInt)(int);
typedef int (*IntOfText)(const char*);
typedef int (*IntOfProperty)(const tagYKRemWndProperty*);
typedef void (*SetMessageCallBackFn)(YKRemMsgCallBack, void*);
typedef int (*IntOfLoginInput)(int, tagYKRemDeviceCongfigIn*);
typedef void (*GetLastErrorFn)(int*, int*);
typedef const char* (*GetLastErrorInfoFn)(int*);

struct SMessages {
    int count;
    int login;
    int handle;
    int type;
};

static int OnMessage(void* user, int login, int handle, YK_REM_MSGTYPE_ENUM type, void* data, unsigned int length) {
    struct SMessages* messages = (struct SMessages*)user;
    ++messages->count;
    messages->login = login;
    messages->handle = handle;
    messages->type = (int)type;
    (void)data;
    (void)length;
    return 1;
}

/* Whether the thread still runs, 1, has entered its exit, 0 (the kernel's
 * PF_EXITING flag in field 9 of stat, set before the thread's join can
 * return), or is gone, -1. */
static int ThreadState(const char* tid) {
    char path[320];
    snprintf(path, sizeof(path), "/proc/self/task/%s/stat", tid);
    FILE* file = fopen(path, "r");
    if (file == NULL) {
        return -1;
    }
    char text[1024];
    const size_t length = fread(text, 1, sizeof(text) - 1, file);
    fclose(file);
    text[length] = '\0';
    /* The name, field 2, is in parentheses and may hold spaces and ')'. */
    const char* rest = strrchr(text, ')');
    char state = 0;
    unsigned long flags = 0;
    if (rest == NULL || sscanf(rest + 1, " %c %*s %*s %*s %*s %*s %lu", &state, &flags) != 2 || state == 'Z' ||
        state == 'X' || state == 'x') {
        return -1;
    }
    return (flags & 0x4) != 0 ? 0 : 1;
}

/* The threads other than the calling one in the state, printed to `out`
 * when it is given. */
static int OtherThreads(int wanted, FILE* out) {
    const long self = (long)syscall(SYS_gettid);
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == NULL) {
        return 0;
    }
    int count = 0;
    const struct dirent* entry;
    while ((entry = readdir(tasks)) != NULL) {
        if (entry->d_name[0] == '.' || strtol(entry->d_name, NULL, 10) == self ||
            ThreadState(entry->d_name) != wanted) {
            continue;
        }
        ++count;
        if (out != NULL) {
            char path[320];
            char name[64] = "";
            snprintf(path, sizeof(path), "/proc/self/task/%s/comm", entry->d_name);
            FILE* comm = fopen(path, "r");
            if (comm != NULL) {
                if (fgets(name, sizeof(name), comm) == NULL) {
                    name[0] = '\0';
                }
                fclose(comm);
            }
            name[strcspn(name, "\n")] = '\0';
            fprintf(out, "    %s %s\n", entry->d_name, name);
        }
    }
    closedir(tasks);
    return count;
}

static time_t SteadySeconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec;
}

/* At the host's end, after the library's static objects are destroyed and
 * before the leak check, which stops every thread to scan the memory and
 * aborts at random under load when one is starting or ending meanwhile: the
 * library's clean-up and the SDK's have ended every thread they started.
 * The rule of the test mains' check (tests/support/ThreadsLeftAtExit.cpp),
 * in C: a thread stopped just now may still be on its last steps, running
 * or in the kernel's exit, and is waited out; only one still running at the
 * bound, which only guards against one that never ends, was left running. */
static void FailOnThreadsLeft(void) {
    const time_t limit = SteadySeconds() + 10;
    int left = OtherThreads(1, NULL);
    while ((left > 0 || OtherThreads(0, NULL) > 0) && SteadySeconds() < limit) {
        const struct timespec pause = {0, 1000 * 1000};
        nanosleep(&pause, NULL);
        left = OtherThreads(1, NULL);
    }
    if (left == 0) {
        return;
    }
    fprintf(stderr, "FAILED: threads still ran as the host ended, before the leak check:\n");
    OtherThreads(1, stderr);
    fflush(stdout);
    fflush(stderr);
    /* The leak check would meet those threads; the run has failed already. */
    _exit(1);
}

/* --thread-ending-after-main: a thread that is still on its last steps when
 * main returns, as one the library stopped at its clean-up may be, and ends
 * a few milliseconds later; the exit check must wait it out, not fail. */
static int g_lastStepsPipe[2] = {-1, -1};

static void* EndAfterMain(void* unused) {
    (void)unused;
    char byte;
    while (read(g_lastStepsPipe[0], &byte, 1) < 0 && errno == EINTR) {
    }
    const struct timespec lastSteps = {0, 20 * 1000 * 1000};
    nanosleep(&lastSteps, NULL);
    return NULL;
}

static void ReleaseThreadAfterMain(void) { close(g_lastStepsPipe[1]); }

static int StartThreadEndingAfterMain(void) {
    pthread_t thread;
    if (pipe(g_lastStepsPipe) != 0 || pthread_create(&thread, NULL, &EndAfterMain, NULL) != 0) {
        fprintf(stderr, "FAILED: no thread to end after main\n");
        return 1;
    }
    pthread_detach(thread);
    /* Registered after the exit check, so it runs before it. */
    atexit(&ReleaseThreadAfterMain);
    printf("a thread ends a few milliseconds after main returns\n");
    return 0;
}

static void* Bind(void* library, const char* name) {
    void* function = dlsym(library, name);
    CHECK(function != NULL, "no export %s", name);
    return function;
}

/* Nobody could close a window that is not on a screen: without a display
 * the window goes to the offscreen platform and is closed by the host. */
static int HasDisplay(void) {
    const char* platform = getenv("QT_QPA_PLATFORM");
    if (platform != NULL && platform[0] != '\0') {
        return strncmp(platform, "offscreen", 9) != 0 && strncmp(platform, "minimal", 7) != 0;
    }
    const char* x11 = getenv("DISPLAY");
    const char* wayland = getenv("WAYLAND_DISPLAY");
    return (x11 != NULL && x11[0] != '\0') || (wayland != NULL && wayland[0] != '\0');
}

/* The window of the device at the address, as a host that wants to use it
 * opens it; see the usage above. */
static int OpenWindow(void* library, const char* address, int kind, int closeWhenShown) {
    const IntOfVoid init = (IntOfVoid)Bind(library, "YK_REM_Init");
    const IntOfVoid cleanup = (IntOfVoid)Bind(library, "YK_REM_Cleanup");
    const IntOfProperty setWindow = (IntOfProperty)Bind(library, "YK_REM_SetWndProperty");
    const SetMessageCallBackFn setCallback = (SetMessageCallBackFn)Bind(library, "YK_REM_SetMessageCallBack");
    const IntOfLoginInput showConfig = (IntOfLoginInput)Bind(library, "YK_REM_ShowDeviceConfig");
    const IntOfLoginInput newWindow = (IntOfLoginInput)Bind(library, "YK_REM_GetNewWin");
    const IntOfInt showWindow = (IntOfInt)Bind(library, "YK_REM_ShowWin");
    const IntOfInt closeWindow = (IntOfInt)Bind(library, "YK_REM_CloseWin");
    const IntOfInt deleteWindow = (IntOfInt)Bind(library, "YK_REM_DelWin");
    const GetLastErrorInfoFn lastErrorText = (GetLastErrorInfoFn)Bind(library, "YK_REM_GetLastErrorInfo");
    if (g_failures != 0) {
        return 1;
    }
    const int modal = !closeWhenShown && HasDisplay();
    if (!HasDisplay()) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    CHECK(ROV_OVO_Dazo(), "the SDK does not start");
    NET_DVR_DEVICEINFO_V30 info;
    memset(&info, 0, sizeof(info));
    const LONG login = NET_DVR_Login_V30(address, 8000, "admin", "Demo12345", &info);
    if (login < 0) {
        fprintf(stderr, "FAILED: the device at %s refuses the login: %u\n", address, NET_DVR_GetLastError());
        return 1;
    }
    CHECK(init() == 1, "initialisation");
    tagYKRemWndProperty property;
    memset(&property, 0, sizeof(property));
    property.iWndWidth = 850;
    property.iWndHeight = 650;
    CHECK(setWindow(&property) == 1, "window property");
    struct SMessages messages = {0, 0, 0, 0};
    setCallback(&OnMessage, &messages);

    tagYKRemDeviceCongfigIn input;
    memset(&input, 0, sizeof(input));
    strcpy(input.szUserName, "admin");
    input.iMatrixUserID = kind;
    input.iAlarmWndType = kind;
    if (modal) {
        printf("the window of the device at %s (type %d) opens; close it to end\n", address, (int)info.wDevType);
        fflush(stdout);
        /* The library's own application runs nothing by itself: the modal
         * run inside the export is what draws the window and takes the
         * user's clicks and keys, until the window's close button ends it. */
        if (showConfig(login, &input) != 1) {
            int length = 0;
            const char* text = lastErrorText(&length);
            fprintf(stderr, "FAILED: no window for the device at %s (type %d): %s\n", address, (int)info.wDevType,
                    text != NULL ? text : "");
            cleanup();
            NET_DVR_Logout_V30(login);
            NET_DVR_Cleanup();
            return 1;
        }
        /* A page that rebooted the device tells of that after the close. */
        CHECK(messages.count >= 1 && messages.login == login && messages.handle == -1,
              "closing told the host %d times, last (%d, %d, %d)", messages.count, messages.login, messages.handle,
              messages.type);
        CHECK(cleanup() == 1, "clean-up");
        NET_DVR_Logout_V30(login);
        NET_DVR_Cleanup();
        if (g_failures == 0) {
            printf("the window was closed\n");
        }
        return g_failures == 0 ? 0 : 1;
    }
    const int handle = newWindow(login, &input);
    if (handle < 1) {
        int length = 0;
        const char* text = lastErrorText(&length);
        fprintf(stderr, "FAILED: no window for the device at %s (type %d): %s\n", address, (int)info.wDevType,
                text != NULL ? text : "");
        cleanup();
        return 1;
    }
    CHECK(showWindow(handle) == 1, "show");
    printf("window %d of the device at %s (type %d) is open; the host closes it\n", handle, address,
           (int)info.wDevType);
    fflush(stdout);
    /* A window refuses to close while it fetches the device's
     * capabilities, so a close is asked until the host hears of it. */
    while (messages.count == 0) {
        closeWindow(handle);
        if (messages.count == 0) {
            const struct timespec pause = {0, 20 * 1000 * 1000};
            nanosleep(&pause, NULL);
        }
    }
    CHECK(messages.handle == handle && messages.type == 2, "closing told (%d, %d)", messages.handle, messages.type);
    CHECK(deleteWindow(handle) == 1, "delete");
    CHECK(cleanup() == 1, "clean-up");
    NET_DVR_Logout_V30(login);
    NET_DVR_Cleanup();
    return g_failures == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
    atexit(&FailOnThreadsLeft);
    if (argc == 2 && strcmp(argv[1], "--thread-ending-after-main") == 0) {
        return StartThreadEndingAfterMain();
    }
    if (argc >= 4 && strcmp(argv[2], "--open") == 0) {
        const int kind = argc >= 5 ? atoi(argv[4]) : 0;
        const int closeWhenShown = argc >= 6 && strcmp(argv[5], "--close-when-shown") == 0;
        void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
        if (library == NULL) {
            fprintf(stderr, "FAILED: dlopen: %s\n", dlerror());
            return 1;
        }
        return OpenWindow(library, argv[3], kind, closeWhenShown);
    }
    if (argc != 2) {
        fprintf(stderr,
                "usage: %s <libOstrelle.so> [--open ADDRESS [KIND [--close-when-shown]]]\n"
                "       %s --thread-ending-after-main\n",
                argv[0], argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == NULL) {
        fprintf(stderr, "FAILED: dlopen: %s\n", dlerror());
        return 1;
    }
    for (int i = 0; i < kExportCount; ++i) {
        Bind(library, kExports[i]);
    }
    CheckDynamicSymbols(argv[1]);
    if (g_failures != 0) {
        return 1;
    }

    const IntOfVoid init = (IntOfVoid)Bind(library, "YK_REM_Init");
    const IntOfVoid cleanup = (IntOfVoid)Bind(library, "YK_REM_Cleanup");
    const IntOfInt setLanguage = (IntOfInt)Bind(library, "YK_REM_SetLanguageType");
    const IntOfText setFolder = (IntOfText)Bind(library, "YK_REM_SetDefaultFilePath");
    const IntOfProperty setWindow = (IntOfProperty)Bind(library, "YK_REM_SetWndProperty");
    const SetMessageCallBackFn setCallback = (SetMessageCallBackFn)Bind(library, "YK_REM_SetMessageCallBack");
    const IntOfLoginInput newWindow = (IntOfLoginInput)Bind(library, "YK_REM_GetNewWin");
    const IntOfLoginInput showConfig = (IntOfLoginInput)Bind(library, "YK_REM_ShowDeviceConfig");
    const IntOfInt showWindow = (IntOfInt)Bind(library, "YK_REM_ShowWin");
    const IntOfInt closeWindow = (IntOfInt)Bind(library, "YK_REM_CloseWin");
    const IntOfInt deleteWindow = (IntOfInt)Bind(library, "YK_REM_DelWin");
    const GetLastErrorFn lastError = (GetLastErrorFn)Bind(library, "YK_REM_GetLastError");
    const GetLastErrorInfoFn lastErrorText = (GetLastErrorInfoFn)Bind(library, "YK_REM_GetLastErrorInfo");

    CHECK(ROV_OVO_Dazo(), "the SDK does not start");
    NET_DVR_DEVICEINFO_V30 info;
    memset(&info, 0, sizeof(info));
    const LONG login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Demo12345", &info);
    CHECK(login >= 0, "the recorder refuses the login: %u", NET_DVR_GetLastError());

    char folder[] = "/tmp/ostrelle-host-XXXXXX";
    CHECK(mkdtemp(folder) != NULL, "no scratch folder");

    CHECK(init() == 1, "first initialisation");
    CHECK(setLanguage(0) == 1, "language");
    CHECK(setFolder(folder) == 1, "default folder");
    CHECK(cleanup() == 1, "clean-up");
    CHECK(init() == 1, "second initialisation");
    tagYKRemWndProperty property;
    memset(&property, 0, sizeof(property));
    property.iWndWidth = 850;
    property.iWndHeight = 650;
    CHECK(setWindow(&property) == 1, "window property");
    struct SMessages messages = {0, 0, 0, 0};
    setCallback(&OnMessage, &messages);

    tagYKRemDeviceCongfigIn input;
    memset(&input, 0, sizeof(input));
    strcpy(input.szUserName, "admin");
    /* A host's widget means nothing to the library's own application: the
     * window opens without it, and the library never touches it. */
    input.pParentWnd = (void*)(uintptr_t)0x10;
    const int handle = newWindow(login, &input);
    CHECK(handle == 1, "the new window's handle is %d", handle);
    CHECK(showWindow(handle) == 1, "show");
    /* The window refuses to close while it fetches the device's
     * capabilities; the close is asked until the host hears of it, however
     * long a busy machine makes the fetch (the test's time-out marks a
     * hang). */
    while (messages.count == 0) {
        closeWindow(handle);
        if (messages.count == 0) {
            const struct timespec pause = {0, 10 * 1000 * 1000};
            nanosleep(&pause, NULL);
        }
    }
    CHECK(messages.count == 1 && messages.login == login && messages.handle == 1 && messages.type == 2,
          "closing told the host %d times, last (%d, %d, %d)", messages.count, messages.login, messages.handle,
          messages.type);
    CHECK(deleteWindow(handle) == 1, "delete");

    int kind = -1;
    int code = -1;
    CHECK(showConfig(login, NULL) == 0, "a show without request");
    lastError(&kind, &code);
    CHECK(kind == 0 && code == 2, "without request: (%d, %d)", kind, code);
    CHECK(NET_DVR_Logout_V30(login), "log out");
    CHECK(showConfig(login, &input) == 0, "a show for a logged-out login");
    lastError(&kind, &code);
    CHECK(kind == 1 && code == 47, "logged out: (%d, %d)", kind, code);
    int length = 0;
    const char* text = lastErrorText(&length);
    CHECK(text != NULL && strstr(text, "[47]") != NULL && length == (int)strlen(text) + 1, "error text \"%s\", %d",
          text != NULL ? text : "(null)", length);

    CHECK(cleanup() == 1, "last clean-up");
    rmdir(folder);
    NET_DVR_Cleanup();
    if (g_failures == 0) {
        printf("libOstrelle: 29 exports, nothing else; a window opened, shown, closed and deleted\n");
    }
    return g_failures == 0 ? 0 : 1;
}
