#ifndef KELO_UI_PUBLIC_DBPROCESS_H
#define KELO_UI_PUBLIC_DBPROCESS_H

// The database files as files: the outside programs that convert, pack and
// rebuild them, and the helpers that move, remove and protect them together
// with SQLite's companion files. The operations on the configuration and the
// resource database build on these (DerUzeProcess, ResourceProcess); this
// header knows nothing of them.

#include <QString>
#include <QStringList>

#include <string>

namespace qKelo7310 {

// ---- outside programs --------------------------------------------------

// How long an outside program may take to start, and then to finish: 30 s.
constexpr int kExternalProgramTimeoutMs = 30000;
int GetExternalProgramTimeout();
// For tests that prove the time limit without waiting for it; 0 or less
// puts the standard limit back.
void SetExternalProgramTimeout(int milliseconds);

// The database tool: the program's folder (GetTargetPath) + the configured
// tool name.
QString GetDBToolPath();

// Runs the database tool with the arguments (never through a shell), closes
// its input at once and waits for it. Returns its exit code; 1 is success.
// A tool that cannot be started, that has not ended within the time limit
// (it is killed) or that crashes gives 0.
int RunDBTool(const QStringList& arguments);

enum class ExternalRunState {
    NotStarted,
    TimedOut,
    Crashed,
    Exited,
};

struct ExternalRunResult {
    ExternalRunState state = ExternalRunState::NotStarted;
    int exitCode = 0;  // meaningful when Exited

    bool Succeeded() const { return state == ExternalRunState::Exited && exitCode == 0; }
};

// The SQLite command-line shell "sqlite3" from the search path; empty when
// there is none.
QString FindSQLiteShell();
// Runs the shell on the database with `input` as its standard input and its
// standard output written to `outputFile` (discarded when empty). The file is
// emptied first; one that does not exist yet is created for the owner only,
// since a dump holds every row.
ExternalRunResult RunSQLiteShell(const QString& database, const QByteArray& input, const QString& outputFile);
// The same with the standard input read from a file.
ExternalRunResult RunSQLiteShellFromFile(const QString& database, const QString& inputFile);

// ---- database files (8-bit paths) ---------------------------------------

bool DBFileExists(const std::string& path);
// Removes the "-journal", "-wal" and "-shm" files that SQLite keeps beside a
// database. A journal left beside a file that has been replaced would be
// played into the new file at its next open and corrupt it.
void RemoveDBCompanions(const std::string& path);
// Whether one of those companions lies beside the path.
bool HasDBCompanions(const std::string& path);
// Removes the file and its companions.
void RemoveDBFile(const std::string& path);
// Copies the file over the target in one step (a failed copy leaves the old
// target whole) and then drops the old target's companions, which belong to
// the replaced file and not to the copy.
bool CopyDBFileOver(const std::string& source, const std::string& target);
// Moves the file, with its companions, to a free name beside it: the path +
// "." + tag + "-" + the local time (yyyyMMdd-hhmmss), numbered when taken.
// The companions keep their suffixes, so SQLite still finds them when the
// moved file is opened. Returns the new path; empty when the file could not
// be moved (it then stays where it was).
std::string SetDBFileAside(const std::string& path, const std::string& tag);
// Read and write for the owner only: the configuration database holds users,
// rights and protected passwords.
bool MakeDBFilePrivate(const std::string& path);

}  // namespace qKelo7310

#endif
