#ifndef KELO_UI_PUBLIC_RESOURCEPROCESS_H
#define KELO_UI_PUBLIC_RESOURCEPROCESS_H

#include <QString>

#include <string>

namespace TransportResource {

// Beside the executable: the live "ResourceSys.db"; in the maintenance
// folder the staged file an import leaves for the next start, and the copy
// of it that the start-up check opens, so the staged file itself is never
// opened.
inline constexpr char g_cstrResourceMaintain[] = "maintain/";
inline constexpr char g_cstrResourceBackDB[] = "ResourceSys_Back.db";
inline constexpr char g_cstrResourceTempDB[] = "ResourceSys_Temp.db";

// The resource database "ResourceSys.db" as a file, staged like the
// configuration database: an import only stages a file; the next start puts
// it in place after checking that it is a resource database. Failures come
// back as false plus a translated text in `error`, which is left alone on
// success. No operation throws.
class ResourceProcess {
public:
    ResourceProcess() = delete;

    // An SQLite database whose schema lists an object (of any kind) named
    // exactly "TMatrix"; the case counts. The path's bytes are used
    // unchanged. A path that names no file is not opened, so none is made.
    static bool IsDB(const std::string& path);
    // The same for the UTF-8 form of the path.
    static bool IsDB(const QString& path);
    // A staged resource database waits and passes the check (on its check
    // copy). A staged file that fails the check is deleted; one that cannot
    // be copied for the check stays for the next start.
    static bool IsNeedToReplace();
    // Copies the staged file over the live one and deletes it.
    static bool Replace(QString& error);
    // Stages the file; the caller has recognised it with IsDB before.
    static bool Import(QString& error, const QString& path);

    // The start-up's step: replaces the live file when a sound staged file
    // waits. False (with `error`) only when that replacement failed.
    static bool PrepareOnStartup(QString& error);
};

}  // namespace TransportResource

#endif
